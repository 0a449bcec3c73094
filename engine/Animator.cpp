/*
 * Runs a state machine over one ClipPlayback. SetController turns the controller's state and
 * parameter names into indices, and Update plays the clip on, picks at most one transition, calls
 * the exit hooks and enters the target. A state_ of -1 means nothing is running. Hooks can
 * re-enter the animator at several points, so Update compares entries_ before and after them to
 * notice that the state was entered anew.
 */
#include "engine/Animator.h"

#include <stdexcept>

namespace engine {
namespace {

// currentState returns a reference, so the empty name needs an object that outlives the call.
const std::string kNoState;

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // The old tables hold indices into the previous controller, so they go before the new names are
  // resolved.
  transitions_.clear();
  anyState_.clear();
  state_ = -1;
  playback_.Clear();
  if (!controller_) return;
  if (controller_->states.empty()) throw std::invalid_argument("an animator controller needs a state");
  entry_ = controller_->entry.empty() ? 0 : StateIndex(controller_->entry);
  for (const AnimatorState& s : controller_->states) {
    // Each state gets a list, even an empty one, so that transitions_ can be indexed by state_.
    auto& list = transitions_.emplace_back();
    for (const AnimatorTransition& t : s.transitions) list.push_back(Resolve(t));
  }
  for (const AnimatorTransition& t : controller_->anyState) anyState_.push_back(Resolve(t));
  // Parameters exist from the start: an animator not yet enabled may be set
  // and read, though enabling starts it over from the defaults.
  ResetValues();
  if (!onClipEvent_) {
    // Made once and kept across controllers; it looks hooks up by name when an event fires, so
    // those added later by OnEvent are found too.
    onClipEvent_ = [this](const std::string& name) { Fire(eventHooks_, name); };
  }
  if (isActiveAndEnabled()) Restart();
}

// The index returned also addresses values_, which ResetValues fills in the same order. Needs a
// controller; the callers check for one or run while it is being set.
int Animator::Parameter(std::string_view name, bool isBool) const {
  const auto& params = controller_->parameters;
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (params[i].name != name) continue;
    if (params[i].isBool != isBool) {
      throw std::invalid_argument("animator parameter '" + std::string(name) + "' is not " +
                                  (isBool ? "a bool" : "an int"));
    }
    return static_cast<int>(i);
  }
  throw std::invalid_argument("the animator has no parameter '" + std::string(name) + "'");
}

int Animator::StateIndex(const std::string& name) const {
  const auto& states = controller_->states;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  throw std::invalid_argument("the animator has no state '" + name + "'");
}

Animator::Transition Animator::Resolve(const AnimatorTransition& t) const {
  Transition out{StateIndex(t.to), t.atEnd, {}};
  for (const AnimatorCondition& c : t.conditions) {
    // The mode decides which kind the parameter must be: If and IfNot need a bool, the four
    // comparisons an int.
    const bool isBool = c.mode == AnimatorCondition::Mode::If || c.mode == AnimatorCondition::Mode::IfNot;
    out.conditions.push_back({Parameter(c.parameter, isBool), c.mode, c.threshold});
  }
  return out;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (controller_) values_[Parameter(name, false)] = value;
}

int Animator::GetInteger(std::string_view name) const {
  return controller_ ? values_[Parameter(name, false)] : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (controller_) values_[Parameter(name, true)] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const { return controller_ && values_[Parameter(name, true)] != 0; }

const std::string& Animator::currentState() const {
  return state_ >= 0 ? controller_->states[state_].name : kNoState;
}

void Animator::OnStateExit(std::string state, Hook hook) { exitHooks_.emplace_back(std::move(state), std::move(hook)); }

void Animator::OnEvent(std::string name, Hook hook) { eventHooks_.emplace_back(std::move(name), std::move(hook)); }

void Animator::Fire(const std::vector<std::pair<std::string, Hook>>& hooks, const std::string& name) {
  // By index: a hook may add hooks.
  for (std::size_t i = 0; i < hooks.size(); ++i) {
    if (hooks[i].first != name) continue;
    // Copied because a hook that adds hooks may reallocate the vector and destroy the function
    // being run.
    const Hook hook = hooks[i].second;
    hook();
  }
}

void Animator::OnEnable() {
  if (controller_) Restart();
}

void Animator::OnDisable() {
  state_ = -1;
  playback_.Clear();
}

// A bool's default is stored as 0 or 1, so a value of 5 becomes 1.
void Animator::ResetValues() {
  values_.clear();
  for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.isBool ? (p.value != 0) : p.value);
}

void Animator::Restart() {
  ResetValues();
  Enter(entry_);
}

void Animator::Enter(int state) {
  state_ = state;
  // Counted before the clip starts, since Start fires the events at time 0 and their hooks may
  // already act on this animator.
  ++entries_;
  const AnimatorState& s = controller_->states[state];
  if (s.clip) {
    playback_.Start(*s.clip, gameObject(), onClipEvent_);
  } else {
    playback_.Clear();
  }
}

bool Animator::Holds(const Transition& t) const {
  // A state without a clip has no playback clip, so atEnd does not hold it back. With no
  // conditions either, a transition holds at the first check.
  if (t.atEnd && playback_.clip() && !playback_.reachedEnd()) return false;
  for (const Condition& c : t.conditions) {
    const int v = values_[c.parameter];
    bool ok = false;
    switch (c.mode) {
      case AnimatorCondition::Mode::If: ok = v != 0; break;
      case AnimatorCondition::Mode::IfNot: ok = v == 0; break;
      case AnimatorCondition::Mode::Equals: ok = v == c.threshold; break;
      case AnimatorCondition::Mode::NotEqual: ok = v != c.threshold; break;
      case AnimatorCondition::Mode::Greater: ok = v > c.threshold; break;
      case AnimatorCondition::Mode::Less: ok = v < c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::Update(float dt) {
  if (state_ < 0) return;
  const std::uint64_t entered = entries_;
  playback_.Advance(dt * speed * controller_->states[state_].speed, onClipEvent_);
  // An event's hook may have changed the state or switched the object off.
  if (entries_ != entered || state_ < 0) return;

  const Transition* taken = nullptr;
  for (const Transition& t : anyState_) {
    // Without the test for the current state, a condition that stays true would restart that state
    // every frame.
    if (t.to != state_ && Holds(t)) {
      taken = &t;
      break;
    }
  }
  if (!taken) {
    for (const Transition& t : transitions_[state_]) {
      if (Holds(t)) {
        taken = &t;
        break;
      }
    }
  }
  if (!taken) return;
  // Taken out before the hooks run, because a hook that sets another controller clears the list
  // `taken` points into.
  const int to = taken->to;
  Fire(exitHooks_, controller_->states[state_].name);
  // A hook that disabled the animator left state_ at -1, and one that restarted it changed
  // entries_; either way the chosen target no longer applies.
  if (entries_ == entered && state_ >= 0 && isActiveAndEnabled()) Enter(to);
}

}  // namespace engine
