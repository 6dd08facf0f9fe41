#include "engine/system/FileLog.h"

#include <iostream>

#include <sys/stat.h>

namespace engine {
namespace {

constexpr std::string_view kOldSuffix = ".old";

/// A log that shares its file with a name elsewhere, as a snapshot made with hard links leaves it, starts a file of its
/// own: the other name keeps the old lines, and nothing is written through it.
void LeaveSharedFile(const std::filesystem::path& file) {
  std::error_code ignored;
  if (IsTakenByOther(file, Opening::Write) && !IsTakenByOther(file, Opening::Read))
    std::filesystem::remove(file, ignored);
}

std::string_view PrefixOf(LogLevel level) {
  if (level == LogLevel::Info) return "";
  return level == LogLevel::Warning ? "warning: " : "error: ";
}

}  // namespace

FileLog::FileLog(std::filesystem::path file, std::size_t maxBytes) : _file(std::move(file)), _maxBytes(maxBytes) {
  LeaveSharedFile(_file);
  _stream = OpenOwnFile(_file, Opening::Write);
  std::error_code ignored;
  if (_stream) std::filesystem::remove(WithSuffix(_file, kOldSuffix), ignored);
}

void FileLog::Write(LogLevel level, std::string_view line) {
  const std::string entry = fmt::format("{}{}", PrefixOf(level), line).substr(0, _maxBytes - 1) + '\n';
  if (level == LogLevel::Error) std::cerr << entry;
  if (!_stream) return;
  if (_bytes + entry.size() > _maxBytes) StartNewFile();
  if (HasSecondName()) LeaveSharedStream();
  if (!_stream) return;
  WriteAll(_stream, entry);
  _bytes += entry.size();
}

bool FileLog::HasSecondName() const {
  struct stat status {};
  return fstat(_stream.get(), &status) == 0 && status.st_nlink > 1;
}

// The other name keeps the lines so far. Where the log's own name no longer stands for this file, something else was
// put there, and the log goes on standard error alone rather than empty it.
void FileLog::LeaveSharedStream() {
  const bool isAtItsName = _stream.IsAt(_file);
  _stream = FileDescriptor();
  std::error_code ignored;
  if (isAtItsName && std::filesystem::remove(_file, ignored)) _stream = OpenOwnFile(_file, Opening::Write);
  _bytes = 0;
}

void FileLog::StartNewFile() {
  std::error_code ignored;
  std::filesystem::rename(_file, WithSuffix(_file, kOldSuffix), ignored);
  _stream = OpenOwnFile(_file, Opening::Write);
  _bytes = 0;
}

}  // namespace engine
