/*
 * Appends each custom event to the log as a time-stamped line. Both a data folder that failed to
 * open and a failed write end in ReportFailure, which logs only the first failure.
 */
#include "engine/Analytics.h"

#include <fcntl.h>

#include <cstring>
#include <ctime>

#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::string UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[32];
  const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return std::string(buf, n);
}

}  // namespace

// A DataFolderError is kept as text, not passed on, and surfaces at the first event.
DesktopAnalytics::DesktopAnalytics(const std::filesystem::path& dataFolder) {
  try {
    folder_ = std::make_unique<DataFolder>(dataFolder);
  } catch (const DataFolderError& e) {
    folderError_ = e.what();
  }
}

// Defined here because unique_ptr needs the complete DataFolder to delete it, and the header only
// declares that class.
DesktopAnalytics::~DesktopAnalytics() = default;

void DesktopAnalytics::ReportFailure(const std::string& why) {
  if (reportedFailure_) return;
  reportedFailure_ = true;
  Log::Line("cannot write the analytics log " + std::string(kFileName) + ": " + why);
}

void DesktopAnalytics::CustomEvent(std::string_view name) {
  if (!folder_) return ReportFailure(folderError_);
  std::string line = UtcNow() + '\t';
  // One event, one line, whatever the name holds.
  for (char c : name) line.push_back(c == '\n' || c == '\r' ? ' ' : c);
  line.push_back('\n');
  FileFailure failure;
  // O_APPEND puts each write at the file's end, so earlier events stay.
  const FileHandle file = folder_->Open(kFileName, O_WRONLY | O_APPEND | O_CREAT, failure);
  if (!file) return ReportFailure(failure.NotAFile() ? "it is " + failure.what + ", not a regular file" : failure.what);
  if (int err = 0; !WriteAll(file, line, err)) ReportFailure(std::strerror(err));
}

}  // namespace engine
