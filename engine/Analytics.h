// The analytics service: named custom events, nothing else. The desktop keeps
// them in a local log in the data folder and sends nothing anywhere.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void CustomEvent(std::string_view name) = 0;
};

class DataFolder;

// Appends one line per event to analytics.log in the data folder: the UTC
// time, a tab, the name. A log that cannot be written (or is not a regular
// file) is said once and the game goes on.
class DesktopAnalytics : public IAnalytics {
 public:
  static constexpr std::string_view kFileName = "analytics.log";

  explicit DesktopAnalytics(const std::filesystem::path& dataFolder);
  ~DesktopAnalytics() override;
  void CustomEvent(std::string_view name) override;

 private:
  void ReportFailure(const std::string& why);

  std::unique_ptr<DataFolder> folder_;
  std::string folderError_;
  bool reportedFailure_ = false;
};

// Keeps the events for tests.
class RecordingAnalytics : public IAnalytics {
 public:
  std::vector<std::string> events;
  void CustomEvent(std::string_view name) override { events.emplace_back(name); }
};

}  // namespace engine
