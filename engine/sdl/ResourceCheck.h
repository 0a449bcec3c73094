// Every picture and sound the game may ask for, read once at start-up on a
// thread of its own while the loading screen waits: a picture that is missing
// or does not rasterise, or a sound that is missing, is no PCM sound or is
// shorter than its header says, is found then, not the first time it is shown
// or played. Nothing read is kept.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace engine::sdl {

class ResourceCheck {
 public:
  // Paths as the game names them, looked up in the Resources folders.
  ResourceCheck(std::vector<std::string> pictures, std::vector<std::string> sounds);
  // Stops at the next file.
  ~ResourceCheck();
  ResourceCheck(const ResourceCheck&) = delete;
  ResourceCheck& operator=(const ResourceCheck&) = delete;

  // The first fault found, one line naming the file; nothing while the check
  // runs and when everything read.
  std::optional<std::string> Fault() const;
  bool Done() const;
  // Returns when the check is done, with its fault if any.
  std::optional<std::string> Wait() const;

 private:
  void Run(std::stop_token stop, const std::vector<std::string>& pictures, const std::vector<std::string>& sounds);
  void Finish(std::optional<std::string> fault);

  mutable std::mutex mutex_;
  mutable std::condition_variable finished_;
  bool done_ = false;
  std::optional<std::string> fault_;
  std::jthread thread_;  // last: it stops before the rest goes
};

}  // namespace engine::sdl
