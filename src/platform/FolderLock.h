#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/store/Files.h"

namespace platform {

/// This copy of the game cannot have the player's folder to itself: another copy holds it, or no lock can be had there.
class FolderTaken final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Keeps every other copy of the game out of the player's folder while this one runs, since two copies would each
/// write their own values over the other's. The lock is the kernel's, on a file in the folder, so it ends with the
/// process however that ends, and a copy that died never blocks the next.
class FolderLock final {
 public:
  static constexpr const char* kFile = "snugload.lock";

  /// Throws `FolderTaken`, having written nothing, when another copy holds the folder. What stands at the lock's name
  /// and is not the game's own file is set aside, as a damaged save is, and a fresh file is locked; when no lock can
  /// be had all the same, this throws `FolderTaken` too. Only a folder that cannot be written at all is used without
  /// a lock: nothing can be saved there anyway.
  explicit FolderLock(const std::optional<std::filesystem::path>& folder);

  /// Whether this copy has that folder to itself: not when there was none, nor when it could not be written.
  bool Holds(const std::filesystem::path& folder) const { return _file && folder == _folder; }

 private:
  void Take(const std::filesystem::path& file);

  std::filesystem::path _folder;
  engine::FileDescriptor _file;
};

}  // namespace platform
