// Tweened clips: keyframed tracks that move, scale, turn or tint an object
// or its children, and named events at given times. A ClipPlayback plays one
// clip on one object for the Animator and the ClipPlayer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace engine {

class Graphic;

enum class Ease : std::uint8_t {
  Linear,
  InOut,  // slow out of a key, slow into the next
};

enum class AnimatedProperty : std::uint8_t {
  PositionX,  // local values of the transform
  PositionY,
  ScaleX,
  ScaleY,
  Rotation,
  Alpha,  // of the object's graphic
  ColorR,
  ColorG,
  ColorB,
};

struct Keyframe {
  float time = 0;
  float value = 0;
  Ease ease = Ease::Linear;  // toward the next keyframe
};

struct AnimationTrack {
  // Child names from the animated object joined by '/'; "" is the object.
  std::string path{};
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::vector<Keyframe> keys{};  // in time order
};

struct AnimationEvent {
  float time = 0;
  std::string name{};
};

struct ColorKey {
  float time = 0;
  Color color{};  // red, green and blue; alpha has its own track
  Ease ease = Ease::Linear;
};

struct AnimationClip {
  std::string name{};
  float length = 0;  // seconds
  bool loop = false;
  std::vector<AnimationTrack> tracks{};
  std::vector<AnimationEvent> events{};

  AnimationClip& Track(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);
  // Three tracks: red, green and blue of the graphic at `path`.
  AnimationClip& ColorTrack(const std::string& path, const std::vector<ColorKey>& keys);
  AnimationClip& Event(float time, std::string name);

  // A track's value at time t: held before the first key and after the last.
  static float Sample(const std::vector<Keyframe>& keys, float t);
};

class ClipPlayback {
 public:
  // Starts the clip from its beginning on `root`, poses it at time 0 and
  // fires its events at time 0. A track whose path names no object, or whose
  // object has no graphic for a colour, is left out.
  void Start(const AnimationClip& clip, GameObject& root, const std::function<void(const std::string&)>& onEvent);
  void Clear();

  // Plays on by dt seconds: poses the objects, then fires the events passed
  // (a looping clip's events once a round). Stops firing when an event's
  // handler started or cleared this playback.
  void Advance(float dt, const std::function<void(const std::string&)>& onEvent);

  const AnimationClip* clip() const { return clip_; }
  float time() const { return time_; }
  // A clip that does not loop played to its end, or a looping one once round.
  bool reachedEnd() const { return reachedEnd_; }
  // A clip that does not loop has played to its end and holds its last pose.
  bool finished() const { return clip_ && !clip_->loop && reachedEnd_; }

 private:
  struct Binding {
    const AnimationTrack* track;
    Transform* transform;
    Graphic* graphic;
  };
  void Pose() const;
  // Queues the events in (from, to] of the clip's time.
  void Passed(float from, float to);
  void Fire(const std::function<void(const std::string&)>& onEvent);

  const AnimationClip* clip_ = nullptr;
  std::vector<Binding> bindings_;
  std::vector<const std::string*> passed_;
  float time_ = 0;
  bool reachedEnd_ = false;
  std::uint64_t starts_ = 0;
};

}  // namespace engine
