/*
 * Writes new content under a temporary name in the target's own folder, then renames it over the
 * target. The constructor opens the temporary and keeps a failure as text, which Commit later
 * hands to the caller. Commit runs write, sync, close and rename in that order, and the first
 * failure skips the rename. A handle still open at destruction means nothing was committed, so the
 * temporary goes. The leftover sweep recognises names by the same suffix, length and letters that
 * the constructor uses.
 */
#include "engine/SafeFileWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLength = 6;

std::string Failure(const char* step, const std::string& file, int err) {
  return std::string(step) + " " + file + ": " + std::strerror(err);
}

std::string RandomLetters() {
  unsigned char bytes[kRandomLength];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    // getrandom may deliver fewer bytes than asked, or fail when interrupted, so only positive
    // counts advance and the loop asks for the rest.
    const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n > 0) got += static_cast<std::size_t>(n);
  }
  std::string out;
  // There are 62 letters, so byte 65 picks index 3, 'D'.
  for (unsigned char b : bytes) out.push_back(kLetters[b % kLetters.size()]);
  return out;
}

// "save.xml.tmp.Ab3dE9" for "save.xml", and the plain "save.xml.tmp" that
// earlier versions of the game wrote through.
bool IsTemporaryOf(std::string_view entry, std::string_view name) {
  if (entry.substr(0, name.size()) != name) return false;
  entry.remove_prefix(name.size());
  if (entry.substr(0, SafeFileWriter::kTemporarySuffix.size()) != SafeFileWriter::kTemporarySuffix) return false;
  const std::string_view rest = entry.substr(SafeFileWriter::kTemporarySuffix.size());
  if (rest.empty()) return true;
  // ".Ab3dE9" is seven characters and goes on to the letter check; ".bak" is four and is refused.
  if (rest.size() != kRandomLength + 1 || rest[0] != '.') return false;
  return rest.substr(1).find_first_not_of(kLetters) == std::string_view::npos;
}

}  // namespace

SafeFileWriter::SafeFileWriter(const DataFolder& folder, std::string name) : folder_(folder), name_(std::move(name)) {
  // Private to the user, and only a file this writer makes: a name already
  // taken, by another writer or by anything at all, is passed over.
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = name_;
    temporary_ += kTemporarySuffix;
    temporary_ += '.';
    temporary_ += RandomLetters();
    FileFailure failure;
    // O_EXCL makes the existence check and the creation one step, so two writers cannot both get
    // the same name.
    file_ = folder_.Open(temporary_, O_WRONLY | O_CREAT | O_EXCL, failure);
    if (file_) return;
    // Only a taken name is worth another try; other errors end the search at once.
    if (failure.error == EEXIST) continue;
    openError_ = "cannot create " + temporary_ + ": " + failure.what;
    return;
  }
  openError_ = "cannot create a temporary file for " + name_ + ": every name tried was taken";
}

SafeFileWriter::~SafeFileWriter() {
  if (file_) {
    file_.Close();
    ::unlinkat(folder_.fd(), temporary_.c_str(), 0);
  }
}

bool SafeFileWriter::Commit(std::string_view content, std::string& error) {
  if (!file_) {
    error = openError_.empty() ? "the file " + name_ + " was written already" : openError_;
    return false;
  }
  int err = 0;
  const char* step = nullptr;
  if (!WriteAll(file_, content, err)) {
    step = "cannot write";
  } else if (::fsync(file_.fd()) != 0) {
    err = errno;
    step = "cannot sync";
  }
  // The file is closed even after a failed step, but the earlier failure is the one reported.
  if (const int closed = file_.Close(); closed != 0 && !step) {
    err = closed;
    step = "cannot close";
  }
  if (!step && ::renameat(folder_.fd(), temporary_.c_str(), folder_.fd(), name_.c_str()) != 0) {
    err = errno;
    step = "cannot replace the old file with";
  }
  // The errno value was copied right after the failing call, because unlinkat may overwrite it.
  if (step) {
    ::unlinkat(folder_.fd(), temporary_.c_str(), 0);
    error = Failure(step, temporary_, err);
    return false;
  }
  // Makes the rename itself durable.
  folder_.Sync();
  return true;
}

bool SafeFileWriter::Write(const DataFolder& folder, std::string name, std::string_view content,
                           std::string& error) {
  SafeFileWriter writer(folder, std::move(name));
  return writer.Commit(content, error);
}

void SafeFileWriter::RemoveLeftovers(const DataFolder& folder, std::string_view name) {
  // A descriptor of its own: fdopendir takes it over and closedir closes it, while the folder's
  // must stay open.
  const int fd = ::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryOf(entry->d_name, name)) continue;
    // Only what a writer leaves: a file. Anything else under such a name is
    // not the game's to remove.
    struct stat st {};
    // Without following links, a symbolic link counts as a link, not as the file it points to, and
    // stays.
    if (::fstatat(folder.fd(), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
      ::unlinkat(folder.fd(), entry->d_name, 0);
    }
  }
  ::closedir(dir);
}

}  // namespace engine
