#pragma once

#include <string>
#include <vector>

#include "scene/Game.h"

namespace support {

/// A sub-level in a few rows of text: {.rows = {"AAB", ".CB"}, .moves = 4}.
struct Board {
  /// '.' is a hole. 'A' marks the slot of piece 0, 'B' that of piece 1, and so on. Each slot has one of the game's
  /// shapes.
  std::vector<std::string> rows;
  int moves = 10;
  bool hasEarthquake = false;
  /// The name of a lid set makes it a man-hole level.
  std::string lidSet = {};
};

using MainLevel = std::vector<Board>;

/// The level, with its pieces side by side in the tray in the order of their ids.
com::Vantrel::BlocksGridDataRef MakeLevel(const Board& board, const com::Vantrel::Content& content,
                                          const com::Vantrel::Assets& assets);

/// Replaces the catalogue. The given main levels repeat until it is as long as it was, so every position can be loaded.
com::Vantrel::Game::ContentEdit WithLevels(std::vector<MainLevel> mainLevels);

/// A catalogue in which every main level is this board, `subLevels` times over.
com::Vantrel::Game::ContentEdit WithBoard(const Board& board, int subLevels = 3);

}  // namespace support
