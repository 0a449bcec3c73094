/*
 * Runs a queue of SVG jobs on one thread and collects their results. Push, Take and Wait share the
 * queues and busy_ with Work under mutex_, which Work gives up while it rasterises, so callers are
 * not held up by a slow picture. A failed job still yields a Result, with its error set.
 */
#include "engine/sdl/RasterWorker.h"

#include <exception>
#include <utility>

namespace engine::sdl {

RasterWorker::RasterWorker() : thread_([this](std::stop_token stop) { Work(stop); }) {}

RasterWorker::~RasterWorker() {
  thread_.request_stop();
  wake_.notify_all();
}

void RasterWorker::Push(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

std::vector<RasterWorker::Result> RasterWorker::Take() {
  std::lock_guard lock(mutex_);
  return std::exchange(done_, {});
}

void RasterWorker::Wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void RasterWorker::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
    Result result{std::move(jobs_.front()), {}, {}};
    jobs_.pop_front();
    // The job has left the queue but is not done; without this flag Wait would see an empty queue
    // and return too early.
    busy_ = true;
    lock.unlock();
    const Job& j = result.job;
    try {
      result.image = j.fitted ? RasterizeSvg(j.file, j.width, j.height) : RasterizeSvgFilled(j.file, j.width, j.height);
    } catch (const std::exception& e) {
      result.error = e.what();
    }
    lock.lock();
    // Stored under the same lock that clears busy_, so once Wait returns, Take finds this result.
    done_.push_back(std::move(result));
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
  // Stopped: whoever waits is not left waiting.
  jobs_.clear();
  idle_.notify_all();
}

}  // namespace engine::sdl
