#include "engine/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

std::string Mode(mode_t mode) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04o", static_cast<unsigned>(mode & 07777));
  return buf;
}

// What an entry is, when it is not a regular file.
std::string KindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a link";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

void CheckName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) {
    throw std::invalid_argument("not a file name in the data folder: " + std::string(name));
  }
}

}  // namespace

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.Release();
  }
  return *this;
}

int FileHandle::Release() { return std::exchange(fd_, -1); }

int FileHandle::Close() {
  if (fd_ < 0) return 0;
  const int rc = ::close(std::exchange(fd_, -1));
  return rc == 0 ? 0 : errno;
}

bool FileFailure::Missing() const { return error == ENOENT; }

bool FileFailure::Denied() const { return error == EACCES || error == EPERM; }

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
  fd_ = FileHandle(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd_) {
    throw DataFolderError("cannot open the data folder " + path_.string() + ": " + std::strerror(errno));
  }
  struct stat st {};
  if (::fstat(fd(), &st) != 0) {
    throw DataFolderError("cannot look at the data folder " + path_.string() + ": " + std::strerror(errno));
  }
  // The save is the player's career: a folder someone else owns or may write
  // in lets them read, replace or delete it.
  if (st.st_uid != ::geteuid()) {
    throw DataFolderError("the data folder " + path_.string() + " belongs to another user (uid " +
                          std::to_string(st.st_uid) + "); the game keeps its files only in a folder of your own");
  }
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    throw DataFolderError("other users may write in the data folder " + path_.string() + " (mode " +
                          Mode(st.st_mode) + "); make it yours alone with: chmod go-w " + path_.string());
  }
}

FileHandle DataFolder::Open(std::string_view name, int flags, FileFailure& failure) const {
  CheckName(name);
  const std::string file(name);
  // Not blocking: opening a pipe waits for its other end, for ever.
  FileHandle handle(::openat(fd(), file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
  struct stat st {};
  if (!handle) {
    const int err = errno;
    failure = {err, std::strerror(err)};
    // A link (ELOOP), a folder opened to write (EISDIR), a pipe with no
    // reader (ENXIO): say what stands there rather than the call's error.
    const bool plain = err == ENOENT || err == EACCES || err == EPERM || err == EEXIST;
    if (!plain && ::fstatat(fd(), file.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode)) {
      failure = {0, KindOf(st.st_mode)};
    }
    return {};
  }
  if (::fstat(handle.fd(), &st) != 0) {
    failure = {errno, std::strerror(errno)};
    return {};
  }
  if (!S_ISREG(st.st_mode)) {
    failure = {0, KindOf(st.st_mode)};
    return {};
  }
  const int status = ::fcntl(handle.fd(), F_GETFL);
  if (status >= 0) ::fcntl(handle.fd(), F_SETFL, status & ~O_NONBLOCK);
  return handle;
}

bool DataFolder::MoveAside(std::string_view name, std::string_view suffix, std::string& aside, int& err) const {
  CheckName(name);
  const std::string from(name);
  for (int n = 0;; ++n) {
    aside = from;
    aside += suffix;
    if (n > 0) aside += "." + std::to_string(n);
    if (::renameat2(fd(), from.c_str(), fd(), aside.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) break;
    // A file system that cannot refuse to replace: look first.
    struct stat st {};
    if (::fstatat(fd(), aside.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) continue;
    if (::renameat(fd(), from.c_str(), fd(), aside.c_str()) == 0) return true;
    break;
  }
  err = errno;
  return false;
}

void DataFolder::Sync() const {
  // Some file systems cannot sync a folder; what was done stands either way.
  ::fsync(fd());
}

ReadResult ReadAtMost(const FileHandle& file, std::size_t limit, std::string& text, int& err) {
  text.clear();
  struct stat st {};
  if (::fstat(file.fd(), &st) != 0) {
    err = errno;
    return ReadResult::Failed;
  }
  if (st.st_size < 0 || static_cast<std::size_t>(st.st_size) > limit) return ReadResult::TooLarge;
  text.reserve(static_cast<std::size_t>(st.st_size));
  // The file may grow while it is read: never more than one byte past the limit.
  char buf[64 * 1024];
  while (true) {
    const std::size_t room = limit + 1 - text.size();
    const ssize_t n = ::read(file.fd(), buf, room < sizeof buf ? room : sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return ReadResult::Failed;
    }
    if (n == 0) return ReadResult::Read;
    text.append(buf, static_cast<std::size_t>(n));
    if (text.size() > limit) {
      text.clear();
      return ReadResult::TooLarge;
    }
  }
}

bool WriteAll(const FileHandle& file, std::string_view text, int& err) {
  while (!text.empty()) {
    const ssize_t n = ::write(file.fd(), text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

DataFolderLock::DataFolderLock(const DataFolder& folder) {
  FileFailure failure;
  file_ = folder.Open(kFileName, O_RDWR | O_CREAT, failure);
  if (!file_) {
    throw DataFolderError("cannot open the lock file " + std::string(kFileName) + " in the data folder " +
                          folder.path().string() + ": " + (failure.NotAFile() ? "it is " : "") + failure.what);
  }
  // The lock belongs to this open file: it goes when the game ends, however
  // it ends, and no program the game starts inherits it.
  while (::flock(file_.fd(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) {
      throw AlreadyRunningError("the game is already running: another copy uses the data folder " +
                                folder.path().string());
    }
    Log::Line("the data folder " + folder.path().string() + " cannot be locked (" + std::strerror(errno) +
              "): if two copies of the game run at once, each saves over the other");
    return;
  }
}

}  // namespace engine
