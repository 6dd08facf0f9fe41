#pragma once

// The places of the components whose turn matters. Everything else has 0 and comes after them.

namespace com::Vantrel::update_order {

inline constexpr int kDrag = -4;
inline constexpr int kBoardHover = -3;
/// Before the pieces, so that a lifted piece that is dropped on the board is placed before it can count as returned.
inline constexpr int kBoardController = -2;
inline constexpr int kTrayPiece = -1;

}  // namespace com::Vantrel::update_order

namespace com::Vantrel::quit_order {

/// First, because it may still pay coins and log that.
inline constexpr int kResultScreen = -4;
inline constexpr int kMissionLogger = -3;
inline constexpr int kAnalyticsDispatcher = -2;
inline constexpr int kResourceStore = -1;

}  // namespace com::Vantrel::quit_order
