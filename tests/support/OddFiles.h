#pragma once

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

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

/// Runs `action` on a thread of its own on which the kernel refuses those system calls with `error`, and gives whether
/// it could be run so: a kernel without seccomp cannot.
inline bool RunRefusing(const std::vector<int>& calls, int error, const std::function<void()>& action) {
  bool isRun = false;
  std::thread([&] {
    // Each call's test jumps over the tests after it, and over the allowing return, to the refusal.
    std::vector<sock_filter> refusal{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (std::size_t at = 0; at < calls.size(); ++at) {
      const auto skipped = static_cast<unsigned char>(calls.size() - at);
      refusal.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(calls[at]), skipped, 0));
    }
    refusal.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    refusal.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<unsigned>(error)));
    const sock_fprog program{.len = static_cast<unsigned short>(refusal.size()), .filter = refusal.data()};
    // Both hold for this thread alone, and end with it.
    isRun = prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
    if (isRun) action();
  }).join();
  return isRun;
}

/// As on a FAT stick, every hard link is refused.
inline bool RunWithoutLinks(const std::function<void()>& action) {
  return RunRefusing(
      {
#ifdef __NR_link
          __NR_link,
#endif
          __NR_linkat},
      EPERM, action);
}

/// Every file is refused to be opened for want of a right, as a file of another user's is.
inline bool RunWithoutTheRightToOpen(const std::function<void()>& action) {
  return RunRefusing(
      {
#ifdef __NR_open
          __NR_open,
#endif
          __NR_openat, __NR_openat2},
      EACCES, action);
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
