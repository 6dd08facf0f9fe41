#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace com::Vantrel {

/// A regular expression for text that nobody has vetted. The work of a search is bounded by the length of the text:
/// one that would backtrack for longer throws a `std::runtime_error`.
///
/// A point does not match a line break. Without `(?m)`, `^` and `$` mean the ends of the text.
class SourcePattern final {
 public:
  /// The whole match and then each group, as views of the searched text.
  using Match = std::vector<std::string_view>;

  explicit SourcePattern(const std::string& pattern);

  std::vector<Match> FindAll(std::string_view text) const;
  /// One group of the first match; empty when there is none.
  std::string FindGroup(std::string_view text, std::size_t group) const;
  std::string ReplaceAll(std::string_view text, std::string_view replacement) const;

 private:
  struct Compiled;

  std::shared_ptr<const Compiled> _compiled;
};

}  // namespace com::Vantrel
