#pragma once

namespace com::Vantrel {

/// Boxes are drawn for cells of this size, and scaled to those of the board or the tray.
inline constexpr float kBoxArtCellSize = 160;

/// A value that depends on how many columns the board has: fewer than six, six, or more.
template <class T>
struct ByBoardWidth {
  static constexpr int kMediumWidth = 6;

  T narrow;
  T medium;
  T wide;

  constexpr T For(int width) const {
    if (width == kMediumWidth) return medium;
    return width < kMediumWidth ? narrow : wide;
  }
};

}  // namespace com::Vantrel
