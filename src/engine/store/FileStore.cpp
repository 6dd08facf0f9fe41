#include "engine/store/FileStore.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/store/Files.h"
#include "engine/store/WriteGuard.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr std::string_view kBackupSuffix = ".bak";

bool IsInt(const Json& value) {
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

std::optional<KeyValueStore::Values> Parse(const std::optional<std::string>& bytes) {
  const Json json = Json::parse(bytes.value_or(""), nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  KeyValueStore::Values values;
  for (const auto& [key, value] : json.items()) {
    if (IsInt(value)) values.emplace(key, value.get<int>());
    if (value.is_string()) values.emplace(key, value.get<std::string>());
  }
  return values;
}

/// What one look at one of the store's names found.
struct Found {
  std::optional<KeyValueStore::Values> values;
  bool isDamaged = false;  ///< something stands there that was read and holds no save, or is no file at all
  std::string keptOut;     ///< why it is left as it stands, and nothing is saved while it is there
};

/// In the player's words, with what to do about it.
std::string WhyKeptOut(const fs::path& file, int error) {
  if (IsLink(file)) {
    return fmt::format(
        "{} is a symbolic link. The game plays from what it leads to, but never writes through a link "
        "nor replaces one: to play on saved, put the file itself in its place and start the game again",
        file.string());
  }
  if (const auto owner = OtherOwnerOf(file)) {
    return fmt::format(
        "{} belongs to {}, and you have no right to read it. To play on from it, make it yours again "
        "(for instance with sudo chown) and start the game again",
        file.string(), *owner);
  }
  return fmt::format(
      "{} cannot be read ({}). To play on from it, allow yourself to read it (chmod u+r) and start "
      "the game again",
      file.string(), std::generic_category().message(error));
}

// A file that cannot be read for want of a right may be the player's best save, as one that a launch through sudo
// left: setting it aside, or saving over it, would lose it for good. A link is read, since reading harms nothing.
Found Look(const fs::path& file) {
  const FileContents contents = ReadOwnFileOrWhyNot(file);
  if (contents.bytes) {
    auto values = Parse(contents.bytes);
    return {.values = std::move(values), .isDamaged = !values};
  }
  if (contents.error == ELOOP && IsLink(file)) {
    return {.values = Parse(ReadThroughLink(file)), .keptOut = WhyKeptOut(file, contents.error)};
  }
  if (contents.error == EACCES || contents.error == EPERM) return {.keptOut = WhyKeptOut(file, contents.error)};
  return {.isDamaged = IsTaken(file)};
}

std::string ToText(const KeyValueStore::Values& values) {
  Json json = Json::object();
  for (const auto& [key, value] : values) json[key] = std::visit([](const auto& held) { return Json(held); }, value);
  return json.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

/// The backup is a second name of the file that is about to be replaced, made under a fresh name and renamed over the
/// old backup before the fresh file takes the save's place: so neither name ever stands empty, the old backup stays
/// until the new one is whole, and a kill in between leaves the two names on one good file. A file system without
/// links (FAT, some network ones) gets a whole copy instead, put in place the same way.
void KeepAsBackup(const fs::path& file, const fs::path& backup) {
  if (AreOneFile(file, backup)) return;  // as a flush that a kill cut short left them
  fs::path fresh;
  try {
    fresh = LinkFreshNameBeside(backup, file);
  } catch (const std::system_error&) {
    const std::optional<std::string> previous = ReadOwnFile(file);
    if (!previous) throw;
    ReplaceFileDurably(backup, *previous);
    return;
  }
  std::error_code renaming;
  fs::rename(fresh, backup, renaming);
  if (!renaming) return;
  std::error_code ignored;
  fs::remove(fresh, ignored);
  throw std::system_error(renaming, backup);
}

}  // namespace

/// A look at a file that opens nothing: a save is never opened only to be read while the game writes.
std::optional<FileStore::Seen> FileStore::LookAt(const fs::path& file) {
  struct stat status {};
  if (lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return Seen{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

FileStore::FileStore(const fs::path& file, LogSink& log) : FileStore(file, log, Load(file)) {}

FileStore::FileStore(fs::path file, LogSink& log, Contents contents)
    : KeyValueStore(std::move(contents.values)),
      _file(std::move(file)),
      _log(log),
      _unreadable(std::move(contents.unreadable)),
      _left(ReadOwnFile(_file)),
      _seen(LookAt(_file)) {
  for (const fs::path& unreadable : _unreadable) {
    std::string_view outcome = "The game starts anew.";
    if (unreadable == _file) outcome = "Its backup is used, if there is one.";
    if (contents.isSaveRead) outcome = "It is set aside, so that the backup can be kept.";
    if (!contents.keptOut.empty()) outcome = "It is left as it is, as nothing is saved.";
    _log.Write(LogLevel::Error, fmt::format("{} cannot be read. {}", unreadable.string(), outcome));
  }
  NoteKeptOut(contents.keptOut);
}

FileStore::Contents FileStore::Load(const fs::path& file) {
  Contents contents;
  bool isRead = false;
  for (const fs::path& candidate : {file, WithSuffix(file, kBackupSuffix)}) {
    Found found = Look(candidate);
    if (!found.keptOut.empty()) contents.keptOut.push_back(std::move(found.keptOut));
    if (!isRead && found.values) {
      contents.values = std::move(*found.values);
      contents.isSaveRead = candidate == file;
      isRead = true;
    } else if (found.isDamaged && (!isRead || IsTakenByOther(candidate, Opening::Read))) {
      // Once the save is read, a damaged backup is simply replaced; but no backup can be made while something that
      // is not a file stands at its name.
      contents.unreadable.push_back(candidate);
    }
  }
  return contents;
}

void FileStore::NoteKeptOut(const std::vector<std::string>& keptOut) {
  for (const std::string& why : keptOut) {
    _log.Write(LogLevel::Warning, fmt::format("Nothing is saved in this run: {}", why));
    _whyUnsaved += (_whyUnsaved.empty() ? "" : ".\n") + why;
  }
}

std::string FileStore::Write(const Values& values) {
  if (!_whyUnsaved.empty()) return {};  // the player was told before play, and there is nothing to try again
  if (std::string refusal = WhyNotWriteHere(); !refusal.empty()) return refusal;
  try {
    Replace(values);
    _lastFailure.clear();
    return {};
  } catch (const std::system_error& failure) {
    std::string why = fmt::format("Progress cannot be saved: {}.", failure.code().message());
    // The player hears of each cause once, not after every move.
    const LogLevel level = why == _lastFailure ? LogLevel::Warning : LogLevel::Error;
    _log.Write(level, fmt::format("Progress could not be saved: {}", failure.what()));
    _lastFailure = why;
    return why;
  }
}

// What another copy, or a hand that restored the folder, has put there since this copy last wrote is newer than what
// this copy has. From then on it writes nothing, and lets the folder go to a copy started afresh.
std::string FileStore::WhyNotWriteHere() {
  if (!_refusal.empty()) return _refusal;
  std::string why = _guard ? _guard->Hold() : "";
  if (why.empty()) {
    // Only a save of the game's own counts: something else in the way is set aside, as at launch. The same bytes
    // under another name, as a tool that merges equal files leaves them, hold nothing newer.
    const std::optional<Seen> seen = LookAt(_file);
    if (!seen || seen == _seen) return {};
    const std::optional<std::string> present = ReadOwnFile(_file);
    if (!present || present == _left) return {};
    why = "the save was replaced while the game ran";
  }
  if (_guard) _guard->Release();
  _refusal = fmt::format("Progress is no longer saved: {}.", why);
  _log.Write(LogLevel::Error, fmt::format("{} Nothing more is written to {}.", _refusal, _file.string()));
  return _refusal;
}

// The rename replaces the save in one step, and the folder's sync puts that on the disk before the flush returns.
void FileStore::Replace(const Values& values) {
  std::string text = ToText(values);
  const fs::path written = WriteFreshFileBeside(_file, text);
  try {
    NoteWhatIsInTheWay();
    SetUnreadableFilesAside();
    if (IsTaken(_file)) KeepAsBackup(_file, Backup());
    fs::rename(written, _file);
  } catch (const std::system_error&) {
    std::error_code ignored;
    fs::remove(written, ignored);
    throw;
  }
  _left = std::move(text);
  _seen = LookAt(_file);
  SyncFolderOf(_file);
}

fs::path FileStore::Backup() const { return WithSuffix(_file, kBackupSuffix); }

int FileStore::RemoveLeftovers() const { return RemoveLeftoverFreshFiles(_file) + RemoveLeftoverFreshFiles(Backup()); }

// Something that is not the game's own file may have come to either name since the store was opened. A link is
// left where it stands, as at the launch.
void FileStore::NoteWhatIsInTheWay() {
  for (const fs::path& name : {_file, Backup()}) {
    if (IsLink(name)) {
      throw std::system_error(std::make_error_code(std::errc::too_many_symbolic_link_levels),
                              fmt::format("{} is a symbolic link, which the game never replaces", name.string()));
    }
    if (IsTakenByOther(name, Opening::Read) && std::ranges::find(_unreadable, name) == _unreadable.end()) {
      _unreadable.push_back(name);
    }
  }
}

void FileStore::SetUnreadableFilesAside() {
  for (; !_unreadable.empty(); _unreadable.pop_back()) {
    if (IsTaken(_unreadable.back())) SetAside(_unreadable.back());
  }
}

}  // namespace engine
