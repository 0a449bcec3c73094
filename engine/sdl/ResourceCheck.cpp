/*
 * Checks lists of sounds and pictures on a thread that starts with the object, and stops at the
 * first fault. Run passes its outcome to Finish on each of its ways out, which sets done_ and
 * wakes the waiters. Fault, Done and Wait read that outcome under the same mutex from other
 * threads.
 */
#include "engine/sdl/ResourceCheck.h"

#include <exception>
#include <filesystem>
#include <utility>

#include "engine/Resources.h"
#include "engine/Wav.h"
#include "engine/sdl/SvgRaster.h"

namespace engine::sdl {
namespace {

// Small: the picture's whole drawing is read and rasterised, its pixels are not kept.
constexpr int kCheckSide = 16;

std::optional<std::string> CheckPicture(const std::string& path) {
  const auto file = Resources::Find(path);
  if (!file) return "missing picture: " + path;
  try {
    RasterizeSvg(*file, kCheckSide, kCheckSide);
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

// Reads only the header and compares it with the file's size, so long sounds cost no more than
// short ones.
std::optional<std::string> CheckSound(const std::string& path) {
  const auto file = Resources::Find(path);
  if (!file) return "missing sound: " + path;
  const std::optional<WavInfo> info = ReadWavInfo(*file);
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(*file, ec);
  // A header promising 88200 bytes from offset 44 needs a file of at least 88244. The test of info
  // comes first because the later ones dereference it.
  if (!info || ec || info->frames == 0 || info->dataBegin + info->dataBytes > size) {
    return "unreadable sound: " + path + " (not a whole PCM WAV file)";
  }
  return std::nullopt;
}

}  // namespace

// The lists are moved into the thread's own function object, so the references Run receives stay
// valid for as long as it runs.
ResourceCheck::ResourceCheck(std::vector<std::string> pictures, std::vector<std::string> sounds)
    : thread_([this, pictures = std::move(pictures), sounds = std::move(sounds)](std::stop_token stop) {
        Run(stop, pictures, sounds);
      }) {}

ResourceCheck::~ResourceCheck() { thread_.request_stop(); }

void ResourceCheck::Run(std::stop_token stop, const std::vector<std::string>& pictures,
                        const std::vector<std::string>& sounds) {
  for (const std::string& path : sounds) {
    // A stopped check also finishes, with no fault, so a caller in Wait is released; Done
    // therefore does not prove that every file was read.
    if (stop.stop_requested()) return Finish(std::nullopt);
    if (auto fault = CheckSound(path)) return Finish(std::move(fault));
  }
  for (const std::string& path : pictures) {
    if (stop.stop_requested()) return Finish(std::nullopt);
    if (auto fault = CheckPicture(path)) return Finish(std::move(fault));
  }
  Finish(std::nullopt);
}

// The fault is stored together with done_ under one lock, so whoever sees done_ set also sees the
// final fault.
void ResourceCheck::Finish(std::optional<std::string> fault) {
  {
    std::lock_guard lock(mutex_);
    fault_ = std::move(fault);
    done_ = true;
  }
  finished_.notify_all();
}

std::optional<std::string> ResourceCheck::Fault() const {
  std::lock_guard lock(mutex_);
  return fault_;
}

bool ResourceCheck::Done() const {
  std::lock_guard lock(mutex_);
  return done_;
}

std::optional<std::string> ResourceCheck::Wait() const {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return done_; });
  return fault_;
}

}  // namespace engine::sdl
