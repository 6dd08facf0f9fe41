#pragma once

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <thread>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>

namespace support {

/// For what this process writes while it lasts, the disk is full: no file grows past `room` bytes.
class FullDisk final {
 public:
  explicit FullDisk(rlim_t room = 0) : _ignored(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_before);
    rlimit full = _before;
    full.rlim_cur = room;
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

/// Runs `action` on a thread of its own on which the kernel refuses every hard link, as a FAT stick does, and gives
/// whether it could be run so: a kernel without seccomp cannot.
inline bool RunWithoutLinks(const std::function<void()>& action) {
  bool isRun = false;
  std::thread([&] {
    sock_filter refusal[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
#ifdef __NR_link
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_link, 2, 0),
#endif
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 1, 0),         BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
    };
    const sock_fprog program{.len = static_cast<unsigned short>(std::size(refusal)), .filter = refusal};
    // Both hold for this thread alone, and end with it.
    isRun = prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
    if (isRun) action();
  }).join();
  return isRun;
}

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
