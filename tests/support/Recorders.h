// Sinks that remember what the rules played and showed.
#pragma once

#include <algorithm>
#include <vector>

#include "core/flow/Sounds.h"
#include "core/units/UnitAnimProc.h"

class RecordingSounds : public ISoundPlayer {
 public:
  std::vector<Sounds> played;
  bool isSound = true;
  // The game's sound manager, which still plays what is recorded (on the
  // null audio device) and hears the switch set through SetSound.
  ISoundPlayer* next = nullptr;

  void Play(Sounds s) override {
    played.push_back(s);
    if (next) next->Play(s);
  }
  bool IsSound() const override { return isSound; }
  void SetSound(bool on) override {
    isSound = on;
    if (next) next->SetSound(on);
  }
  int Count(Sounds s) const { return static_cast<int>(std::count(played.begin(), played.end(), s)); }
};

class RecordingEffects : public IEffectPlayer {
 public:
  struct Shown {
    PrefabKinds effect;
    engine::GameObject* host;
  };
  std::vector<Shown> shown;

  void Show(PrefabKinds effect, engine::GameObject& host) override { shown.push_back({effect, &host}); }
  int Count(PrefabKinds k) const {
    return static_cast<int>(std::count_if(shown.begin(), shown.end(), [k](const Shown& s) { return s.effect == k; }));
  }
};
