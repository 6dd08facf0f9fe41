#include "platform/FolderLock.h"

#include <cerrno>
#include <system_error>

#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/PlayerFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Nobody moves the game's lock file, so it changes under a copy only by a hand from outside.
constexpr int kTries = 3;

/// Why no file of that many bytes can be made beside `file`; nothing when one can. Asking for permission would not
/// do: root has every permission, yet makes no file in /proc; nor would asking for room, which a quota may withhold.
std::optional<std::string> WhyNothingCanBeMadeBeside(const fs::path& file, std::size_t bytes = 0) {
  try {
    fs::remove(engine::WriteFreshFileBeside(file, std::string(bytes, '\n')));
    return std::nullopt;
  } catch (const std::system_error& failure) {
    return failure.code().message();
  }
}

/// A save grows little in a run: the room that it takes now and a little more is what the next one needs.
std::size_t RoomForASave(const fs::path& folder) {
  constexpr std::size_t kGrowth = 4096;
  std::error_code missing;
  const std::uintmax_t size = fs::file_size(folder / PlayerFolder::kSave, missing);
  return (missing ? 0 : static_cast<std::size_t>(size)) + kGrowth;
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
        fmt::format("The game cannot start: {} cannot be locked ({}), and without the lock a second copy "
                    "could write over this one's progress.",
                    file.string(), failure.code().message()));
  }
  // A lock file that was there before can be held in a folder where nothing new can be made, and an empty file can be
  // made on a disk that has no room for a save.
  if (const auto reason = WhyNothingCanBeMadeBeside(file, RoomForASave(*folder))) NoteUnwritable(*reason);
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
