#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/system/FileLog.h"

namespace platform {

class FolderLock;

/// What is kept in the player's folder. Without a folder the game is played all the same, and nothing lasts.
class PlayerFiles final {
 public:
  /// Only while `lock` holds the folder does it have the store, and itself for the id, tidy what an interrupted save or
  /// id write left there. The store writes only where `lock` held a folder that could be written at launch, and asks
  /// it before each write, so `lock` must outlive this.
  PlayerFiles(const std::optional<std::filesystem::path>& folder, FolderLock& lock);

  engine::LogSink& log() { return _log; }
  engine::KeyValueStore& store() { return *_store; }
  /// Why nothing will be saved though the folder can be written, in the player's words; empty when it will be.
  const std::string& whyUnsaved() const { return _whyUnsaved; }
  /// Made at random on the first launch. It says nothing about the machine.
  const std::string& deviceId() const { return _deviceId; }

 private:
  void Open(const std::filesystem::path& folder, FolderLock& lock);
  void KeepOnlyInMemory();
  void LoadOrKeepDeviceId(const std::filesystem::path& file);

  engine::FileLog _log;
  std::unique_ptr<engine::KeyValueStore> _store = std::make_unique<engine::KeyValueStore>();
  std::string _deviceId;
  std::string _whyUnsaved;
};

}  // namespace platform
