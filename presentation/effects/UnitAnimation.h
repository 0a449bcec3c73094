// A pooled one-shot effect: shown on a cell's or a unit's view, it plays its
// animator's clip once and hands itself back when the clip's state is left.
#pragma once

#include <string>

#include "core/units/UnitAnimProc.h"
#include "engine/Animator.h"
#include "engine/Routine.h"
#include "presentation/pools/PrefabClass.h"

enum class UnitAnimationKinds { Heal = 0, Attack = 1 };

class UnitAnimation : public PrefabClass {
 public:
  engine::Animator* animator = nullptr;
  // On a still board the animator never runs: the effect ends after this.
  float length = 0;

  // Hung under `newParent` at its origin, unscaled, then played.
  virtual void PlayAnim(engine::Transform& newParent);
  // Shown: its animator starts again from its first state.
  virtual void PlayAnim();
  // Back to the pool.
  virtual void OnAnimEnd();

 protected:
  void OnEnable() override;

 private:
  engine::Routine EndAfterLength();
};

// On an effect's animator: leaving the given state ends the effect found on
// the animator's object or above it.
class UnitAnimationBeh : public engine::Component {
 public:
  void Attach(engine::Animator& animator, std::string state);
};

// The effect player of the board: effects come from the pool by kind and go
// back by themselves.
class UnitEffectPlayer : public engine::Component, public IEffectPlayer {
 public:
  void Show(PrefabKinds effect, engine::GameObject& host) override;
};

// The heal effect's template, for whoever wants one by kind; nothing asks.
class UnitEffectsAssets : public engine::Component {
 public:
  engine::Template animHeal;
  // The heal effect's template for Heal, none for any other kind.
  const engine::Template* GetAnim(UnitAnimationKinds kind) const {
    return kind == UnitAnimationKinds::Heal ? &animHeal : nullptr;
  }
};
