#pragma once

// Gets through the running game by pointer alone, from wherever it stands: lids, popups, boards and result screens.
// What cannot be done throws a `std::runtime_error`.
namespace support::Driver {

/// Closes the man-holes, sits out popups and videos and leaves result screens, until a board can be played.
void ReachBoard();

/// Reaches a board and fills it, trying again when the moves left do not suffice. Returns as it begins to fly out.
void WinBoard();

/// Whether a set of lids waits to be put on its holes.
bool AreLidsWaiting();
void CloseManHoles();

}  // namespace support::Driver
