#pragma once

#include <string>

namespace engine {

/// Keeps every other writer out of the folder that a store writes in. The store asks it before each write, since
/// whatever the folder holds once another has written there is newer than what this copy of the game has.
class WriteGuard {
 public:
  /// Empty when this copy has the folder to itself now, having taken it again where it had gone and nobody else
  /// holds it. Otherwise why the store must write nothing, in words for the player. Never waits on another copy.
  virtual std::string Hold() = 0;
  /// Lets the folder go for good: the store writes nothing more there, so it keeps no other copy out.
  virtual void Release() = 0;

 protected:
  ~WriteGuard() = default;
};

}  // namespace engine
