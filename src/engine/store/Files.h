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

 private:
  int _descriptor;
};

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// For the player's own files, where anyone may have put anything: nothing, too, when what stands at the name is not a
/// regular file. A link is not followed and a pipe is not waited on.
std::optional<std::string> ReadOwnFile(const std::filesystem::path& file);

/// Opens one of the player's own files for writing, emptied. Empty when what stands at the name is not a regular
/// file, or cannot be written: a link is not followed and a pipe is not waited on.
FileDescriptor OpenOwnFileToWrite(const std::filesystem::path& file);
/// False when not all the bytes could be written.
bool WriteAll(const FileDescriptor& file, std::string_view bytes);

/// Whether something stands at the name, a broken link included.
bool IsTaken(const std::filesystem::path& file);
/// Whether that is something other than a regular file: a folder, a link, a pipe.
bool IsTakenByOther(const std::filesystem::path& file);

/// Writes the bytes to a new file beside `file`, under a fresh name that is made exclusively, so that nothing already
/// standing there is followed, waited on or in the way. Returns when they are on the disk, and gives the new name.
/// Throws a `std::system_error` otherwise, leaving nothing behind.
std::filesystem::path WriteFreshFileBeside(const std::filesystem::path& file, std::string_view bytes);

/// Removes what `WriteFreshFileBeside(file, …)` left when its process ended before the file was renamed into place:
/// the regular files of its pattern, and nothing else. Only for a caller that knows nobody else is writing beside
/// `file`. Gives how many went.
int RemoveLeftoverFreshFiles(const std::filesystem::path& file);

/// Puts the bytes at `file`, whole or not at all: whatever stood there is replaced, never written through. Throws a
/// `std::system_error`, leaving what stood there.
void ReplaceFileDurably(const std::filesystem::path& file, std::string_view bytes);

/// "save.json" and ".bak" give "save.json.bak".
inline std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) { return file += suffix; }

}  // namespace engine
