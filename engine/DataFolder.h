// The game's data folder and the files in it. The folder is opened once and
// must be the player's own: owned by the user the game runs as, writable by
// nobody else. Every file in it is reached through that open folder, never
// through a link, and only when it is a regular file: a pipe, a device, a
// socket or a folder under a file's name is refused at once, without waiting
// on it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// An open file descriptor, closed when it goes.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(FileHandle&& other) noexcept : fd_(other.Release()) {}
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() { Close(); }

  int fd() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int Release();
  // The error of close(2), 0 when it closed cleanly (or was not open).
  int Close();

 private:
  int fd_ = -1;
};

// Why a file in the folder could not be opened: errno, or an entry that is
// not a regular file (then `error` is 0 and `what` says what it is).
struct FileFailure {
  int error = 0;
  std::string what;  // "a link", "a pipe", "a folder", ... or strerror's text

  bool Missing() const;
  // The user may not read or write it: nothing the game may fix.
  bool Denied() const;
  bool NotAFile() const { return error == 0 && !what.empty(); }
};

// The folder cannot be used; the text is one line naming it.
class DataFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataFolder {
 public:
  // Opens the folder at `path` (a link to a folder is followed: what is
  // checked is the folder reached). Throws DataFolderError when it cannot be
  // opened, belongs to another user or others may write in it.
  explicit DataFolder(std::filesystem::path path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  int fd() const { return fd_.fd(); }

  // The file `name` (no folders in it) opened with `flags`: O_RDONLY,
  // O_WRONLY | O_APPEND | O_CREAT, ... A file it creates is the user's alone
  // (0600). Empty, with `failure` filled, when it cannot be opened or is not
  // a regular file.
  FileHandle Open(std::string_view name, int flags, FileFailure& failure) const;
  // Renames `name` to the first free name of `name` + `suffix`, then + ".1",
  // ".2", ...; never over anything that is there. The new name in `aside`.
  bool MoveAside(std::string_view name, std::string_view suffix, std::string& aside, int& err) const;
  // Makes the folder's own changes (a rename, a new file) durable.
  void Sync() const;

 private:
  std::filesystem::path path_;
  FileHandle fd_;
};

// How a whole file was read.
enum class ReadResult { Read, TooLarge, Failed };

// Reads the open file to its end into `text`, unless it holds more than
// `limit` bytes: then nothing beyond the limit is read. `err` is errno when
// it fails.
ReadResult ReadAtMost(const FileHandle& file, std::size_t limit, std::string& text, int& err);

// Writes all of `text`, retrying short writes; false with errno in `err`.
bool WriteAll(const FileHandle& file, std::string_view text, int& err);

// Another copy of the game runs on the same data folder.
class AlreadyRunningError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One copy of the game at a time uses a data folder: this holds the lock on
// the folder's lock file for as long as it lives. Where the file system
// cannot lock at all, it says so in the log and lets the game go on.
class DataFolderLock {
 public:
  static constexpr std::string_view kFileName = "orvanta.lock";

  // Throws AlreadyRunningError when another copy holds the lock, and
  // DataFolderError when the lock file cannot be opened or is not a file.
  explicit DataFolderLock(const DataFolder& folder);

 private:
  FileHandle file_;
};

}  // namespace engine
