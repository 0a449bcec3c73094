// The save file: the XML of the saved records, enciphered for this device, in
// Base64 on one line, at the data folder + "/save.xml".
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Device.h"
#include "progress/save/EncryptionProcessor.h"
#include "progress/save/XmlMapping.h"

class SaveProcessorEncr {
 public:
  static inline const std::string PATH_DATA = "/save.xml";
  // What an unreadable save is renamed to before a new one takes its place.
  static inline const std::string kUnreadableSuffix = ".unreadable";

  explicit SaveProcessorEncr(engine::IDevice& device);

  // Saving and loading work in this run (the device gave a key).
  bool IsOn() const { return encryption.HasKey(); }

  // Writes the file; never throws. An error goes to the log, the first of
  // the run only, and the previous file stays as it was.
  template <XmlMapping::Record Root>
  void Save(const Root& state) {
    SaveWith([&state] { return XmlMapping::Write(state); });
  }

  // The records read from the file; none when there is no file or it cannot
  // be read. Never throws.
  template <XmlMapping::Record Root>
  std::optional<Root> GetSave() {
    std::optional<Root> state;
    try {
      if (std::optional<std::string> text = ReadText()) {
        state = XmlMapping::Read<Root>(*text);
        if (!state) unreadable_ = true;
      }
    } catch (...) {
      unreadable_ = true;
      state.reset();
    }
    return state;
  }

  const std::string dataPath;

 private:
  void SaveWith(const std::function<std::string()>& makeText) noexcept;
  // The plain text of the file; none when it is missing (or saving is off)
  // and, when it exists but does not decrypt, none with the file marked.
  std::optional<std::string> ReadText();
  // Renames an unreadable file out of the way; false when it could not.
  bool MoveUnreadableAside();
  // The first failed save of the run goes to the log.
  void LogFailure(const std::string& line);

  EncryptionProcessor encryption;
  // The file was there but could not be read: it is kept, under another
  // name, before the first new write.
  bool unreadable_ = false;
  bool failureLogged_ = false;
};
