// One-line log. The game writes save errors and developer aids here; nothing
// secret ever goes through it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
 public:
  using Sink = std::function<void(std::string_view)>;

  static void Line(std::string_view text);
  // Replaces where lines go (stderr by default); returns the previous sink.
  static Sink SetSink(Sink sink);
};

}  // namespace engine
