#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// An open file, closed when this goes. Empty when nothing could be opened.
class FileDescriptor final {
 public:
  explicit FileDescriptor(int descriptor = -1) : _descriptor(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  ~FileDescriptor();

  explicit operator bool() const { return _descriptor >= 0; }
  int get() const { return _descriptor; }

  /// Whether it is still the file that stands at that name.
  bool IsAt(const std::filesystem::path& file) const;

 private:
  int _descriptor;
};

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// What one of the game's own files is opened for.
enum class Opening {
  Read,   ///< reading, as it is
  Write,  ///< writing, made when missing and emptied
  Hold,   ///< made when missing and left as it is, never written: a file to lock
};

/// The one way to open the game's own files in the player's folder, where anyone may have put anything. Empty when
/// the file cannot be opened, or when what stands at the name is not a regular file: a symbolic link is not followed
/// and a pipe is not waited on. A file that is written in place must also have no name but this one, so that writing
/// through it never reaches a file elsewhere; a file that is only read or held may have others, as a snapshot of the
/// folder made with hard links gives it. When it is empty, `errno` says why: EINVAL for what is not a regular file, and
/// EMLINK for a file with another name.
FileDescriptor OpenOwnFile(const std::filesystem::path& file, Opening opening);
/// Nothing, too, when the file is not one of the game's own, as `OpenOwnFile` tells.
std::optional<std::string> ReadOwnFile(const std::filesystem::path& file);

/// What an attempt to read one of the game's own files found.
struct FileContents {
  std::optional<std::string> bytes;  ///< all of them, when they could be read
  /// Otherwise why not, as an `errno`: ENOENT where nothing stands, ELOOP for a symbolic link, EACCES or EPERM for
  /// want of a right, EINVAL for something else that is not a regular file.
  int error = 0;
};
/// As `ReadOwnFile`, saying why when it cannot.
FileContents ReadOwnFileOrWhyNot(const std::filesystem::path& file);
/// What the symbolic link at `file` leads to, when that is a regular file. Reading harms nothing, so the link is
/// followed; but a pipe or a device at its end is not waited on.
std::optional<std::string> ReadThroughLink(const std::filesystem::path& file);
/// Whether what stands at the name is a symbolic link, the name itself and not what it points at.
bool IsLink(const std::filesystem::path& file);
/// The name of the user who owns what stands at `file`, when that is another than the one this process runs as.
std::optional<std::string> OtherOwnerOf(const std::filesystem::path& file);
/// False when not all the bytes could be written.
bool WriteAll(const FileDescriptor& file, std::string_view bytes);

/// Whether the two names stand for one file, the names themselves and not what a link points at.
bool AreOneFile(const std::filesystem::path& one, const std::filesystem::path& other);
/// Whether something stands at the name, a broken link included.
bool IsTaken(const std::filesystem::path& file);
/// Whether that is something that `OpenOwnFile` would not open so: a folder, a link, a pipe, and for writing a file
/// with another name too.
bool IsTakenByOther(const std::filesystem::path& file, Opening opening);

/// Renames what stands at `file` to NAME.bad, or NAME.bad.2 and so on when that is taken, and gives the new name.
/// Nothing that stands at one of those names is ever replaced. Throws a `std::system_error`.
std::filesystem::path SetAside(const std::filesystem::path& file);

/// Writes the bytes to a new file beside `file`, under a fresh name that is made exclusively, so that nothing already
/// standing there is followed, waited on or in the way. Returns when they are on the disk, and gives the new name.
/// Throws a `std::system_error` otherwise, leaving nothing behind.
std::filesystem::path WriteFreshFileBeside(const std::filesystem::path& file, std::string_view bytes);

/// Gives `file` a second name beside `beside`, fresh as `WriteFreshFileBeside` makes one, and gives that name. Throws
/// a `std::system_error` where the file system holds no links.
std::filesystem::path LinkFreshNameBeside(const std::filesystem::path& beside, const std::filesystem::path& file);

/// Removes what `WriteFreshFileBeside(file, …)` or `LinkFreshNameBeside(file, …)` left when its process ended before
/// the fresh name was renamed into place: the regular files of its pattern, and nothing else. Only for a caller that
/// knows nobody else is writing beside `file`. Gives how many went.
int RemoveLeftoverFreshFiles(const std::filesystem::path& file);

/// Returns when the names in the folder, as they are now, are on the disk: without it, a power cut can undo a rename
/// that has already returned.
void SyncFolderOf(const std::filesystem::path& file);

/// Puts the bytes at `file`, whole or not at all: whatever stood there is replaced, never written through. Returns
/// when that is on the disk. Throws a `std::system_error`, leaving what stood there.
void ReplaceFileDurably(const std::filesystem::path& file, std::string_view bytes);

/// "save.json" and ".bak" give "save.json.bak".
inline std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) { return file += suffix; }

}  // namespace engine
