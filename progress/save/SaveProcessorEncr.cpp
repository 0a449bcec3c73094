/*
 * Turns the saved records' text into an enciphered file and back, and decides what happens to a
 * file it cannot use. Reading records its verdict in two flags that writing obeys: a damaged file
 * is moved aside before the first new write, while one the user may not read blocks writing for
 * the whole run. Loading therefore has to come before the first save, since only a read sets those
 * flags. Both paths do nothing without a key and share one lazily opened data folder.
 */
#include "progress/save/SaveProcessorEncr.h"

#include <fcntl.h>

#include <cstring>

#include "engine/Log.h"
#include "engine/SafeFileWriter.h"

SaveProcessorEncr::SaveProcessorEncr(engine::IDevice& device)
    : SaveProcessorEncr(device.PersistentDataPath().string(), device.DeviceUniqueIdentifier()) {}

SaveProcessorEncr::SaveProcessorEncr(const std::string& folder, const std::string& identifier)
    : dataPath(folder + PATH_DATA), encryption(identifier), folderPath_(folder) {
  if (!IsOn()) engine::Log::Line("the device identifier is too short to make a save key: saving is off for this run");
}

const engine::DataFolder* SaveProcessorEncr::Folder(std::string& error) {
  // A failed opening leaves `folder_` null, so the next call tries again; `error` is filled only
  // then.
  if (!folder_) {
    try {
      folder_ = std::make_unique<engine::DataFolder>(folderPath_);
    } catch (const engine::DataFolderError& e) {
      error = e.what();
    }
  }
  return folder_.get();
}

// `why` continues the words "the save file" in the log, so it starts with a verb: "is larger than
// 16 MB, ...".
void SaveProcessorEncr::MarkUnreadable(std::string why) {
  unreadable_ = true;
  unreadableWhy_ = std::move(why);
}

void SaveProcessorEncr::SaveWith(const std::function<std::string()>& makeText) noexcept {
  if (!IsOn() || leftAlone_) return;
  // An exception leaving a noexcept function would end the program, so `makeText` and the
  // enciphering run inside the try.
  try {
    std::string error;
    const engine::DataFolder* folder = Folder(error);
    if (!folder) {
      LogFailure("the game was not saved: " + error);
      return;
    }
    // Must precede the write, which uses the same file name. On failure the save is given up
    // before any text is built.
    if (unreadable_ && !MoveUnreadableAside(*folder)) return;
    if (!engine::SafeFileWriter::Write(*folder, std::string(kFileName), encryption.EncryptData(makeText()) + '\n',
                                       error)) {
      LogFailure("the game was not saved: " + error);
    }
  } catch (const std::exception& e) {
    LogFailure(std::string("the game was not saved: ") + e.what());
  } catch (...) {
    LogFailure("the game was not saved");
  }
}

void SaveProcessorEncr::LogFailure(const std::string& line) {
  // What stops one save usually stops them all: one line says so, not one
  // for every turn.
  if (failureLogged_) return;
  failureLogged_ = true;
  engine::Log::Line(line + "; any earlier save is left as it was, and saves that fail later in this run are not logged");
}

std::optional<std::string> SaveProcessorEncr::ReadText() {
  if (!IsOn()) return std::nullopt;
  // A folder that cannot be used is said by the first save.
  std::string error;
  const engine::DataFolder* folder = Folder(error);
  if (!folder) return std::nullopt;
  engine::FileFailure failure;
  const engine::FileHandle file = folder->Open(kFileName, O_RDONLY, failure);
  if (!file) {
    // No flag is set for a missing file, so the first save simply creates it.
    if (failure.Missing()) return std::nullopt;
    if (failure.Denied()) {
      // Not damaged, and not the game's to move: most likely the player's
      // own file under another user's rights. Replacing it would lose it.
      leftAlone_ = true;
      engine::Log::Line("the save file " + std::string(kFileName) + " cannot be read (" + failure.what +
                        "); it is left as it is, and nothing is saved over it in this run");
      return std::nullopt;
    }
    MarkUnreadable(failure.NotAFile() ? "is " + failure.what + ", not a regular file" : "could not be read (" + failure.what + ")");
    return std::nullopt;
  }
  std::string text;
  int err = 0;
  switch (engine::ReadAtMost(file, kMaxFileSize, text, err)) {
    case engine::ReadResult::TooLarge:
      // The shift turns bytes into megabytes: 16 * 1024 * 1024 >> 20 is 16.
      MarkUnreadable("is larger than " + std::to_string(kMaxFileSize >> 20) + " MB, far more than any save");
      return std::nullopt;
    case engine::ReadResult::Failed:
      MarkUnreadable(std::string("could not be read (") + std::strerror(err) + ")");
      return std::nullopt;
    case engine::ReadResult::Read: break;
  }
  std::optional<std::string> plain = encryption.DecryptData(text);
  if (!plain) MarkUnreadable("could not be read");
  return plain;
}

bool SaveProcessorEncr::MoveUnreadableAside(const engine::DataFolder& folder) {
  // An earlier unreadable file keeps its name: the new one takes the next number.
  std::string aside;
  int err = 0;
  if (!folder.MoveAside(kFileName, kUnreadableSuffix, aside, err)) {
    // The file has gone since it was read: nothing is left to keep, so the save goes ahead.
    if (err == ENOENT) {
      unreadable_ = false;
      return true;
    }
    LogFailure("the save file could not be read nor moved aside (" + std::string(std::strerror(err)) +
               "); the game is not saved over it");
    // The flag stays set, so the next save tries the move again.
    return false;
  }
  // Cleared so that the next save does not move the newly written file aside as well.
  unreadable_ = false;
  folder.Sync();
  engine::Log::Line("the save file " + unreadableWhy_ + "; it was kept as " + aside + " and a new save begins");
  return true;
}
