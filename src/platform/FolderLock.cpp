#include "platform/FolderLock.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Each try but the last finds something in the way that it sets aside, or a file that another copy set aside.
constexpr int kTries = 3;

/// Whether a file can be made beside `file`. Asking for permission would not do: root has every permission, yet makes
/// no file in /proc.
bool CanBeWrittenBeside(const fs::path& file) {
  try {
    fs::remove(engine::WriteFreshFileBeside(file, ""));
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

// Two copies may find the same odd thing at once: the later one then moves the lock file that the earlier has just
// made, and puts it back, never over another.
void SetOddThingAside(const fs::path& file) {
  const fs::path aside = engine::SetAside(file);
  if (!engine::IsTakenByOther(aside)) renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE);
}

}  // namespace

FolderLock::FolderLock(const std::optional<fs::path>& folder) {
  if (!folder) return;
  _folder = *folder;
  // The file is left in place when the game ends: removing it would let a third copy lock a new file while a second
  // still holds the old one.
  const fs::path file = *folder / kFile;
  try {
    Take(file);
  } catch (const std::system_error& failure) {
    if (!CanBeWrittenBeside(file)) return;
    throw FolderTaken(
        fmt::format("The game cannot start: {} cannot be locked ({}), and without the lock a second copy "
                    "could write over this one's progress.",
                    file.string(), failure.code().message()));
  }
}

void FolderLock::Take(const fs::path& file) {
  for (int tried = 0; tried < kTries; ++tried) {
    engine::FileDescriptor opened = engine::OpenOwnFile(file, engine::Opening::Hold);
    if (!opened) {
      const int error = errno;  // before the look at what stands there, which may set it anew
      if (!engine::IsTakenByOther(file)) throw std::system_error(error, std::generic_category());
      SetOddThingAside(file);
      continue;
    }
    if (flock(opened.get(), LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) throw FolderTaken("The game is already running for this player.");
      throw std::system_error(errno, std::generic_category());
    }
    // Another copy that found something in the way may have set this file aside meanwhile.
    if (opened.IsAt(file)) {
      _file = std::move(opened);
      return;
    }
  }
  throw std::system_error(std::make_error_code(std::errc::device_or_resource_busy));
}

}  // namespace platform
