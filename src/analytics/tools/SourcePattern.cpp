/*
 * Wraps Boost.Regex so that a search stops with an exception once it has read too many characters.
 * `FindAll` sets up a budget and hands the matcher iterators that draw on it; the other two
 * searches are built on `FindAll` and inherit the limit. Results are views, so the searched text
 * must outlive them.
 */
#include "analytics/tools/SourcePattern.h"

#include <stdexcept>

#include <boost/iterator/iterator_adaptor.hpp>
#include <boost/regex.hpp>

namespace com::Vantrel {
namespace {

// One budget covers all matches of a search: a text of 1,000 characters allows 100,000 + 50 *
// 1,000 = 150,000 reads.
constexpr std::size_t kReadsForAnyText = 100'000;
constexpr std::size_t kReadsPerCharacter = 50;

/// Counts down the characters that the matcher reads. The library's own limit grows with the square of the pattern's
/// length, and would let the long patterns here run for minutes.
class MeteredIterator final : public boost::iterator_adaptor<MeteredIterator, const char*> {
 public:
  MeteredIterator() : iterator_adaptor(nullptr) {}
  // The matcher copies iterators freely, so they share one counter by pointer. It must outlive
  // them all.
  MeteredIterator(const char* position, std::size_t& readsLeft) : iterator_adaptor(position), _readsLeft(&readsLeft) {}

 private:
  friend class boost::iterator_core_access;

  const char& dereference() const {
    // Tested before the decrement, as an unsigned zero would wrap round to a huge budget.
    if (*_readsLeft == 0) throw std::runtime_error("The text takes too long to search");
    --*_readsLeft;
    return *base();
  }

  std::size_t* _readsLeft = nullptr;
};

using Matches = boost::regex_iterator<MeteredIterator>;

SourcePattern::Match GroupsOf(const Matches::value_type& match) {
  SourcePattern::Match groups;
  // An optional group that took no part gives an empty view but keeps its place, so indexes agree
  // with the pattern.
  for (const auto& group : match) groups.emplace_back(group.first.base(), group.second.base());
  return groups;
}

}  // namespace

struct SourcePattern::Compiled {
  boost::regex regex;
};

// By default Boost lets a point match line breaks and `^` match after them; the two flags turn
// this off.
SourcePattern::SourcePattern(const std::string& pattern)
    : _compiled(std::make_shared<Compiled>(boost::regex(pattern, boost::regex::no_mod_s | boost::regex::no_mod_m))) {}

std::vector<SourcePattern::Match> SourcePattern::FindAll(std::string_view text) const {
  std::size_t readsLeft = kReadsForAnyText + kReadsPerCharacter * text.size();
  const MeteredIterator begin(text.data(), readsLeft);
  std::vector<Match> matches;
  for (Matches match(begin, begin + std::ssize(text), _compiled->regex); match != Matches(); ++match) {
    matches.push_back(GroupsOf(*match));
  }
  return matches;
}

std::string SourcePattern::FindGroup(std::string_view text, std::size_t group) const {
  const std::vector<Match> matches = FindAll(text);
  return matches.empty() ? std::string() : std::string(matches.front().at(group));
}

std::string SourcePattern::ReplaceAll(std::string_view text, std::string_view replacement) const {
  std::string result;
  const char* rest = text.data();
  for (const Match& match : FindAll(text)) {
    // Copies the text between the previous match and this one. The replacement is inserted
    // literally, without group references.
    result.append(rest, match.front().data()).append(replacement);
    rest = match.front().data() + match.front().size();
  }
  return result.append(rest, text.data() + text.size());
}

}  // namespace com::Vantrel
