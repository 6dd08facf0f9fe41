#include "engine/store/FileStore.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/store/Files.h"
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

std::optional<KeyValueStore::Values> Read(const fs::path& file) {
  const Json json = Json::parse(ReadFile(file).value_or(""), nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  KeyValueStore::Values values;
  for (const auto& [key, value] : json.items()) {
    if (IsInt(value)) values.emplace(key, value.get<int>());
    if (value.is_string()) values.emplace(key, value.get<std::string>());
  }
  return values;
}

std::string ToText(const KeyValueStore::Values& values) {
  Json json = Json::object();
  for (const auto& [key, value] : values) json[key] = std::visit([](const auto& held) { return Json(held); }, value);
  return json.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

/// NAME.bad, or NAME.bad.2 and so on when that is taken.
fs::path FreeBadName(const fs::path& file) {
  fs::path name = WithSuffix(file, ".bad");
  for (int number = 2; fs::exists(name); ++number) name = WithSuffix(file, fmt::format(".bad.{}", number));
  return name;
}

}  // namespace

FileStore::FileStore(const fs::path& file, LogSink& log) : FileStore(file, log, Load(file)) {}

FileStore::FileStore(fs::path file, LogSink& log, Contents contents)
    : KeyValueStore(std::move(contents.values)),
      _file(std::move(file)),
      _log(log),
      _isUnreadable(contents.isUnreadable) {
  if (!_isUnreadable) return;
  _log.Write(LogLevel::Error, fmt::format("{} cannot be read. Its backup is used, if there is one.", _file.string()));
}

FileStore::Contents FileStore::Load(const fs::path& file) {
  if (auto values = Read(file)) return {std::move(*values)};
  std::error_code ignored;
  return {Read(WithSuffix(file, kBackupSuffix)).value_or(Values()), fs::exists(file, ignored)};
}

bool FileStore::Write(const Values& values) {
  try {
    Replace(values);
    _lastWriteFailed = false;
  } catch (const std::system_error& failure) {
    // The player hears of it once, not after every move.
    const LogLevel level = std::exchange(_lastWriteFailed, true) ? LogLevel::Warning : LogLevel::Error;
    _log.Write(level, fmt::format("Progress could not be saved: {}", failure.what()));
  }
  return !_lastWriteFailed;
}

void FileStore::Replace(const Values& values) {
  const fs::path temporary = WithSuffix(_file, ".tmp");
  WriteFileDurably(temporary, ToText(values));
  RetirePresentFile();
  fs::rename(temporary, _file);
}

void FileStore::RetirePresentFile() {
  if (fs::exists(_file)) fs::rename(_file, _isUnreadable ? FreeBadName(_file) : WithSuffix(_file, kBackupSuffix));
  _isUnreadable = false;
}

}  // namespace engine
