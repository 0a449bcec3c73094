// Replaces a file's whole content so that whoever reads it, even after a
// crash or a power cut, finds either the old file or the new one, never a
// truncated mix: the text goes to a temporary file beside it, is synced to
// the disk, and only then takes the old file's name.
#pragma once

#include <string>
#include <string_view>

#include "engine/DataFolder.h"

namespace engine {

class SafeFileWriter {
 public:
  // A temporary file's name: the target's, this, a dot and six random
  // letters or digits. Each writer makes its own, and only where nothing is.
  static constexpr std::string_view kTemporarySuffix = ".tmp";

  // Makes the temporary file for one write of `name` in `folder`.
  SafeFileWriter(const DataFolder& folder, std::string name);
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;
  // A temporary file that was not committed is removed.
  ~SafeFileWriter();

  // True when `name` now holds `content`. Otherwise `error` says which step
  // failed and the old file, if any, is untouched. Once per writer.
  bool Commit(std::string_view content, std::string& error);
  const std::string& temporaryName() const { return temporary_; }

  // The whole write in one call.
  static bool Write(const DataFolder& folder, std::string name, std::string_view content, std::string& error);

  // Removes the temporary files of `name` that earlier runs left in `folder`
  // (a crash or a power cut in the middle of a save): regular files only.
  // Only the copy of the game that holds the folder's lock may call it, or it
  // would take another writer's file from under it.
  static void RemoveLeftovers(const DataFolder& folder, std::string_view name);

 private:
  const DataFolder& folder_;
  std::string name_;
  std::string temporary_;
  FileHandle file_;
  std::string openError_;
};

}  // namespace engine
