/*
 * Sends each line to one process-wide, replaceable sink; an empty replacement falls back to
 * stderr, so a log line still has somewhere to go.
 */
#include "engine/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

void WriteToStderr(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
}

Log::Sink& CurrentSink() {
  static Log::Sink sink = WriteToStderr;
  return sink;
}

}  // namespace

void Log::Line(std::string_view text) {
  if (auto& sink = CurrentSink()) sink(text);
}

Log::Sink Log::SetSink(Sink sink) {
  return std::exchange(CurrentSink(), sink ? std::move(sink) : Sink(WriteToStderr));
}

}  // namespace engine
