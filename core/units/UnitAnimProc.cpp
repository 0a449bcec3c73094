#include "core/units/UnitAnimProc.h"

#include "core/board/Cell.h"
#include "core/board/ICellView.h"
#include "core/flow/Sounds.h"
#include "core/units/IUnitView.h"
#include "core/units/UnitPlaceCommands.h"

namespace {

constexpr float kCreateDelay = 0.35f;
constexpr float kUpgradeDelay = 0.5f;

bool IsOwnCell(const Unit& u, const engine::Transform& target) {
  const ICellView* home = u.place.cell ? u.place.cell->View() : nullptr;
  return home && &home->transform() == &target;
}

}  // namespace

bool UnitAnimProc::IsShown(const Cell& cell) {
  const ICellView* v = cell.View();
  return v && v->isActiveAndEnabled();
}

// ---- glide ----

void UnitMovingAnim::Move(Unit& u, engine::Transform& target, std::function<void()> afterAction) {
  startFrame_ = gameObject().scene().scheduler().Frame();
  AfterAction = std::move(afterAction);
  transformTarget = &target;
  unit = u.shared_from_this();
  // A unit without a view still gets its callback: the distance then reads as 0, so the first
  // Update that counts ends the glide.
  transformUnit = u.view ? &u.view->transform() : nullptr;
  SelectTargetVector();
  gameObject().SetActive(true);
  curSpeed = startSpeed;
  // Half the starting distance marks where speeding up turns into slowing down, so it must be
  // computed after SelectTargetVector has set the new target.
  middlePath = 0.5f * GetDistanseToTarget();
}

void UnitMovingAnim::Stop() {
  gameObject().SetActive(false);
  AfterAction = nullptr;
  unit.reset();
  transformUnit = nullptr;
  transformTarget = nullptr;
}

void UnitMovingAnim::SelectTargetVector() {
  if (!transformUnit || !transformTarget) return;
  const engine::Vec3 world = transformTarget->position();
  engine::Transform* parent = transformUnit->parent();
  // The view is moved by its local position, so the world target is converted into the space of
  // the view's parent. Update does not repeat this, so a target that moves during the glide is not
  // followed.
  targetVector = parent ? parent->InverseTransformPoint(world) : world;
}

float UnitMovingAnim::GetDistanseToTarget() const {
  if (!transformUnit) return 0;
  // Depth is left out because the view is held at deltaZ; counted in, a target at another depth
  // would never come within the finishing distance.
  return (transformUnit->localPosition().xy() - targetVector.xy()).Length();
}

void UnitMovingAnim::Update(float dt) {
  if (gameObject().scene().scheduler().Frame() == startFrame_) return;
  if (transformUnit) {
    // Toward the target at the view's gliding height: a step aimed at another
    // depth would spend itself on a depth the view never keeps.
    const engine::Vec3 from = transformUnit->localPosition();
    const float step = curSpeed * dt;
    engine::Vec2 next;
    if (from.z == deltaZ) {
      // Already at that height the depth adds exactly nothing to the way
      // left, so the step is worked out in the plane: the same numbers, with
      // one sum fewer in the chain each frame waits on.
      next = engine::MoveTowards(from.xy(), targetVector.xy(), step);
    } else {
      next = engine::MoveTowards(from, {targetVector.x, targetVector.y, deltaZ}, step).xy();
    }
    transformUnit->SetLocalPosition({next.x, next.y, deltaZ});
  }
  const float left = GetDistanseToTarget();
  if (left > middlePath) {
    curSpeed += speedDelta;
  } else {
    curSpeed -= speedDelta;
    if (curSpeed <= minSpeed) curSpeed = minSpeed;
  }
  if (left < 0.1f) {
    // Back on its own cell (after an attack it does not move in on, a heal, a
    // bonus that brings a unit), the view rests where its unit stands, not
    // where the glide let go of it: raised, it would cover what lies over the
    // board. Elsewhere what follows the glide places it.
    if (transformUnit && unit && IsOwnCell(*unit, *transformTarget)) transformUnit->SetLocalPosition({});
    gameObject().SetActive(false);
    // The callback may start the next glide at once.
    auto after = std::move(AfterAction);
    AfterAction = nullptr;
    unit.reset();
    if (after) after();
  }
}

// ---- effects ----

void UnitAnimProc::PlayOnCell(Cell& cell, Sounds sound, PrefabKinds effect) {
  ICellView* v = cell.View();
  if (!v || !v->isActiveAndEnabled()) return;
  GameSounds::Play(sound);
  if (effects) effects->Show(effect, v->gameObject());
}

void UnitAnimProc::PlayBattle(Cell& c) { PlayOnCell(c, Sounds::Boom, PrefabKinds::AnimAttack); }

void UnitAnimProc::PlayHeal(Unit& unit) {
  // Here the unit's own view decides whether anything plays, while the effect is attached to the
  // view of its cell. The sound plays even if that cell has no view.
  if (!unit.view || !unit.view->isActiveAndEnabled() || !unit.place.cell) return;
  ICellView* v = unit.place.cell->View();
  GameSounds::Play(Sounds::Heal);
  if (effects && v) effects->Show(PrefabKinds::AnimHeal, v->gameObject());
}

