#pragma once

#include <cstdint>
#include <list>
#include <map>

namespace platform {

/// Keeps values, which tell their `bytes()`, within a budget by dropping those that were used longest ago.
/// What the present frame has used is never dropped.
///
/// One that is told how many frames make a value stale drops stale values first, and then, of those used since, the
/// one used last. Something that runs through more values than fit and comes back to them in the same order, as an
/// animation does, would otherwise lose each value just before it is wanted again, and find none.
template <class Key, class Value>
class FrameCache final {
 public:
  explicit FrameCache(std::size_t budgetBytes, std::uint64_t staleAfterFrames = 0)
      : _budget(budgetBytes), _staleAfter(staleAfterFrames) {}

  /// Takes effect at the end of the frame.
  void SetBudget(std::size_t bytes) { _budget = bytes; }

  std::size_t bytes() const { return _bytes; }
  bool Contains(const Key& key) const { return _index.contains(key); }
  bool HasRoomFor(std::size_t bytes) const { return _bytes + bytes <= _budget; }

  /// Null when it is not there.
  const Value* Use(const Key& key) {
    const auto found = _index.find(key);
    if (found == _index.end()) return nullptr;
    _entries.splice(_entries.end(), _entries, found->second);
    found->second->lastFrame = _frame;
    return &found->second->value;
  }

  /// For a key that is not there.
  const Value& Add(const Key& key, Value value) {
    _bytes += value.bytes();
    _index[key] = _entries.insert(_entries.end(), {key, std::move(value), _frame});
    return _entries.back().value;
  }

  void EndFrame() {
    const auto isStale = [this](const Entry& entry) {
      return _staleAfter == 0 || entry.lastFrame + _staleAfter < _frame;
    };
    while (_bytes > _budget && _entries.front().lastFrame != _frame && isStale(_entries.front())) DropOldest();
    for (auto last = _entries.end(); _bytes > _budget && last != _entries.begin();) {
      if ((--last)->lastFrame != _frame) last = Drop(last);
    }
    ++_frame;
  }

  void Clear() {
    while (!_entries.empty()) DropOldest();
  }

 private:
  struct Entry {
    Key key;
    Value value;
    std::uint64_t lastFrame;
  };

  void DropOldest() { Drop(_entries.begin()); }

  /// Gives the entry after it.
  typename std::list<Entry>::iterator Drop(typename std::list<Entry>::iterator entry) {
    _bytes -= entry->value.bytes();
    _index.erase(entry->key);
    return _entries.erase(entry);
  }

  std::size_t _budget;
  std::uint64_t _staleAfter;
  std::size_t _bytes = 0;
  std::uint64_t _frame = 0;
  std::list<Entry> _entries;  // the least recently used first
  std::map<Key, typename std::list<Entry>::iterator> _index;
};

}  // namespace platform
