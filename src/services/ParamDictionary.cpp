/*
 * Keeps the entries in a vector and finds keys by a linear search. Adding insists on a new key,
 * while setting overwrites, and both append at the end, which keeps the insertion order.
 */
#include "services/ParamDictionary.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace com::Vantrel {

// A key listed twice throws, as it goes through the same check.
ParamDictionary::ParamDictionary(std::initializer_list<Entry> entries) {
  Reserve(entries.size());
  for (const auto& [key, value] : entries) Add(key, value);
}

void ParamDictionary::Add(std::string_view key, ParamValue value) {
  if (Contains(key)) throw std::invalid_argument(fmt::format("The parameter \"{}\" was already added", key));
  _entries.emplace_back(key, std::move(value));
}

// Takes its argument by value so that the values can be moved out. If a key clashes, the entries
// before it have already been added.
void ParamDictionary::AddAll(ParamDictionary other) {
  for (auto& [key, value] : other._entries) Add(key, std::move(value));
}

void ParamDictionary::Set(std::string_view key, ParamValue value) {
  if (Entry* entry = FindEntry(key)) {
    // The new value may be of another kind than the old one.
    entry->second = std::move(value);
  } else {
    _entries.emplace_back(key, std::move(value));
  }
}

void ParamDictionary::SetAll(const ParamDictionary& other) {
  for (const auto& [key, value] : other) Set(key, value);
}

// The pointer leads into the vector, so adding a key or clearing may invalidate it.
const ParamValue* ParamDictionary::Find(std::string_view key) const {
  const auto entry = std::ranges::find(_entries, key, &Entry::first);
  return entry == _entries.end() ? nullptr : &entry->second;
}

void ParamDictionary::Reserve(std::size_t capacity) { _entries.reserve(capacity); }

void ParamDictionary::Clear() { _entries.clear(); }

ParamDictionary::Entry* ParamDictionary::FindEntry(std::string_view key) {
  const auto entry = std::ranges::find(_entries, key, &Entry::first);
  return entry == _entries.end() ? nullptr : &*entry;
}

}  // namespace com::Vantrel
