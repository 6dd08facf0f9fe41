/*
 * Checks a list of texts once, on construction, so that later reads can index it without checks of
 * their own. A failure is reported on the row it concerns, or on the whole list when a side has a
 * wrong length.
 */
#include "scene/assets/content/TextRows.h"

#include <cctype>

#include "puzzle/model/BoardAsset.h"

namespace com::Vantrel {
namespace {

void CheckSide(const AssetNode& node, std::size_t length, std::string_view unit) {
  if (length >= 1 && length <= BoardAsset::kMaxSide) return;
  node.Fail(fmt::format("has {} {}, but must have from 1 to {}", length, unit, BoardAsset::kMaxSide));
}

}  // namespace

TextRows::TextRows(const AssetNode& node) : _node(node), _rows(node.As<std::vector<std::string>>()) {
  // The rows are counted first, because front() below needs at least one.
  CheckSide(node, _rows.size(), "rows");
  const std::size_t width = _rows.front().size();
  for (const AssetNode& row : node.Items()) {
    const std::size_t length = row.As<std::string>().size();
    if (length != width) row.Fail(fmt::format("has {} cells, but the first row has {}", length, width));
  }
  CheckSide(node, width, "columns");
}

void TextRows::Fail(Vec2i at, std::string_view reason) const {
  // isprint is undefined for negative values, so the character is read as unsigned.
  const unsigned char character = (*this)[at];
  const char shown = std::isprint(character) ? static_cast<char>(character) : '?';
  _node.Items()[at.y].Fail(fmt::format("'{}' in column {} {}", shown, at.x, reason));
}

}  // namespace com::Vantrel
