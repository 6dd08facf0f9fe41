#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace engine {

class LogSink;
class WriteGuard;

/// Keeps the values in one flat JSON file. At every instant its name holds a complete save, the last flush or the one
/// before it, and once a flush has returned, neither a kill nor a power cut undoes it. The previous good file is kept
/// as NAME.bak and is read when the file itself is missing or damaged. Opening changes nothing on the disk: either
/// file, when it was read and found damaged, gets the suffix .bad by the first write. Nothing else at either name that
/// is not the game's own file (see `OpenOwnFile`), then or later, is read; a folder or a pipe counts as damaged, and a
/// link or a file that may not be read as `whyUnsaved` tells. Either file may have names elsewhere too: it is read all
/// the same, and replaced by a rename, which leaves those names as they are.
class FileStore final : public KeyValueStore {
 public:
  FileStore(const std::filesystem::path& file, LogSink& log);

  /// Why nothing is saved in this run, in the player's words, one line for each file; empty when flushes write. A
  /// file that cannot be read for want of a right, or a symbolic link, at either name is left as it stands: the link
  /// is read, the other is not, and nothing is written while either is there.
  const std::string& whyUnsaved() const { return _whyUnsaved; }

  /// Removes what flushes that a kill cut short left beside either file, and gives how many went. Only for a copy of
  /// the game that has the folder to itself: another's flush may be under way.
  int RemoveLeftovers() const;

  /// Has the guard asked before each write, which it must outlive.
  void GuardWith(WriteGuard& guard) { _guard = &guard; }

 private:
  using Paths = std::vector<std::filesystem::path>;

  /// Which file stood at a name, and as it was then.
  struct Seen {
    std::uintmax_t device, inode;
    std::intmax_t size, seconds, nanoseconds;

    bool operator==(const Seen&) const = default;
  };

  struct Contents {
    Values values;
    Paths unreadable;
    std::vector<std::string> keptOut;
    bool isSaveRead = false;
  };

  FileStore(std::filesystem::path file, LogSink& log, Contents contents);

  static Contents Load(const std::filesystem::path& file);
  static std::optional<Seen> LookAt(const std::filesystem::path& file);

  std::string Write(const Values& values) override;
  std::string WhyNotWriteHere();
  void Replace(const Values& values);
  std::filesystem::path Backup() const;
  void NoteWhatIsInTheWay();
  void SetUnreadableFilesAside();
  void NoteKeptOut(const std::vector<std::string>& keptOut);

  std::filesystem::path _file;
  LogSink& _log;
  Paths _unreadable;
  std::string _whyUnsaved;
  std::string _lastFailure;
  WriteGuard* _guard = nullptr;
  /// What this copy last read or wrote at the file's name, where that was a file of the game's own.
  std::optional<std::string> _left;
  std::optional<Seen> _seen;
  /// Why this copy writes nothing more, once that is so.
  std::string _refusal;
};

}  // namespace engine
