// The save file: the XML of the saved records, enciphered for this device, in
// Base64 on one line, at the data folder + "/save.xml".
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DataFolder.h"
#include "engine/Device.h"
#include "progress/save/EncryptionProcessor.h"
#include "progress/save/XmlMapping.h"

class SaveProcessorEncr {
 public:
  static inline const std::string PATH_DATA = "/save.xml";
  static constexpr std::string_view kFileName = "save.xml";
  // What an unreadable save is renamed to before a new one takes its place.
  static inline const std::string kUnreadableSuffix = ".unreadable";
  // A real save is some tens of kilobytes; a larger file is not one, and is
  // not read.
  static constexpr std::size_t kMaxFileSize = 16 * 1024 * 1024;

  explicit SaveProcessorEncr(engine::IDevice& device);

  // Saving and loading work in this run (the device gave a key).
  bool IsOn() const { return encryption.HasKey(); }

  // Writes the file; never throws. An error goes to the log, the first of
  // the run only, and the previous file stays as it was. Nothing is written
  // in a run that found a save it may not read.
  template <XmlMapping::Record Root>
  void Save(const Root& state) {
    SaveWith([&state] { return XmlMapping::Write(state); });
  }

  // The records read from the file; none when there is no file or it cannot
  // be read. Never throws. A file that is not a save (damaged, too large,
  // not a regular file) is kept aside before the next write; one the user
  // may not read is left where it is, and the log says so.
  template <XmlMapping::Record Root>
  std::optional<Root> GetSave() {
    std::optional<Root> state;
    try {
      if (std::optional<std::string> text = ReadText()) {
        state = XmlMapping::Read<Root>(*text);
        if (!state) MarkUnreadable("could not be read");
      }
    } catch (...) {
      MarkUnreadable("could not be read");
      state.reset();
    }
    return state;
  }

  const std::string dataPath;

 private:
  // The data folder is asked for once: finding it may be said in the log.
  SaveProcessorEncr(const std::string& folder, const std::string& identifier);
  void SaveWith(const std::function<std::string()>& makeText) noexcept;
  // The plain text of the file; none when it is missing (or saving is off)
  // and, when it exists but does not decrypt, none with the file marked.
  std::optional<std::string> ReadText();
  // The data folder, opened at the first use that finds it; none, with the
  // reason, while it cannot be used.
  const engine::DataFolder* Folder(std::string& error);
  void MarkUnreadable(std::string why);
  // Renames an unreadable file out of the way; false when it could not.
  bool MoveUnreadableAside(const engine::DataFolder& folder);
  // The first failed save of the run goes to the log.
  void LogFailure(const std::string& line);

  EncryptionProcessor encryption;
  std::string folderPath_;
  std::unique_ptr<engine::DataFolder> folder_;
  // The file was there but could not be read: it is kept, under another
  // name, before the first new write; `unreadableWhy_` says what was wrong.
  bool unreadable_ = false;
  std::string unreadableWhy_;
  // The user may not read the file: this run writes nothing over it.
  bool leftAlone_ = false;
  bool failureLogged_ = false;
};
