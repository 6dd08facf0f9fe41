#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/store/Files.h"
#include "engine/store/WriteGuard.h"

namespace platform {

/// This copy of the game cannot have the player's folder to itself: another copy holds it, something other than the
/// game's own file stands at the lock's name, or no lock can be had there.
class FolderTaken final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Keeps every other copy of the game out of the player's folder while this one runs, since two copies would each
/// write their own values over the other's. The lock is the kernel's, on a file in the folder, so it ends with the
/// process however that ends, and a copy that died never blocks the next.
class FolderLock final : public engine::WriteGuard {
 public:
  /// Throws `FolderTaken`, having written nothing, when another copy holds the folder, and when what stands at the
  /// lock's name is not the game's own file: that is left as it is, for the player to move, since a copy that moved
  /// it could move another copy's lock as well. It throws too when the folder can be written but no lock can be had
  /// there. Only a folder that cannot be written at all is used without a lock: nothing can be saved there anyway.
  explicit FolderLock(const std::optional<std::filesystem::path>& folder);

  /// Whether this copy has that folder to itself: not when there was none, nor when it could not be locked.
  bool Holds(const std::filesystem::path& folder) const { return _file && folder == _folder; }
  /// What keeps the folder from being written, as "FOLDER cannot be written (REASON)"; empty when it can be. A folder
  /// without room for a save counts as one that cannot be written.
  const std::string& unwritable() const { return _unwritable; }

  /// The folder may have been deleted, restored from a copy, or had its lock renamed over while the game ran, and
  /// another copy may have locked what now stands there. Takes the lock again where it is no longer the one held and
  /// no other copy holds it.
  std::string Hold() override;
  void Release() override { _file = engine::FileDescriptor(); }

 private:
  enum class Taking { Taken, HeldByAnother, InTheWay };

  Taking Take(const std::filesystem::path& file);
  void NoteUnwritable(const std::string& reason);

  std::filesystem::path _folder;
  engine::FileDescriptor _file;
  std::string _unwritable;
};

}  // namespace platform
