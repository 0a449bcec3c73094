// Plays named clips on a figure, standing in for a skeletal animation
// runtime: Play("Stand") loops the idle clip, Play("Stop") poses the rest
// pose. Clips move only the object's children, or tint its own graphic: the
// object itself is placed by whoever holds it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Scene.h"

namespace engine {

class ClipPlayer : public Component {
 public:
  ClipPlayer() { WantsUpdate(); }

  // A clip moving the object's own transform is an error
  // (std::invalid_argument); a clip of a name already held replaces it.
  void AddClip(std::shared_ptr<const AnimationClip> clip);
  // Plays the clip from its start, looping or not as the clip says. A name
  // without a clip is an error (std::invalid_argument).
  void Play(std::string_view name);
  // Holds the pose where it is.
  void Stop();

  // The clip last played, "" after Stop.
  const std::string& playing() const;
  // Playing and not at the end of a clip that does not loop.
  bool isPlaying() const { return playback_.clip() && !playback_.finished(); }

 protected:
  void Update(float dt) override;

 private:
  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  ClipPlayback playback_;
};

}  // namespace engine
