/*
 * Keeps the game's records in one enciphered file, and does nothing in either direction when the
 * device gave no key. SaveWith enciphers the text and writes it; ReadText brings the plain text
 * back for the header's GetSave. The two are tied by unreadable_: a read that finds the file but
 * cannot use it sets the flag, and the next save renames that file before writing.
 */
#include "progress/save/SaveProcessorEncr.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/SafeFileWriter.h"

namespace fs = std::filesystem;

SaveProcessorEncr::SaveProcessorEncr(engine::IDevice& device)
    : dataPath(device.PersistentDataPath().string() + PATH_DATA), encryption(device.DeviceUniqueIdentifier()) {
  if (!IsOn()) engine::Log::Line("the device identifier is too short to make a save key: saving is off for this run");
}

void SaveProcessorEncr::SaveWith(const std::function<std::string()>& makeText) noexcept {
  if (!IsOn()) return;
  try {
    // The rename has to succeed first, or the write would replace the only copy of the unreadable
    // file. On failure the flag stays set, so a later save tries again.
    if (unreadable_ && !MoveUnreadableAside()) return;
    std::string error;
    if (!engine::SafeFileWriter::Write(dataPath, encryption.EncryptData(makeText()) + '\n', error)) {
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
  std::error_code ec;
  if (!IsOn() || !fs::exists(dataPath, ec)) return std::nullopt;
  std::ifstream in(dataPath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::optional<std::string> plain;
  // A file that did not open leaves plain empty, and so is marked like one that fails to decrypt.
  if (in && !in.bad()) plain = encryption.DecryptData(text.str());
  if (!plain) unreadable_ = true;
  return plain;
}

bool SaveProcessorEncr::MoveUnreadableAside() {
  std::error_code ec;
  if (!fs::exists(dataPath, ec)) {
    unreadable_ = false;
    return true;
  }
  // An earlier unreadable file keeps its name: the new one takes the next number.
  fs::path aside = dataPath + kUnreadableSuffix;
  // With save.xml.unreadable and save.xml.unreadable.1 present, n stops at 2 and the file becomes
  // save.xml.unreadable.2.
  for (int n = 1; fs::exists(aside, ec); ++n) aside = dataPath + kUnreadableSuffix + "." + std::to_string(n);
  fs::rename(dataPath, aside, ec);
  if (ec) {
    LogFailure("the save file could not be read nor moved aside (" + ec.message() + "); the game is not saved over it");
    return false;
  }
  unreadable_ = false;
  engine::Log::Line("the save file could not be read; it was kept as " + aside.filename().string() +
                    " and a new save begins");
  return true;
}
