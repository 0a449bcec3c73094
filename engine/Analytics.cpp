/*
 * Writes each event as a UTC-stamped line at the end of a local log, opening and closing the file
 * every time.
 */
#include "engine/Analytics.h"

#include <ctime>
#include <fstream>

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

void DesktopAnalytics::CustomEvent(std::string_view name) {
  std::string line = UtcNow() + '\t';
  // One event, one line, whatever the name holds.
  for (char c : name) line.push_back(c == '\n' || c == '\r' ? ' ' : c);
  line.push_back('\n');
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << line;
  out.flush();
  // Tested after the flush, so that errors held back by buffering show up. A failed write loses
  // the event, and only the first failure of this object is logged.
  if (!out && !reportedFailure_) {
    reportedFailure_ = true;
    Log::Line("cannot write the analytics log " + file_.filename().string());
  }
}

}  // namespace engine
