#pragma once

#include <string>
#include <vector>

#include "scene/assets/AssetNode.h"

namespace com::Vantrel {

/// A rectangle written as a list of texts, with a character for each cell.
class TextRows final {
 public:
  /// Refuses ragged rows, and a side of no cells or of more than a board may have.
  explicit TextRows(const AssetNode& node);

  Vec2i size() const { return {_rows.front().size(), _rows.size()}; }
  char operator[](Vec2i at) const { return _rows[at.y][at.x]; }

  /// Refuses the character at that place.
  [[noreturn]] void Fail(Vec2i at, std::string_view reason) const;

 private:
  AssetNode _node;
  std::vector<std::string> _rows;
};

}  // namespace com::Vantrel
