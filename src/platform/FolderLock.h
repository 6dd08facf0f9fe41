#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace platform {

/// Another copy of the game holds the player's folder.
class FolderTaken final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Keeps every other copy of the game out of the player's folder while this one runs, since two copies would each
/// write their own values over the other's. The lock is the kernel's, on a file in the folder, so it ends with the
/// process however that ends, and a copy that died never blocks the next.
class FolderLock final {
 public:
  /// Throws `FolderTaken`, having written nothing. A folder that cannot be locked (one that cannot be written, say) is
  /// used without a lock: nothing can be saved there anyway.
  explicit FolderLock(const std::optional<std::filesystem::path>& folder);
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

  /// Whether this copy has that folder to itself: not when there was none, nor when it could not be locked.
  bool Holds(const std::filesystem::path& folder) const { return _file >= 0 && folder == _folder; }

 private:
  std::filesystem::path _folder;
  int _file = -1;
};

}  // namespace platform
