#include "platform/FolderLock.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr const char* kLockFile = "snugload.lock";

/// The file is left in place when the game ends: removing it would let a third copy lock a new file while a second
/// still holds the old one.
int OpenLockFile(const std::filesystem::path& folder) {
  const int file = open((folder / kLockFile).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  struct stat status {};
  if (file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode)) return file;
  if (file >= 0) close(file);
  return -1;
}

}  // namespace

FolderLock::FolderLock(const std::optional<std::filesystem::path>& folder) {
  if (!folder) return;
  _folder = *folder;
  _file = OpenLockFile(*folder);
  if (_file < 0 || flock(_file, LOCK_EX | LOCK_NB) == 0) return;
  const bool isTaken = errno == EWOULDBLOCK;
  close(std::exchange(_file, -1));
  if (isTaken) throw FolderTaken("The game is already running for this player.");
}

FolderLock::~FolderLock() {
  if (_file >= 0) close(_file);
}

}  // namespace platform
