#include "engine/SafeFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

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

}  // namespace

bool SafeFileWriter::Write(const std::filesystem::path& path, std::string_view content, std::string& error) {
  std::filesystem::path temporary = path;
  temporary += kTemporarySuffix;

  // Private to the user; a link planted under the temporary name is refused.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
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
