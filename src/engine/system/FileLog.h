#pragma once

#include <filesystem>

#include "engine/store/Files.h"
#include "engine/system/Log.h"

namespace engine {

/// A log file that starts empty. When it is full it becomes NAME.old and a new one begins, so the latest lines are
/// always there. Errors also go to standard error, even when the file cannot be written, and when something that is
/// not the game's own file stands at its name (see `OpenOwnFile`), standard error is all.
class FileLog final : public LogSink {
 public:
  explicit FileLog(std::filesystem::path file, std::size_t maxBytes = 1 << 20);

  void Write(LogLevel level, std::string_view line) override;

 private:
  void StartNewFile();
  bool HasSecondName() const;
  void LeaveSharedStream();

  std::filesystem::path _file;
  std::size_t _maxBytes;
  FileDescriptor _stream;
  std::size_t _bytes = 0;
};

}  // namespace engine
