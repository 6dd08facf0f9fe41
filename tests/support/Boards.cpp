/*
 * Turns boards drawn as rows of letters into levels, and catalogues of them into content edits.
 * EntriesOf cuts out the slot of each letter, finds the game's shape that equals it and gives the
 * piece a place on the tray. MakeLevel writes this as JSON and has ReadLevel read it, so a test
 * board must satisfy the same reader.
 */
#include "support/Boards.h"

#include <fmt/ranges.h>

#include "puzzle/model/BlockDataExtensions.h"
#include "scene/assets/content/Readers.h"
#include "scene/assets/content/Slots.h"

namespace support {
namespace {

using namespace com::Vantrel;

/// Hands out places on the tray from left to right, shelf by shelf from the top.
class Shelves {
 public:
  // Returns the centre of the piece, with y pointing up. Three pieces of 3 x 2 cells, 288 by 192,
  // fit on the first shelf, with centres at x = -356, -28 and 300. A fourth would reach 772,
  // beyond 500, so it starts a new shelf at y = 28, a gap below the lowest piece so far.
  Vec2 Place(Vec2i cells) {
    const Vec2 size = Vec2(cells) * kCell;
    if (_corner.x + size.x > kHalfTray.x) _corner = {-kHalfTray.x, _bottom - kGap};
    const Vec2 center = _corner + Vec2(size.x, -size.y) / 2.0f;
    _bottom = std::min(_bottom, _corner.y - size.y);
    _corner.x += size.x + kGap;
    return center;
  }

 private:
  static constexpr float kCell = 96;
  static constexpr float kGap = 40;
  static constexpr Vec2 kHalfTray{500, 260};

  Vec2 _corner{-kHalfTray.x, kHalfTray.y};
  float _bottom = kHalfTray.y;
};

CellArray SlotOf(const Board& board, char letter) {
  return TightShape(CellArray({board.rows.at(0).size(), board.rows.size()}), [&](const BlockData& cell) {
    return board.rows[cell.coordinates.y].at(cell.coordinates.x) == letter;
  });
}

std::string NameOfShape(const CellArray& slot, const Content& content) {
  for (const auto& [name, shape] : content.shapes) {
    if (BlockDataExtensions::AreBlockDataArraysEqual(shape->blocksData, slot)) return name;
  }
  throw std::invalid_argument("The game has no box of this shape:\n" + BlockDataExtensions::PrintPattern(slot));
}

std::vector<std::string> EntriesOf(const Board& board, const Content& content) {
  Shelves shelves;
  std::vector<std::string> entries;
  for (const char letter : kSlotLetters) {
    const CellArray slot = SlotOf(board, letter);
    // The first letter without cells ends the list, so letters must be used without a gap: in
    // "AAC" the C gets no entry, and the reader refuses it.
    if (slot.size().x == 0) break;
    const Vec2 place = shelves.Place(slot.size());
    entries.push_back(fmt::format(R"({{"template": "{}", "boxType": "Type_{}", "worldPosition": [{}, {}]}})",
                                  NameOfShape(slot, content), entries.size() % 2 == 0 ? 'A' : 'B', place.x, place.y));
  }
  return entries;
}

}  // namespace

BlocksGridDataRef MakeLevel(const Board& board, const Content& content, const Assets& assets) {
  const std::string lids =
      board.lidSet.empty() ? "" : fmt::format(R"("hasManHole": true, "manHoleLidDragManager": "{}",)", board.lidSet);
  // A level with fewer moves than pieces is refused. There is one letter to a piece, so the number
  // of letters always suffices here.
  const std::string text =
      fmt::format(R"({{{} "movesInLevel": {}, "hasEarthquake": {}, "rows": ["{}"], "initialOptions": [{}]}})", lids,
                  std::ssize(kSlotLetters), board.hasEarthquake, fmt::join(board.rows, R"(", ")"),
                  fmt::join(EntriesOf(board, content), ", "));
  const BlocksGridDataRef level = ReadLevel(AssetNode::Parse(text, "the test's board", assets), content);
  level->movesInLevel = board.moves;  // set afterwards, so that a test can have a level that cannot be won
  return level;
}

Game::ContentEdit WithLevels(std::vector<MainLevel> mainLevels) {
  return [mainLevels = std::move(mainLevels)](Content& content, const Assets& assets) {
    AllGridLevelsData catalogue;
    for (const MainLevel& boards : mainLevels) {
      BlocksGridLevelGroup& group = catalogue.levels.emplace_back();
      for (const Board& board : boards) group.subLevels.push_back(MakeLevel(board, content, assets));
    }
    // Copies from the front of the growing list: two levels X and Y stretched to five become X Y X
    // Y X. An empty list of main levels throws in `at`.
    for (std::size_t index = 0; catalogue.levels.size() < content.catalogue->levels.size(); ++index) {
      catalogue.levels.push_back(catalogue.levels.at(index));
    }
    content.catalogue = std::make_shared<const AllGridLevelsData>(std::move(catalogue));
  };
}

Game::ContentEdit WithBoard(const Board& board, int subLevels) { return WithLevels({MainLevel(subLevels, board)}); }

}  // namespace support
