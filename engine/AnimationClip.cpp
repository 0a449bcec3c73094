/*
 * Builds keyframe clips and plays them on an object tree. Start resolves each track's path once
 * into a binding; Advance then moves the clock, queues the names of the events passed, writes the
 * sampled values through the bindings and runs the handler last. Bindings and queued names are
 * plain pointers into the clip and the scene, so both have to stay alive until Clear or the next
 * Start.
 */
#include "engine/AnimationClip.h"

#include "engine/Graphic.h"

namespace engine {
namespace {

// Descends one child per path segment: "a/b" looks up "a", then "b" below it. An empty path skips
// the loop and gives the root, and a missing child ends it with null.
GameObject* Find(GameObject& root, const std::string& path) {
  GameObject* at = &root;
  std::size_t from = 0;
  while (at && from < path.size()) {
    const std::size_t slash = path.find('/', from);
    const std::size_t to = slash == std::string::npos ? path.size() : slash;
    at = at->FindChild(std::string_view(path).substr(from, to - from));
    from = to + 1;
  }
  return at;
}

// Relies on the enum's order: Alpha and the colour channels come last. A property added after
// Alpha would count as one that needs a graphic.
bool ChangesColor(AnimatedProperty p) { return p >= AnimatedProperty::Alpha; }

}  // namespace

AnimationClip& AnimationClip::Track(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
  tracks.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::ColorTrack(const std::string& path, const std::vector<ColorKey>& keys) {
  const AnimatedProperty channels[] = {AnimatedProperty::ColorR, AnimatedProperty::ColorG, AnimatedProperty::ColorB};
  for (int c = 0; c < 3; ++c) {
    std::vector<Keyframe> channel;
    for (const ColorKey& k : keys) {
      const float v = c == 0 ? k.color.r : c == 1 ? k.color.g : k.color.b;
      channel.push_back({k.time, v, k.ease});
    }
    Track(path, channels[c], std::move(channel));
  }
  return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string name) {
  events.push_back({time, std::move(name)});
  return *this;
}

float AnimationClip::Sample(const std::vector<Keyframe>& keys, float t) {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const Keyframe& a = keys[i];
    const Keyframe& b = keys[i + 1];
    if (t >= b.time) continue;
    // Keys at times 1 and 3 with values 10 and 20 give u = 0.25 at t = 1.5, so 12.5 when linear;
    // InOut turns u into 0.15625, so about 11.56.
    float u = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
    if (a.ease == Ease::InOut) u = u * u * (3 - 2 * u);
    return a.value + (b.value - a.value) * u;
  }
  return keys.back().value;
}

void ClipPlayback::Start(const AnimationClip& clip, GameObject& root,
                         const std::function<void(const std::string&)>& onEvent) {
  clip_ = &clip;
  ++starts_;
  time_ = 0;
  reachedEnd_ = !clip.loop && clip.length <= 0;  // a pose
  bindings_.clear();
  for (const AnimationTrack& track : clip.tracks) {
    if (track.keys.empty()) continue;
    GameObject* target = Find(root, track.path);
    if (!target) continue;
    auto* graphic = static_cast<Graphic*>(target->graphic());
    if (ChangesColor(track.property) && !graphic) continue;
    bindings_.push_back({&track, &target->transform(), graphic});
  }
  Pose();
  passed_.clear();
  // The lower bound is exclusive, so starting from -1 is what lets an event at time 0 in.
  Passed(-1, 0);
  Fire(onEvent);
}

void ClipPlayback::Clear() {
  clip_ = nullptr;
  ++starts_;
  bindings_.clear();
  passed_.clear();
}

void ClipPlayback::Advance(float dt, const std::function<void(const std::string&)>& onEvent) {
  if (!clip_ || finished()) return;
  passed_.clear();
  const float length = clip_->length;
  float from = time_;
  time_ += dt;
  // With length 2, time 1.5 and dt 1, this queues (1.5, 2], wraps to 0.5, and the call after the
  // loop queues (-1, 0.5]. A zero length must stay out of here, as subtracting it would never end
  // the loop.
  if (clip_->loop && length > 0) {
    while (time_ >= length) {
      Passed(from, length);
      time_ -= length;
      from = -1;  // a new round fires the events at 0 too
      reachedEnd_ = true;
    }
  } else if (time_ >= length) {
    time_ = length;
    reachedEnd_ = true;
  }
  Passed(from, time_);
  // Posing comes before firing, so handlers see the objects where this step put them.
  Pose();
  Fire(onEvent);
}

void ClipPlayback::Passed(float from, float to) {
  for (const AnimationEvent& e : clip_->events) {
    if (e.time > from && e.time <= to) passed_.push_back(&e.name);
  }
}

// A changed starts_ means a handler called Start or Clear, and the remaining names belong to a run
// that is over.
void ClipPlayback::Fire(const std::function<void(const std::string&)>& onEvent) {
  const std::uint64_t starts = starts_;
  // A handler may start another clip: the names stay good, the list does not.
  std::vector<const std::string*> passed;
  passed.swap(passed_);
  for (const std::string* name : passed) {
    if (starts_ != starts) break;
    if (onEvent) onEvent(*name);
  }
  // After a restart passed_ belongs to the newer run, so the old buffer is handed back only if
  // nothing changed.
  if (starts_ == starts) {
    passed.clear();
    passed_.swap(passed);  // keeps the buffer
  }
}

void ClipPlayback::Pose() const {
  for (const Binding& b : bindings_) {
    const float v = AnimationClip::Sample(b.track->keys, time_);
    Transform& t = *b.transform;
    // Read afresh for each binding, so an X track and a Y track on one transform keep each other's
    // result.
    const Vec3 p = t.localPosition(), s = t.localScale();
    switch (b.track->property) {
      case AnimatedProperty::PositionX: t.SetLocalPosition({v, p.y, p.z}); break;
      case AnimatedProperty::PositionY: t.SetLocalPosition({p.x, v, p.z}); break;
      case AnimatedProperty::ScaleX: t.SetLocalScale({v, s.y, s.z}); break;
      case AnimatedProperty::ScaleY: t.SetLocalScale({s.x, v, s.z}); break;
      case AnimatedProperty::Rotation: t.SetLocalRotation(v); break;
      // The graphic is not null here, because Start binds no colour track without one.
      case AnimatedProperty::Alpha: b.graphic->color.a = v; break;
      case AnimatedProperty::ColorR: b.graphic->color.r = v; break;
      case AnimatedProperty::ColorG: b.graphic->color.g = v; break;
      case AnimatedProperty::ColorB: b.graphic->color.b = v; break;
    }
  }
}

}  // namespace engine
