#pragma once

#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <sys/stat.h>

namespace support {

/// For what this process writes while it lasts, the disk is full.
class FullDisk final {
 public:
  FullDisk() : _ignored(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_before);
    rlimit full = _before;
    full.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _ignored);
  }

 private:
  void (*_ignored)(int);
  rlimit _before{};
};

/// What may stand at one of the game's file names, other than a file of its own.
enum class Odd { LinkToAFile, Pipe, Folder, SecondNameOfAFile };

/// Puts it there. A link points at `target`, which is to stay as it is; a second name is a hard link to it.
inline void MakeOdd(Odd odd, const std::filesystem::path& name, const std::filesystem::path& target) {
  switch (odd) {
    case Odd::LinkToAFile: std::filesystem::create_symlink(target, name); break;
    case Odd::Pipe: mkfifo(name.c_str(), 0600); break;
    case Odd::Folder: std::filesystem::create_directory(name); break;
    case Odd::SecondNameOfAFile: std::filesystem::create_hard_link(target, name); break;
  }
}

}  // namespace support
