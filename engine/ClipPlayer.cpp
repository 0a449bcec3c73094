/*
 * Keeps clips by unique name and hands the chosen one to a single playback, which Update advances
 * until a clip that does not loop has finished.
 */
#include "engine/ClipPlayer.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

const std::string kNothing;

}  // namespace

void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) {
  for (const AnimationTrack& t : clip->tracks) {
    // Relies on declaration order: properties before Alpha count as movement, and an empty path
    // means the figure itself.
    if (t.path.empty() && t.property < AnimatedProperty::Alpha) {
      throw std::invalid_argument("clip '" + clip->name + "' moves the figure itself; only its parts may move");
    }
  }
  auto same = std::find_if(clips_.begin(), clips_.end(), [&](const auto& c) { return c->name == clip->name; });
  if (same != clips_.end()) {
    // The playback must let go of the old clip first, because the assignment below may release its
    // last reference.
    if (playback_.clip() == same->get()) playback_.Clear();
    *same = std::move(clip);
  } else {
    clips_.push_back(std::move(clip));
  }
}

void ClipPlayer::Play(std::string_view name) {
  auto it = std::find_if(clips_.begin(), clips_.end(), [&](const auto& c) { return c->name == name; });
  if (it == clips_.end()) throw std::invalid_argument("the figure has no clip '" + std::string(name) + "'");
  playback_.Start(**it, gameObject(), nullptr);
}

void ClipPlayer::Stop() { playback_.Clear(); }

const std::string& ClipPlayer::playing() const { return playback_.clip() ? playback_.clip()->name : kNothing; }

void ClipPlayer::Update(float dt) {
  if (isPlaying()) playback_.Advance(dt, nullptr);
}

}  // namespace engine
