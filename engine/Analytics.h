// The analytics service: named custom events, nothing else. The desktop keeps
// them in a local log in the data folder and sends nothing anywhere.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void CustomEvent(std::string_view name) = 0;
};

// Appends one line per event to analytics.log: the UTC time, a tab, the name.
class DesktopAnalytics : public IAnalytics {
 public:
  static constexpr std::string_view kFileName = "analytics.log";

  explicit DesktopAnalytics(const std::filesystem::path& dataFolder) : file_(dataFolder / kFileName) {}
  void CustomEvent(std::string_view name) override;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  bool reportedFailure_ = false;
};

// Keeps the events for tests.
class RecordingAnalytics : public IAnalytics {
 public:
  std::vector<std::string> events;
  void CustomEvent(std::string_view name) override { events.emplace_back(name); }
};

}  // namespace engine
