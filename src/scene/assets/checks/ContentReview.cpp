/*
 * Solves each sub-level once while the review is built, then lets the rules read the boards and
 * add to one shared list of faults. The faults therefore stand in the order in which the rules
 * run.
 */
#include "scene/assets/checks/ContentReview.h"

#include <algorithm>

#include "scene/assets/checks/Rules.h"
#include "scene/assets/content/Readers.h"

namespace com::Vantrel {

ContentReview::ContentReview(const Content& content) : _content(content) {
  const auto& groups = content.catalogue->levels;
  for (int main = 0; main < std::ssize(groups); ++main) {
    for (int sub = 0; sub < groups[main].GetSubLevelsCount(); ++sub) {
      const BlocksGridData& level = *groups[main].subLevels[sub];
      // The count runs on across main levels: after a first group of 3, the next group opens with
      // number 4.
      const int number = static_cast<int>(_boards.size()) + 1;
      _boards.push_back(
          {level, main, number, fmt::format("{}: subLevels[{}]", LevelFileName(main), sub), Solve(level)});
    }
  }
}

std::span<const ContentReview::Board> ContentReview::BoardsOf(int mainLevel) const {
  // This binary search needs the boards sorted by main level, as the constructor adds them.
  return std::ranges::equal_range(_boards, mainLevel, {}, &Board::mainLevel);
}

void ContentReview::Expect(bool holds, std::string_view place, std::string_view fault) {
  if (!holds) _faults.push_back(fmt::format("{}: {}", place, fault));
}

ContentReview ReviewContent(const Content& content, const Assets& assets) {
  ContentReview review(content);
  CheckProgression(review);
  CheckBeds(review);
  CheckBoxes(review);
  CheckTrays(review);
  CheckEarthquakes(review);
  CheckManHoles(review, assets);
  return review;
}

}  // namespace com::Vantrel
