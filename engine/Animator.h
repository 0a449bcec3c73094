// A state machine of clips driven by int and bool parameters.
//
//   auto controller = std::make_shared<engine::AnimatorController>();
//   controller->parameters = {{.name = "IsActive", .isBool = true}};
//   controller->states = {
//       {.name = "Idle", .clip = idle, .transitions = {{.to = "Bump", .conditions = {{"IsActive"}}}}},
//       {.name = "Bump", .clip = bump, .transitions = {{.to = "Idle", .atEnd = true}}}};
//   animator.SetController(controller);
//   animator.OnStateExit("Bump", [&] { ... });
//
// Transitions are tried once a frame, after the clip has played on: first the
// any-state ones (never into the state already playing), then the playing
// state's own, in order; the first that holds is taken. Leaving a state
// calls its exit hooks, which may deactivate the object (an effect going back
// to its pool); a transition is not taken further then. Enabling the
// animator starts it again from the entry state with default parameters.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Scene.h"

namespace engine {

struct AnimatorParameter {
  std::string name{};
  bool isBool = false;
  int value = 0;  // the default; a bool's is 0 or 1
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Equals, NotEqual, Greater, Less };
  std::string parameter{};
  Mode mode = Mode::If;  // If and IfNot test a bool
  int threshold = 0;
};

struct AnimatorTransition {
  std::string to{};
  // Only once the state's clip has played to its end (a looping clip, once
  // round); a state without a clip is at its end at once.
  bool atEnd = false;
  std::vector<AnimatorCondition> conditions{};  // all of them hold
};

struct AnimatorState {
  std::string name{};
  std::shared_ptr<const AnimationClip> clip{};  // none: a state that poses nothing
  float speed = 1;
  std::vector<AnimatorTransition> transitions{};
};

struct AnimatorController {
  std::vector<AnimatorParameter> parameters{};
  std::vector<AnimatorState> states{};
  std::vector<AnimatorTransition> anyState{};
  std::string entry{};  // empty: the first state
};

class Animator : public Component {
 public:
  Animator() { WantsUpdate(); }

  // A state, parameter or entry the controller names but does not hold is
  // an error (std::invalid_argument), as is a parameter of the wrong kind.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  // "" while there is no controller.
  const std::string& currentState() const;
  float stateTime() const { return playback_.time(); }

  using Hook = std::function<void()>;
  void OnStateExit(std::string state, Hook hook);
  // Called when a clip passes an event of this name.
  void OnEvent(std::string name, Hook hook);

  float speed = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  struct Condition {
    int parameter;
    AnimatorCondition::Mode mode;
    int threshold;
  };
  struct Transition {
    int to;
    bool atEnd;
    std::vector<Condition> conditions;
  };
  int Parameter(std::string_view name, bool isBool) const;
  int StateIndex(const std::string& name) const;
  Transition Resolve(const AnimatorTransition& t) const;
  bool Holds(const Transition& t) const;
  void ResetValues();
  void Restart();
  void Enter(int state);
  void Fire(const std::vector<std::pair<std::string, Hook>>& hooks, const std::string& name);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<std::vector<Transition>> transitions_;  // by state
  std::vector<Transition> anyState_;
  int entry_ = 0;
  std::vector<int> values_;
  int state_ = -1;
  std::uint64_t entries_ = 0;  // grows with every state entered
  ClipPlayback playback_;
  std::function<void(const std::string&)> onClipEvent_;
  std::vector<std::pair<std::string, Hook>> exitHooks_;
  std::vector<std::pair<std::string, Hook>> eventHooks_;
};

}  // namespace engine
