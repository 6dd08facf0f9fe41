#pragma once

#include <span>
#include <string>
#include <vector>

#include "scene/assets/Content.h"
#include "scene/assets/checks/Solver.h"

namespace com::Vantrel {

/// Content that loads, and what is found wrong with it as a game.
class ContentReview final {
 public:
  struct Board {
    const BlocksGridData& level;
    int mainLevel;
    int number;         ///< counted from 1, over all sub-levels
    std::string place;  ///< its file and field
    SolverResult search;

    const auto& pieces() const { return level.generatorModifier.initialOptions; }
    int pieceCount() const { return static_cast<int>(pieces().size()); }
  };

  explicit ContentReview(const Content& content);

  const Content& content() const { return _content; }
  /// In the order they are played.
  std::span<const Board> boards() const { return _boards; }
  std::span<const Board> BoardsOf(int mainLevel) const;
  const std::vector<std::string>& faults() const { return _faults; }

  /// Notes the fault unless the rule holds.
  void Expect(bool holds, std::string_view place, std::string_view fault);

 private:
  const Content& _content;
  std::vector<Board> _boards;
  std::vector<std::string> _faults;
};

/// Applies every rule.
ContentReview ReviewContent(const Content& content, const Assets& assets);

}  // namespace com::Vantrel