void UnitAnimProc::PlayNewAnomaly(Cell& c) {
  PlayOnCell(c, Sounds::NewAnomaly, PrefabKinds::NewAnomaly);
}
void UnitAnimProc::PlayTreason(Cell& c) { PlayOnCell(c, Sounds::Recharge, PrefabKinds::Treason); }
void UnitAnimProc::PlayGetAnomalies(Cell& c) {
  PlayOnCell(c, Sounds::NewAnomaly, PrefabKinds::GetAnomalies);
}
void UnitAnimProc::PlayCloning(Cell& c) { PlayOnCell(c, Sounds::NewUnit, PrefabKinds::Cloning); }
void UnitAnimProc::PlayRevolution(Cell& c) { PlayOnCell(c, Sounds::Boom, PrefabKinds::Revolution); }
void UnitAnimProc::PlayBonusEnergy(Cell& c) {
  PlayOnCell(c, Sounds::Resources, PrefabKinds::AnimEnergyBonus);
}
void UnitAnimProc::PlayBonusScience(Cell& c) {
  PlayOnCell(c, Sounds::Resources, PrefabKinds::AnimScienceBonus);
}
void UnitAnimProc::PlayBonusNewUnit(Cell& c) {
  PlayOnCell(c, Sounds::NewUnit, PrefabKinds::AnimNewUnitBonus);
}
void UnitAnimProc::PlayBonusDowngrade(Cell& c) {
  PlayOnCell(c, Sounds::Downgrade, PrefabKinds::AnimDowngrade);
}
void UnitAnimProc::PlayBonusWave(Cell& c) { PlayOnCell(c, Sounds::Wave, PrefabKinds::AnimWave); }
void UnitAnimProc::PlayBonusRebirth(Cell& c) {
  PlayOnCell(c, Sounds::Heal, PrefabKinds::AnimRebirth);
}
void UnitAnimProc::PlayBonusUpgrade(Cell& c) {
  PlayOnCell(c, Sounds::Upgrade, PrefabKinds::AnimUpgrade);
}

void UnitAnimProc::PlayAnomalyDowngrade(Cell&) {}

void UnitAnimProc::PlaySiren(Unit& unit) {
  if (effects && unit.view) effects->Show(PrefabKinds::AnimSiren, unit.view->gameObject());
}

// ---- timed finishes ----

void UnitAnimProc::PlayUpgrade(Cell& cell) { StartRoutine(FinishUpgrade(&cell)); }

// Visibility is tested after the wait, not when the upgrade happens, so a cell hidden in the
// meantime shows nothing.
engine::Routine UnitAnimProc::FinishUpgrade(Cell* cell) {
  co_await engine::Wait{kUpgradeDelay};
  if (IsShown(*cell)) PlayBonusUpgrade(*cell);
}

void UnitAnimProc::PlayCreateNewUnit(Cell& cell, Player& player, std::function<void()> afterShow, int level) {
  ICellView* v = cell.View();
  // A hidden cell ends the call before the reservation: no unit is created and afterShow is not
  // called, so a caller that depends on either must check IsShown first.
  if (!v || !v->isActiveAndEnabled()) return;
  cell.place.Resevre();
  if (effects) effects->Show(PrefabKinds::AnimCreateNewUnit, v->gameObject());
  GameSounds::Play(Sounds::NewUnit);
  StartRoutine(CreateAfterEffect(&cell, &player, std::move(afterShow), level));
}

void UnitAnimProc::StopAll() {
  StopAllRoutines();
  if (moving) moving->Stop();
}

engine::Routine UnitAnimProc::CreateAfterEffect(Cell* cell, Player* player, std::function<void()> afterShow,
                                                int level) {
  co_await engine::Wait{kCreateDelay};
  UnitPlaceCommands::CreateNew(*player, *cell, level);
  // The reservation is lifted only after the unit is created, and afterShow runs last, when the
  // cell is no longer reserved.
  cell->place.FreeFromReserve();
  if (afterShow) afterShow();
}

void UnitAnimProc::PlayMerge(Cell& cell, Player& p, int level) {
  ICellView* v = cell.View();
  if (!v || !v->isActiveAndEnabled()) return;
  cell.place.Resevre();
  if (effects) effects->Show(PrefabKinds::AnimMerge, v->gameObject());
  GameSounds::Play(Sounds::Merge);
  StartRoutine(MergeAfterEffect(&cell, &p, level));
}

engine::Routine UnitAnimProc::MergeAfterEffect(Cell* cell, Player* p, int level) {
  co_await engine::Wait{kCreateDelay};
  // Unlike in CreateAfterEffect, the reservation is lifted before the board changes, so
  // FinishMerge works on an unreserved cell.
  cell->place.FreeFromReserve();
  UnitPlaceCommands::FinishMerge(*p, level, *cell);
}
