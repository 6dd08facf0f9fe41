#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace com::Vantrel {

/// The latest records, oldest first. Once it is full, each new one drops the oldest.
template <class Record>
class RecentHistory final {
 public:
  explicit RecentHistory(std::size_t capacity) : _capacity(capacity) {}

  void Add(Record record) {
    if (_records.size() >= _capacity) _records.pop_front();
    _records.push_back(std::move(record));
  }

  const std::deque<Record>& records() const { return _records; }

  /// Hands the records over and starts afresh.
  std::deque<Record> Take() { return std::exchange(_records, {}); }

 private:
  std::size_t _capacity;
  std::deque<Record> _records;
};

}  // namespace com::Vantrel
