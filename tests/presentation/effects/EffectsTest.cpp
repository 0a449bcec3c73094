/*
 * Tests the effects that unit animations play on the board: the sound, the pooled object, the
 * place it appears and its return to the pool. A table pairs each cell effect with its expected
 * sound and kind, and the parameterised tests run with both the Idle and the Still board motion.
 * Two further tests look at how one effect changes over time and at the table of looks behind the
 * effects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/flow/UnitsManager.h"
#include "core/units/UnitCommonCommands.h"
#include "presentation/effects/EffectTemplates.h"
#include "presentation/effects/UnitAnimation.h"
#include "presentation/pools/PrefabsManager.h"
#include "tests/support/World.h"

namespace {

UnitAnimProc& Anim() { return *UnitsManager::Instance()->animProc; }

// One expected effect. The member pointer takes a cell; it is null for an effect that is started
// in another way.
struct EffectCase {
  const char* name;
  void (UnitAnimProc::*play)(Cell&);
  Sounds sound;
  PrefabKinds effect;
};

const EffectCase kCellEffects[] = {
    {"Battle", &UnitAnimProc::PlayBattle, Sounds::Boom, PrefabKinds::AnimAttack},
    {"NewAnomaly", &UnitAnimProc::PlayNewAnomaly, Sounds::NewAnomaly, PrefabKinds::NewAnomaly},
    {"Treason", &UnitAnimProc::PlayTreason, Sounds::Recharge, PrefabKinds::Treason},
    {"GetAnomalies", &UnitAnimProc::PlayGetAnomalies, Sounds::NewAnomaly, PrefabKinds::GetAnomalies},
    {"Cloning", &UnitAnimProc::PlayCloning, Sounds::NewUnit, PrefabKinds::Cloning},
    {"Revolution", &UnitAnimProc::PlayRevolution, Sounds::Boom, PrefabKinds::Revolution},
    {"BonusEnergy", &UnitAnimProc::PlayBonusEnergy, Sounds::Resources, PrefabKinds::AnimEnergyBonus},
    {"BonusScience", &UnitAnimProc::PlayBonusScience, Sounds::Resources, PrefabKinds::AnimScienceBonus},
    {"BonusNewUnit", &UnitAnimProc::PlayBonusNewUnit, Sounds::NewUnit, PrefabKinds::AnimNewUnitBonus},
    {"BonusDowngrade", &UnitAnimProc::PlayBonusDowngrade, Sounds::Downgrade, PrefabKinds::AnimDowngrade},
    {"BonusWave", &UnitAnimProc::PlayBonusWave, Sounds::Wave, PrefabKinds::AnimWave},
    {"BonusRebirth", &UnitAnimProc::PlayBonusRebirth, Sounds::Heal, PrefabKinds::AnimRebirth},
    {"BonusUpgrade", &UnitAnimProc::PlayBonusUpgrade, Sounds::Upgrade, PrefabKinds::AnimUpgrade},
};

// The effects showing under `host`, by kind.
std::multiset<PrefabKinds> Showing(const engine::GameObject& host) {
  std::multiset<PrefabKinds> out;
  for (UnitAnimation* a : host.GetComponentsInChildren<UnitAnimation>()) out.insert(a->kind);
  return out;
}

class EffectsTest : public ::testing::TestWithParam<BoardMotion> {
 protected:
  EffectsTest() : world({.motion = GetParam()}) {
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  }
  // Looks up the object behind a board cell, with x as the first index and y as the second.
  engine::GameObject& CellObject(int x, int y) { return world.gridView->cellsArray[x][y]->gameObject(); }

  World world;
};

TEST_P(EffectsTest, EachEffectPlaysItsSoundAndShowsItsPooledEffectOnItsCellUntilItEnds) {
  std::vector<EffectCase> cases(std::begin(kCellEffects), std::end(kCellEffects));
  // The heal is asked for by its unit, and shown on the unit's cell.
  cases.push_back({"Heal", nullptr, Sounds::Heal, PrefabKinds::AnimHeal});
  Unit& soldier = world.Put(world.human(), 0, 2, 2);
  for (const EffectCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both recorders are emptied for each case, so the exact comparisons below see this effect
    // alone.
    world.sounds.played.clear();
    world.effects.shown.clear();
    // The heal row has no member pointer and takes the other branch, where the unit is passed
    // instead of its cell.
    if (c.play) {
      (Anim().*c.play)(world.cell(2, 2));
    } else {
      Anim().PlayHeal(soldier);
    }
    EXPECT_EQ(world.sounds.played, std::vector<Sounds>{c.sound});
    ASSERT_EQ(world.effects.shown.size(), 1u);
    EXPECT_EQ(world.effects.shown[0].effect, c.effect);
    EXPECT_EQ(world.effects.shown[0].host, &CellObject(2, 2));
    EXPECT_EQ(Showing(CellObject(2, 2)), std::multiset<PrefabKinds>{c.effect});
    // Slightly longer than the 0.6 second limit that the looks test sets, so the effect must have
    // ended and its object must be waiting in the pool's queue for that kind.
    world.advance(0.65f);
    EXPECT_TRUE(Showing(CellObject(2, 2)).empty());
    EXPECT_FALSE(PrefabsManager::Pool().poolKinds.GetQueue(c.effect).empty());
  }
}

TEST_P(EffectsTest, NothingPlaysOnACellWhoseViewIsOff) {
  Unit& soldier = world.Put(world.human(), 0, 2, 2);
  CellObject(2, 2).SetActive(false);
  for (const EffectCase& c : kCellEffects) (Anim().*c.play)(world.cell(2, 2));
  // Unlike the calls above, this one targets a cell whose view has not been switched off, yet it
  // must still play and show nothing.
  Anim().PlayAnomalyDowngrade(world.cell(1, 1));  // nothing anywhere
  EXPECT_TRUE(world.sounds.played.empty());
  EXPECT_TRUE(world.effects.shown.empty());
  // The cell is switched back on before the unit's view goes off; otherwise the silence below
  // could be due to the cell and would say nothing about the unit.
  CellObject(2, 2).SetActive(true);
  soldier.view->gameObject().SetActive(false);
  Anim().PlayHeal(soldier);
  EXPECT_TRUE(world.sounds.played.empty());
  EXPECT_TRUE(world.effects.shown.empty());
}

TEST_P(EffectsTest, TheSirenSoundsNothingAndGoesOnTheUnitsOwnView) {
  Unit& robot = world.Put(world.opponent(), 0, 2, 4);
  Anim().PlaySiren(robot);
  EXPECT_TRUE(world.sounds.played.empty());
  EXPECT_EQ(Showing(robot.view->gameObject()), std::multiset<PrefabKinds>{PrefabKinds::AnimSiren});
  // A unit that dies meanwhile takes its siren back to the pool with it.
  UnitAnimation* siren = robot.view->gameObject().GetComponentInChildren<UnitAnimation>();
  UnitCommonCommands::DestroyUnit(robot);
  EXPECT_FALSE(siren->gameObject().activeSelf());
  EXPECT_EQ(PrefabsManager::Pool().poolKinds.GetQueue(PrefabKinds::AnimSiren).front(), siren);
}

// The lambda supplies the readable suffix of each test name. Any value other than Idle would be
// named Still, so a third motion needs its own name here to keep names unique.
INSTANTIATE_TEST_SUITE_P(Motions, EffectsTest, ::testing::Values(BoardMotion::Idle, BoardMotion::Still),
                         [](const auto& info) { return info.param == BoardMotion::Idle ? "Idle" : "Still"; });

TEST(EffectMotion, AShownEffectFadesInGrowsAndFadesOutOverItsLength) {
  World world({.motion = BoardMotion::Idle});
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  Anim().PlayBattle(world.cell(1, 1));
  auto* effect = world.gridView->cellsArray[1][1]->gameObject().GetComponentInChildren<UnitAnimation>();
  ASSERT_NE(effect, nullptr);
  // Follows the first shape of the effect through its life: invisible at the start, opaque at 0.25
  // s, partly faded and larger at 0.40 s, and switched off by 0.55 s.
  const auto& burst = *effect->gameObject().Child(0).GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(burst.color.a, 0);
  world.advance(0.25f);
  EXPECT_EQ(burst.color.a, 1);
  const float midScale = burst.transform().localScale().x;
  world.advance(0.15f);
  EXPECT_GT(burst.color.a, 0);
  EXPECT_LT(burst.color.a, 1);
  EXPECT_GT(burst.transform().localScale().x, midScale);
  world.advance(0.15f);
  EXPECT_FALSE(effect->gameObject().activeSelf());
}

TEST(EffectLooks, EveryEffectKindHasOneLookOfTwoToFourShapesTweenedForAboutHalfASecond) {
  std::set<PrefabKinds> kinds;
  for (const EffectLook& look : EffectLooks()) {
    SCOPED_TRACE(static_cast<int>(look.kind));
    // The insert reports false for a kind already seen, so two looks for one kind fail here.
    EXPECT_TRUE(kinds.insert(look.kind).second);
    EXPECT_GE(look.shapes.size(), 2u);
    EXPECT_LE(look.shapes.size(), 4u);
    EXPECT_GE(look.length, 0.4f);
    EXPECT_LE(look.length, 0.6f);
  }
  using K = PrefabKinds;
  // Compares the full set, so a missing look and an extra one both fail. A new effect kind with a
  // look has to be added to this list as well.
  EXPECT_EQ(kinds, (std::set<K>{K::AnimHeal, K::AnimAttack, K::AnimMerge, K::AnimNewUnitBonus, K::AnimUpgrade,
                                K::AnimEnergyBonus, K::AnimSiren, K::AnimCreateNewUnit, K::AnimDowngrade, K::AnimWave,
                                K::AnimRebirth, K::AnimScienceBonus, K::NewAnomaly, K::Treason, K::Cloning,
                                K::Revolution, K::GetAnomalies}));
}

}  // namespace
