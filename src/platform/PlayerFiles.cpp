#include "platform/PlayerFiles.h"

#include <cerrno>

#include "engine/store/FileStore.h"
#include "engine/store/Files.h"
#include "engine/system/Random.h"
#include "platform/FolderLock.h"
#include "platform/PlayerFolder.h"
#include "platform/System.h"

namespace platform {

PlayerFiles::PlayerFiles(const std::optional<std::filesystem::path>& folder, FolderLock& lock)
    : _log(folder ? *folder / PlayerFolder::kLog : ""), _deviceId(engine::RandomSource(FreshSeed()).Guid()) {
  if (!folder) return;
  Open(*folder, lock);
  if (!lock.Holds(*folder) || !lock.unwritable().empty()) KeepOnlyInMemory();
}

void PlayerFiles::Open(const std::filesystem::path& folder, FolderLock& lock) {
  const std::filesystem::path deviceId = folder / PlayerFolder::kDeviceId;
  auto store = std::make_unique<engine::FileStore>(folder / PlayerFolder::kSave, _log);
  // With the folder held, no other copy can be writing a save or an id: a fresh file beside one is what a kill cut
  // short. Without the lock, it may be another copy's on its way in.
  if (lock.Holds(folder)) {
    const int removed = store->RemoveLeftovers() + engine::RemoveLeftoverFreshFiles(deviceId);
    if (removed > 0) {
      _log.Write(engine::LogLevel::Info, fmt::format("Files that interrupted saves left, removed: {}", removed));
    }
  }
  store->GuardWith(lock);
  _whyUnsaved = store->whyUnsaved();
  _store = std::move(store);
  try {
    LoadOrKeepDeviceId(deviceId);
  } catch (const std::system_error& failure) {
    _log.Write(engine::LogLevel::Warning, fmt::format("The device id could not be kept: {}", failure.what()));
  }
}

void PlayerFiles::LoadOrKeepDeviceId(const std::filesystem::path& file) {
  if (engine::IsTakenByOther(file, engine::Opening::Read)) {
    _log.Write(engine::LogLevel::Warning,
               fmt::format("{} is not a file of the game's own, so the device id lasts for this run", file.string()));
    return;
  }
  const engine::FileContents contents = engine::ReadOwnFileOrWhyNot(file);
  if (contents.error == EACCES || contents.error == EPERM) {
    _log.Write(engine::LogLevel::Warning, fmt::format("{} cannot be read ({}), so the device id lasts for this run",
                                                      file.string(), std::generic_category().message(contents.error)));
    return;
  }
  const std::string kept = contents.bytes.value_or("");
  if (kept.size() == _deviceId.size() && kept.find_first_not_of("0123456789abcdef-") == kept.npos) {
    _deviceId = kept;
  } else {
    engine::ReplaceFileDurably(file, _deviceId);
  }
}

// The player was told before play that nothing would be kept, and chose to play: a folder that becomes writable
// later, or a second copy that plays unsaved beside this one, must not have it kept after all.
void PlayerFiles::KeepOnlyInMemory() { _store = std::make_unique<engine::KeyValueStore>(_store->values()); }

}  // namespace platform
