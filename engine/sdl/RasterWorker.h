// Rasterises pictures on a thread of its own, so that start-up's waits hide
// the work: reading and rasterising an SVG needs no renderer, and only the
// textures are made on the drawing thread (SdlRenderer::PrepareInBackground).
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "engine/Sprite.h"
#include "engine/sdl/SvgRaster.h"

namespace engine::sdl {

class RasterWorker {
 public:
  struct Job {
    SpriteId sprite = 0;
    int width = 0, height = 0;
    std::filesystem::path file;
    bool fitted = false;  // fitted inside the size, its shape kept; else stretched to it
  };
  struct Result {
    Job job;
    RgbaImage image;
    std::string error;  // why it could not be rasterised; empty when it was
  };

  RasterWorker();
  // Drops the jobs not begun and waits for the one under way.
  ~RasterWorker();
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  void Push(Job job);
  // What has been rasterised since the last call, in the order pushed.
  std::vector<Result> Take();
  // Returns when every job pushed has been done.
  void Wait();

 private:
  void Work(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  std::vector<Result> done_;
  bool busy_ = false;
  std::jthread thread_;  // last: it stops before the queues go
};

}  // namespace engine::sdl
