// The battle's short effects (an effect object with its sound on a cell), the
// timed routines that finish a creation, a merge and an upgrade after their
// effect, and the one unit glide the opponent's sequences use.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/flow/Sounds.h"
#include "core/units/PrefabKinds.h"
#include "core/units/Unit.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

class Cell;
class Player;

// Shows a one-shot effect under a view; the screens take it from their pool.
class IEffectPlayer {
 public:
  virtual ~IEffectPlayer() = default;
  virtual void Show(PrefabKinds effect, engine::GameObject& host) = 0;
};

// Glides a unit's view to a target, faster in the first half, slower after.
class UnitMovingAnim : public engine::Component {
 public:
  UnitMovingAnim() { WantsUpdate(); }

  float startSpeed = 0.5f;
  float speedDelta = 0.01f;  // per frame, not per second
  float minSpeed = 0.5f;
  float deltaZ = -15.0f;
  UnitPtr unit;
  float curSpeed = 0;
  engine::Transform* transformTarget = nullptr;
  engine::Vec3 targetVector{};
  engine::Transform* transformUnit = nullptr;
  std::function<void()> AfterAction;
  float middlePath = 0;

  // Starts a glide; a second call replaces the running glide's target and
  // callback. The glide ends on a later frame, never inside this call.
  void Move(Unit& u, engine::Transform& target, std::function<void()> afterAction);
  // Ends the running glide where it stands, without its callback.
  void Stop();
  void SelectTargetVector();
  float GetDistanseToTarget() const;

 protected:
  void Update(float dt) override;

 private:
  // A glide started while a frame runs waits for the next one: its first
  // step then covers time that has passed since it began.
  std::uint64_t startFrame_ = 0;
};

class UnitAnimProc : public engine::Component {
 public:
  UnitMovingAnim* moving = nullptr;  // set by the scene
  IEffectPlayer* effects = nullptr;  // set by the scene; none shows nothing

  // Effects, creations and merges play only on a cell whose view is shown.
  static bool IsShown(const Cell& cell);

  void PlayBattle(Cell& cell);
  void PlayHeal(Unit& unit);
  void PlayNewAnomaly(Cell& cell);
  void PlayTreason(Cell& cell);
  void PlayGetAnomalies(Cell& cell);
  void PlayCloning(Cell& cell);
  void PlayRevolution(Cell& cell);
  void PlayBonusEnergy(Cell& cell);
  void PlayBonusScience(Cell& cell);
  void PlayBonusNewUnit(Cell& cell);
  void PlayBonusDowngrade(Cell& cell);
  void PlayBonusWave(Cell& cell);
  void PlayBonusRebirth(Cell& cell);
  void PlayBonusUpgrade(Cell& cell);
  void PlayAnomalyDowngrade(Cell& cell);
  void PlaySiren(Unit& unit);
  void PlayUpgrade(Cell& cell);
  // Reserves the cell and creates the unit 0.35 s later, then calls afterShow.
  void PlayCreateNewUnit(Cell& cell, Player& player, std::function<void()> afterShow, int level);
  // Reserves the cell and replaces its unit by the merged one 0.35 s later.
  void PlayMerge(Cell& cell, Player& p, int level);
  // A new battle: the glide, the creations, the merges and the upgrades still
  // under way from the last one end here, and none of them lands.
  void StopAll();

 private:
  void PlayOnCell(Cell& cell, Sounds sound, PrefabKinds effect);
  engine::Routine FinishUpgrade(Cell* cell);
  engine::Routine CreateAfterEffect(Cell* cell, Player* player, std::function<void()> afterShow, int level);
  engine::Routine MergeAfterEffect(Cell* cell, Player* p, int level);
};
