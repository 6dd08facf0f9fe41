#include "engine/store/Files.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A fresh name is the file's own followed by this mark and a run of random letters and digits. Nobody names a copy
/// of their own so, as they might name one save.json.tmp-backup, so removing what has that shape removes only the
/// game's own.
constexpr std::string_view kFreshMark = ".~tmp~";
constexpr std::size_t kFreshLength = 12;
constexpr std::string_view kFreshLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool IsFreshNameOf(const fs::path& file, const std::string& name) {
  const std::string stem = WithSuffix(file.filename(), kFreshMark);
  return name.size() == stem.size() + kFreshLength && name.starts_with(stem) &&
         name.find_first_not_of(kFreshLetters, stem.size()) == name.npos;
}

[[noreturn]] void ThrowError(const fs::path& file) { throw std::system_error(errno, std::generic_category(), file); }

/// Who may read what the game writes in the player's folder: the player alone.
constexpr mode_t kOwnMode = 0600;

int FlagsFor(Opening opening) {
  constexpr int kAlways = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  switch (opening) {
    case Opening::Read: return O_RDONLY | kAlways;
    case Opening::Write: return O_WRONLY | O_CREAT | kAlways;
    case Opening::Hold: return O_RDWR | O_CREAT | kAlways;
  }
  return kAlways;
}

bool IsOneFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool IsOwn(const struct stat& status, Opening opening) {
  return S_ISREG(status.st_mode) && (opening != Opening::Write || status.st_nlink == 1);
}

/// A name of the fresh shape beside `file`. Never seen before, but it may be taken by the time it is used.
std::string FreshNameOf(const fs::path& file) {
  thread_local std::mt19937 random{std::random_device()()};
  std::uniform_int_distribution<std::size_t> letter(0, kFreshLetters.size() - 1);
  std::string name = WithSuffix(file, kFreshMark);
  for (std::size_t count = 0; count < kFreshLength; ++count) name += kFreshLetters[letter(random)];
  return name;
}

std::optional<std::string> ReadAll(const FileDescriptor& file) {
  std::string bytes;
  char buffer[1 << 14];
  for (;;) {
    const ssize_t read = ::read(file.get(), buffer, sizeof buffer);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return std::nullopt;
    if (read == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(read));
  }
}

}  // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (_descriptor >= 0) close(_descriptor);
    _descriptor = std::exchange(other._descriptor, -1);
  }
  return *this;
}

FileDescriptor::~FileDescriptor() {
  if (_descriptor >= 0) close(_descriptor);
}

bool FileDescriptor::IsAt(const fs::path& file) const {
  struct stat opened {};
  struct stat named {};
  return fstat(_descriptor, &opened) == 0 && lstat(file.c_str(), &named) == 0 && IsOneFile(opened, named);
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

// Emptied only once it is known to be the game's own: opening with O_TRUNC would empty whatever stood there.
FileDescriptor OpenOwnFile(const fs::path& file, Opening opening) {
  FileDescriptor opened(open(file.c_str(), FlagsFor(opening), kOwnMode));
  struct stat status {};
  if (!opened || fstat(opened.get(), &status) != 0) return FileDescriptor();
  if (!IsOwn(status, opening)) {
    errno = S_ISREG(status.st_mode) ? EMLINK : EINVAL;
    return FileDescriptor();
  }
  if (opening == Opening::Write && ftruncate(opened.get(), 0) != 0) return FileDescriptor();
  return opened;
}

std::optional<std::string> ReadOwnFile(const fs::path& file) { return ReadOwnFileOrWhyNot(file).bytes; }

FileContents ReadOwnFileOrWhyNot(const fs::path& file) {
  const FileDescriptor opened = OpenOwnFile(file, Opening::Read);
  if (!opened) return {.error = errno};
  FileContents contents{.bytes = ReadAll(opened)};
  if (!contents.bytes) contents.error = errno;
  return contents;
}

// Looked at before it is opened, since opening a device can do something of its own; and again once it is open, in case
// the link was changed in between.
std::optional<std::string> ReadThroughLink(const fs::path& file) {
  struct stat status {};
  if (!IsLink(file) || stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  const FileDescriptor opened(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!opened || fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return ReadAll(opened);
}

bool IsLink(const fs::path& file) {
  struct stat status {};
  return lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::optional<std::string> OtherOwnerOf(const fs::path& file) {
  struct stat status {};
  if (lstat(file.c_str(), &status) != 0 || status.st_uid == geteuid()) return std::nullopt;
  std::array<char, 4096> buffer{};
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(status.st_uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found) return entry.pw_name;
  return fmt::format("the user with id {}", status.st_uid);
}

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.get(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = EIO;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool AreOneFile(const fs::path& one, const fs::path& other) {
  struct stat oneStatus {};
  struct stat otherStatus {};
  return lstat(one.c_str(), &oneStatus) == 0 && lstat(other.c_str(), &otherStatus) == 0 &&
         IsOneFile(oneStatus, otherStatus);
}

bool IsTaken(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(file, ignored));
}

bool IsTakenByOther(const fs::path& file, Opening opening) {
  struct stat status {};
  return lstat(file.c_str(), &status) == 0 && !IsOwn(status, opening);
}

// Found free, a name may be taken by the time of the rename, which therefore never replaces.
fs::path SetAside(const fs::path& file) {
  for (int number = 1;; ++number) {
    const fs::path aside = WithSuffix(file, number == 1 ? ".bad" : fmt::format(".bad.{}", number));
    if (IsTaken(aside)) continue;
    if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno == EINVAL) {  // a file system that cannot rename so: the name was free a moment ago
      fs::rename(file, aside);
      return aside;
    }
    if (errno != EEXIST) ThrowError(file);
  }
}

fs::path WriteFreshFileBeside(const fs::path& file, std::string_view bytes) {
  std::string name;
  FileDescriptor fresh;
  // Made exclusively, so nothing that already stands at the name is followed or written.
  while (!fresh) {
    name = FreshNameOf(file);
    fresh = FileDescriptor(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnMode));
    // A failure names the file being replaced: the player knows that one, not its passing fresh name.
    if (!fresh && errno != EEXIST) ThrowError(file);
  }
  if (!WriteAll(fresh, bytes) || fsync(fresh.get()) != 0) {
    const int error = errno;
    unlink(name.c_str());
    errno = error;
    ThrowError(file);
  }
  return name;
}

fs::path LinkFreshNameBeside(const fs::path& beside, const fs::path& file) {
  for (;;) {
    const std::string name = FreshNameOf(beside);
    if (link(file.c_str(), name.c_str()) == 0) return name;
    if (errno != EEXIST) ThrowError(beside);
  }
}

int RemoveLeftoverFreshFiles(const fs::path& file) {
  int removed = 0;
  std::error_code error;
  for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
    // The entry's own status, not its target's: a link is never one of ours.
    std::error_code ignored;
    if (!IsFreshNameOf(file, entry->path().filename().string())) continue;
    if (fs::is_regular_file(entry->symlink_status(ignored)) && fs::remove(entry->path(), ignored)) ++removed;
  }
  return removed;
}

void SyncFolderOf(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!opened || fsync(opened.get()) != 0) ThrowError(file);
}

void ReplaceFileDurably(const fs::path& file, std::string_view bytes) {
  const fs::path fresh = WriteFreshFileBeside(file, bytes);
  std::error_code error;
  fs::rename(fresh, file, error);
  if (error) {
    std::error_code ignored;
    fs::remove(fresh, ignored);
    throw std::system_error(error, file);
  }
  SyncFolderOf(file);
}

}  // namespace engine
