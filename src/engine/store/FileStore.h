#pragma once

#include <filesystem>

#include "engine/store/KeyValueStore.h"

namespace engine {

class LogSink;

/// Keeps the values in one flat JSON file, so that a kill at any moment leaves the last flush or the one before it.
/// The previous good file is kept as NAME.bak and is read when the file itself is missing or unreadable. Opening
/// changes nothing on the disk: an unreadable file is set aside as NAME.bad by the first write.
class FileStore final : public KeyValueStore {
 public:
  FileStore(const std::filesystem::path& file, LogSink& log);

 private:
  struct Contents {
    Values values;
    bool isUnreadable = false;
  };

  FileStore(std::filesystem::path file, LogSink& log, Contents contents);

  static Contents Load(const std::filesystem::path& file);

  bool Write(const Values& values) override;
  void Replace(const Values& values);
  void RetirePresentFile();

  std::filesystem::path _file;
  LogSink& _log;
  bool _isUnreadable;
  bool _lastWriteFailed = false;
};

}  // namespace engine
