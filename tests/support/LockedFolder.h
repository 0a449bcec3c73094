// A folder in which nothing can be made, removed or renamed while this lives:
// immutable for root (who ignores permissions), read-only for anyone else.
// `locked()` is false where the system allows neither; tests then skip.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

class LockedFolder {
 public:
  explicit LockedFolder(std::filesystem::path path) : path_(std::move(path)) {
    if (::geteuid() == 0) {
      locked_ = SetImmutable(true);
    } else {
      std::error_code ec;
      std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
                                   ec);
      locked_ = !ec;
    }
  }
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;
  ~LockedFolder() {
    if (!locked_) return;
    if (::geteuid() == 0) {
      SetImmutable(false);
    } else {
      std::error_code ec;
      std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    }
  }

  bool locked() const { return locked_; }

 private:
  bool SetImmutable(bool on) const {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  std::filesystem::path path_;
  bool locked_ = false;
};
