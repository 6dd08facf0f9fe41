#include "platform/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/PlayerFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Nobody moves the game's lock file, so it changes under a copy only by a hand from outside.
constexpr int kTries = 3;

/// Why no file can be made beside `file`; nothing when one can. Asking for permission would not do: root has every
/// permission, yet makes no file in /proc.
std::optional<std::string> WhyNothingCanBeMadeBeside(const fs::path& file) {
  try {
    fs::remove(engine::WriteFreshFileBeside(file, ""));
    return std::nullopt;
  } catch (const std::system_error& failure) {
    return failure.code().message();
  }
}

/// A save grows little in a run: the room that it takes now and a little more is what the next one needs.
std::uintmax_t RoomForASave(const fs::path& folder) {
  constexpr std::uintmax_t kGrowth = 4096;
  std::error_code missing;
  const std::uintmax_t size = fs::file_size(folder / PlayerFolder::kSave, missing);
  return (missing ? 0 : size) + kGrowth;
}

/// An empty file can be made on a disk without a byte free, and an old one held on a disk without a file free. The
/// disk is asked rather than tried, which would write a file before the game's own at each launch; a quota it does not
/// tell, and a save that fails for it is told during play.
std::optional<std::string> WhyNoRoomForASave(const fs::path& folder) {
  struct statvfs disk {};
  if (statvfs(folder.c_str(), &disk) != 0) return std::nullopt;      // then the save's own write tells what is wrong
  const bool hasAFileFree = disk.f_files == 0 || disk.f_favail > 0;  // some file systems count no files at all
  const bool hasRoom = std::uintmax_t{disk.f_bavail} * disk.f_frsize >= RoomForASave(folder);
  if (hasAFileFree && hasRoom) return std::nullopt;
  return std::strerror(ENOSPC);
}

/// What stands at the name, in the player's words.
std::string_view WhatStandsAt(const fs::path& file) {
  struct stat status {};
  if (lstat(file.c_str(), &status) != 0) return "something";
  if (S_ISLNK(status.st_mode)) return "a symbolic link";
  if (S_ISDIR(status.st_mode)) return "a folder";
  if (S_ISFIFO(status.st_mode)) return "a pipe";
  return "a special file";
}

/// For a lock that this user may not open, as one that a launch through sudo made: the game never replaces it, since
/// a copy of that other user's may hold it.
std::string WhatToDoAbout(const fs::path& file, std::error_code failure) {
  if (failure != std::errc::permission_denied && failure != std::errc::operation_not_permitted) return "";
  const std::optional<std::string> owner = engine::OtherOwnerOf(file);
  if (!owner) return " Allow yourself to read and write it (chmod u+rw), and start the game again.";
  return fmt::format(
      " It belongs to {}: once no copy of the game runs as {}, make it yours again (for instance with "
      "sudo chown), and start the game again.",
      *owner, *owner);
}

[[noreturn]] void ThrowInTheWay(const fs::path& file) {
  throw FolderTaken(
      fmt::format("The game cannot start: {} is {}, not the game's lock. The game leaves it as it is: "
                  "move it away, and start the game again.",
                  file.string(), WhatStandsAt(file)));
}

}  // namespace

FolderLock::FolderLock(const std::optional<fs::path>& folder) {
  if (!folder) return;
  _folder = *folder;
  // The file is left in place when the game ends: removing it would let a third copy lock a new file while a second
  // still holds the old one.
  const fs::path file = *folder / PlayerFolder::kLock;
  try {
    switch (Take(file)) {
      case Taking::Taken: break;
      case Taking::HeldByAnother: throw FolderTaken("The game is already running for this player.");
      case Taking::InTheWay: ThrowInTheWay(file);
    }
  } catch (const std::system_error& failure) {
    if (const auto reason = WhyNothingCanBeMadeBeside(file)) {
      NoteUnwritable(*reason);
      return;
    }
    throw FolderTaken(
        fmt::format("The game cannot start: {} cannot be locked ({}), and without the lock a second "
                    "copy could write over this one's progress.{}",
                    file.string(), failure.code().message(), WhatToDoAbout(file, failure.code())));
  }
  // A lock file that was there before can be held in a folder where nothing new can be made.
  if (access(folder->c_str(), W_OK) != 0) {
    NoteUnwritable(std::strerror(errno));
  } else if (const auto reason = WhyNoRoomForASave(*folder)) {
    NoteUnwritable(*reason);
  }
  // With the folder held, no other copy is trying whether it can be written.
  engine::RemoveLeftoverFreshFiles(file);
}

FolderLock::Taking FolderLock::Take(const fs::path& file) {
  for (int tried = 0; tried < kTries; ++tried) {
    engine::FileDescriptor opened = engine::OpenOwnFile(file, engine::Opening::Hold);
    if (!opened) {
      const int error = errno;  // before the look at what stands there, which may set it anew
      if (engine::IsTakenByOther(file, engine::Opening::Hold)) return Taking::InTheWay;
      throw std::system_error(error, std::generic_category());
    }
    if (flock(opened.get(), LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) return Taking::HeldByAnother;
      throw std::system_error(errno, std::generic_category());
    }
    if (opened.IsAt(file)) {
      _file = std::move(opened);
      return Taking::Taken;
    }
  }
  throw std::system_error(std::make_error_code(std::errc::device_or_resource_busy));
}

// The lock that this copy held, where it no longer stands at its name, goes with the descriptor that the new one
// replaces. A folder that is gone is not made again: the player who deleted it meant to start afresh.
std::string FolderLock::Hold() {
  const fs::path file = _folder / PlayerFolder::kLock;
  if (!_file) return "this copy does not hold your folder";
  if (_file.IsAt(file)) return {};
  std::error_code ignored;
  if (!fs::is_directory(_folder, ignored)) return "your folder was deleted while the game ran";
  try {
    switch (Take(file)) {
      case Taking::Taken: return {};
      case Taking::HeldByAnother: return "another copy of the game has your folder";
      case Taking::InTheWay: return fmt::format("{} is {}, not the game's lock", file.string(), WhatStandsAt(file));
    }
  } catch (const std::system_error& failure) {
    return fmt::format("{} cannot be locked again ({})", file.string(), failure.code().message());
  }
  return {};
}

void FolderLock::NoteUnwritable(const std::string& reason) {
  _unwritable = fmt::format("{} cannot be written ({})", _folder.string(), reason);
}

}  // namespace platform
