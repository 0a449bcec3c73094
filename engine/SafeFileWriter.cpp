#include "engine/SafeFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"

namespace engine {
namespace {

std::string Failure(const char* step, const std::filesystem::path& file, int err) {
  return std::string(step) + " " + file.filename().string() + ": " + std::strerror(err);
}

// Writes everything or reports the error; a short write is retried.
bool WriteAll(int fd, std::string_view content, int& err) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // Makes the rename itself durable. Some file systems cannot sync a folder;
  // the new file is in place either way.
  ::fsync(fd);
  ::close(fd);
}

// Renames `entry` to the first free name of `entry` + the aside suffix (then
// ".1", ".2", ...), never over anything that is there.
bool MoveAside(const std::filesystem::path& entry, std::filesystem::path& aside, int& err) {
  for (int n = 0;; ++n) {
    std::string name = entry.filename().string();
    name += SafeFileWriter::kAsideSuffix;
    if (n > 0) {
      name += '.';
      name += std::to_string(n);
    }
    aside = entry.parent_path() / name;
    if (::renameat2(AT_FDCWD, entry.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) break;
    // A file system that cannot refuse to replace: look first.
    struct stat st {};
    if (::lstat(aside.c_str(), &st) == 0) continue;
    if (::rename(entry.c_str(), aside.c_str()) == 0) return true;
    break;
  }
  err = errno;
  return false;
}

// Whatever stands at the temporary name is left from a crash or planted
// there; either way it would stop every save. Links and files are removed
// (a link, never what it points at); an empty folder too. A folder with
// something in it is renamed aside, not emptied: walking a tree someone else
// may still be changing is how a deletion gets steered outside it, and what
// it holds is not ours to destroy.
bool ClearTemporary(const std::filesystem::path& temporary, std::string& error) {
  struct stat st {};
  if (::lstat(temporary.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    error = Failure("cannot look at", temporary, errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    if (::unlink(temporary.c_str()) == 0 || errno == ENOENT) return true;
    error = Failure("cannot remove the stale", temporary, errno);
    return false;
  }
  if (::rmdir(temporary.c_str()) == 0 || errno == ENOENT) return true;
  if (errno != ENOTEMPTY && errno != EEXIST) {
    error = Failure("cannot remove the stale folder", temporary, errno);
    return false;
  }
  std::filesystem::path aside;
  int err = 0;
  if (!MoveAside(temporary, aside, err)) {
    error = Failure("cannot move aside the folder", temporary, err);
    return false;
  }
  Log::Line("a folder stood at the temporary name " + temporary.filename().string() + "; it was kept as " +
            aside.filename().string());
  return true;
}

}  // namespace

bool SafeFileWriter::Write(const std::filesystem::path& path, std::string_view content, std::string& error) {
  std::filesystem::path temporary = path;
  temporary += kTemporarySuffix;

  if (!ClearTemporary(temporary, error)) return false;
  // Private to the user, and only a file this call makes: anything that
  // appeared at the name since it was cleared is refused, a link included.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error = Failure("cannot create", temporary, errno);
    return false;
  }
  int err = 0;
  const char* step = nullptr;
  if (!WriteAll(fd, content, err)) {
    step = "cannot write";
  } else if (::fsync(fd) != 0) {
    err = errno;
    step = "cannot sync";
  }
  if (::close(fd) != 0 && !step) {
    err = errno;
    step = "cannot close";
  }
  if (!step && std::rename(temporary.c_str(), path.c_str()) != 0) {
    err = errno;
    step = "cannot replace the old file with";
  }
  if (step) {
    ::unlink(temporary.c_str());
    error = Failure(step, temporary, err);
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

}  // namespace engine
