// Replaces a file's whole content so that whoever reads it, even after a
// crash or a power cut, finds either the old file or the new one, never a
// truncated mix: the text goes to a temporary file beside it, is synced to
// the disk, and only then takes the old file's name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class SafeFileWriter {
 public:
  // The temporary file's name: the target's with this appended.
  static constexpr std::string_view kTemporarySuffix = ".tmp";
  // A folder found at the temporary name is kept under that name with this
  // appended (then ".1", ".2", ...).
  static constexpr std::string_view kAsideSuffix = ".stale";

  // True when `path` now holds `content`. Otherwise `error` says which step
  // failed and the old file at `path`, if any, is untouched. Whatever stood
  // at the temporary name first is cleared away.
  static bool Write(const std::filesystem::path& path, std::string_view content, std::string& error);
};

}  // namespace engine
