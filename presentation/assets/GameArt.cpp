/*
 * Gives the asset holders their picture paths and colours, and lists the picture paths for callers
 * that need them all. Each Fill overload sets up one holder; perks, sciences and ranks are driven
 * by tables that pair a file name or number with pointers to the holder's members.
 * AllResourcePaths runs the same overloads on temporary holders and collects what they set, so the
 * list and the holders draw on the same names.
 */
#include "presentation/assets/GameArt.h"

#include <algorithm>
#include <cstdint>

#include "core/Settings.h"
#include "presentation/assets/ScreenArt.h"
#include "presentation/hud/HudArt.h"
#include "presentation/assets/UiArt.h"
#include "presentation/effects/EffectTemplates.h"
#include "presentation/pools/TempPrefabsPathCollection.h"

namespace GameArt {
namespace {

using engine::Color;
using engine::Sprite;

// Splits 0xRRGGBB into channels of 0..1 with full opacity: 0x56B4E9 gives 86, 180 and 233, or
// about 0.34, 0.71 and 0.91.
constexpr Color Hex(std::uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

// Takes the path without its extension, so callers can append a number or a suffix such as
// "_active" first.
Sprite Svg(const std::string& stem) { return {stem + ".svg"}; }

// Numbers from 0, and a picture's place in the result equals its number: "board/surfaces/ground_"
// with 3 gives ground_0.svg, ground_1.svg and ground_2.svg. A count of 0 gives an empty list.
std::vector<Sprite> Numbered(const std::string& stem, int count) {
  std::vector<Sprite> out;
  for (int i = 0; i < count; ++i) out.push_back(Svg(stem + std::to_string(i)));
  return out;
}

// Light enough to read on the dark panels; the same hues as the pictures.
constexpr Color kSkyBlue = Hex(0x56B4E9);
constexpr Color kGreen = Hex(0x4CC38A);
constexpr Color kYellow = Hex(0xF0E442);
constexpr Color kOrange = Hex(0xE69F00);
// Shared by the hard difficulty, the last evil state and defeat, so a change here shows in all
// three.
constexpr Color kRed = Hex(0xF4826A);
// Shared by rank 3 and victory.
constexpr Color kGold = Hex(0xF2C14E);

// One perk's file name and the three holder members its pictures go to. Pointers to members let
// one loop fill the holder and another read it back, with no code per perk.
struct PerkArt {
  const char* name;
  Sprite PerksAssets::*active;
  Sprite PerksAssets::*passive;
  Sprite PerksAssets::*chosen;
};

using P = PerksAssets;
// Both Fill(PerksAssets&) and AllResourcePaths walk this table, so a perk without a row gets no
// pictures and is not listed either. The name must match the file: "rocket" stands for
// perks/rocket_active.svg, rocket_passive.svg and rocket_chosen.svg.
const PerkArt kPerks[] = {
    {"rocket", &P::sRocketActive, &P::sRocketPassive, &P::sRocketChosen},
    {"heal", &P::sHealActive, &P::sHealPassive, &P::sHealChosen},
    {"upgrade", &P::sUpgradeActive, &P::sUpgradePassive, &P::sUpgradeChosen},
    {"help", &P::sHelpActive, &P::sHelpPassive, &P::sHelpChosen},
    {"downgrade", &P::sDownGradeActive, &P::sDownGradePassive, &P::sDownGradeChosen},
    {"wave", &P::sWaveActive, &P::sWavePassive, &P::sWaveChosen},
    {"revival", &P::sRevivalActive, &P::sRevivalPassive, &P::sRevivalChosen},
    {"fullheal", &P::sFullHealActive, &P::sFullHealPassive, &P::sFullHealChosen},
    {"recharge", &P::sRechargeActive, &P::sRechargePassive, &P::sRechargeChosen},
    {"nuclearbomb", &P::sNuclearBombActive, &P::sNuclearBombPassive, &P::sNuclearBombChosen},
    {"degradation", &P::sDegradationActive, &P::sDegradationPassive, &P::sDegradationChosen},
    {"getanomalies", &P::sGetAnomaliesActive, &P::sGetAnomaliesPassive, &P::sGetAnomaliesChosen},
    {"treason", &P::sTreasonActive, &P::sTreasonPassive, &P::sTreasonChosen},
    {"cloning", &P::sCloningActive, &P::sCloningPassive, &P::sCloningChosen},
    {"revolution", &P::sRevolutionActive, &P::sRevolutionPassive, &P::sRevolutionChosen},
};

// Like PerkArt, but a science has a single picture, so the name is the whole file stem.
struct ScienceArt {
  const char* name;
  Sprite ScienceAssets::*image;
};

using S = ScienceAssets;
// The order of rows matters only for the order of the path list, since each row names its own
// member and file.
const ScienceArt kSciences[] = {
    {"army2", &S::sArmy2},
    {"army3", &S::sArmy3},
    {"army4", &S::sArmy4},
    {"army5", &S::sArmy5},
    {"laserweapon", &S::sLaserWeapon},
    {"superbombs", &S::sSuperBombs},
    {"pilotseducation", &S::sPilotsEducation},
    {"contrattack", &S::sContrattack},
    {"mountains", &S::sMountains},
    {"ships", &S::sShips},
    {"modernmedicine", &S::sModernMedicine},
    {"ancientpower", &S::sAncientPower},
    {"waterpower", &S::sWaterPower},
    {"poisonfang", &S::sPoisonFang},
    {"supergrowth", &S::sSuperGrowth},
    {"sciencebreakthrough", &S::sScienceBreakthrough},
    {"win", &S::sWin},
};

// No file name is stored: a rank's number is its row in kRanks. The colour is kept as a value
// beside the member it is written to.
struct RankArt {
  Sprite RanksAssets::*image;
  Sprite RanksAssets::*green;
  Sprite RanksAssets::*red;
  Color RanksAssets::*color;
  Color value;
};

using R = RanksAssets;
// Steel, bronze, silver, gold, then the bright hues of the senior ranks.
const RankArt kRanks[] = {
    {&R::sRank0, &R::sRank0Green, &R::sRank0Red, &R::cRank0, Hex(0xC9D1DB)},
    {&R::sRank1, &R::sRank1Green, &R::sRank1Red, &R::cRank1, Hex(0xD9A066)},
    {&R::sRank2, &R::sRank2Green, &R::sRank2Red, &R::cRank2, Hex(0xE6EBF0)},
    {&R::sRank3, &R::sRank3Green, &R::sRank3Red, &R::cRank3, kGold},
    {&R::sRank4, &R::sRank4Green, &R::sRank4Red, &R::cRank4, kSkyBlue},
    {&R::sRank5, &R::sRank5Green, &R::sRank5Red, &R::cRank5, kGreen},
    {&R::sRank6, &R::sRank6Green, &R::sRank6Red, &R::cRank6, kOrange},
};

// These lists serve AllResourcePaths, which asks the holders for pictures by kind. A kind added to
// an enum has to be added here as well, or its pictures are missing from the path list.
constexpr SurfaceKinds kSurfaces[] = {SurfaceKinds::Ground, SurfaceKinds::Water, SurfaceKinds::Mountains,
                                      SurfaceKinds::Oil, SurfaceKinds::Forest};
constexpr BonusKinds kBonuses[] = {BonusKinds::Heal, BonusKinds::NewUnit, BonusKinds::Upgrade, BonusKinds::Resources,
                                   BonusKinds::Science};
constexpr DifKinds kDifs[] = {DifKinds::Easy, DifKinds::Norm, DifKinds::Hard};
constexpr GameModes kModes[] = {GameModes::Survival, GameModes::OilCapture, GameModes::Tactics, GameModes::Towns,
                                GameModes::Science};

}  // namespace

void Fill(SurfaceAssets& a) {
  a.sGround = Numbered("board/surfaces/ground_", 3);
  a.sWater = Numbered("board/surfaces/water_", 3);
  a.sMountains = Numbered("board/surfaces/mountains_", 3);
  a.sOil = Numbered("board/surfaces/oil_", 3);
  a.sForest = Numbered("board/surfaces/forest_", 3);
}

void Fill(BonusAssets& a) {
  a.sHeal = Svg("board/bonus/heal");
  a.sNewUnit = Svg("board/bonus/newunit");
  a.sUpgrade = Svg("board/bonus/upgrade");
  a.sResources = Svg("board/bonus/resources");
  a.sScience = Svg("board/bonus/science");
}

void Fill(PerksAssets& a) {
  for (const PerkArt& p : kPerks) {
    const std::string stem = std::string("perks/") + p.name;
    // For "heal" this is perks/heal_active.svg. The parentheses of a call are not needed here: .*
    // binds tighter than the assignment, and p.active is evaluated first as the member to write.
    a.*p.active = Svg(stem + "_active");
    a.*p.passive = Svg(stem + "_passive");
    a.*p.chosen = Svg(stem + "_chosen");
  }
}

void Fill(ScienceAssets& a) {
  for (const ScienceArt& s : kSciences) a.*s.image = Svg(std::string("sciences/") + s.name);
}

// Five icons, level0.svg to level4.svg, so the index into icons starts at 0.
void Fill(UnitAssets& a) { a.icons = Numbered("ui/levels/level", 5); }

void Fill(DifAssets& a) {
  a.sEasy = Svg("ui/dif_easy");
  a.sNorm = Svg("ui/dif_norm");
  a.sHard = Svg("ui/dif_hard");
  a.cEasy = kGreen;
  a.cNorm = kYellow;
  a.cHard = kRed;
}

void Fill(GameModeAssets& a) {
  a.iSurvival = Svg("modes/survival");
  a.iOilCapture = Svg("modes/oilcapture");
  a.iTactics = Svg("modes/tactics");
  a.iPeople = Svg("modes/towns");
  a.iScience = Svg("modes/science");
}

void Fill(RanksAssets& a) {
  // The row index becomes part of the file name, so reordering kRanks would give ranks the wrong
  // pictures. Row 3 writes ranks/rank3.svg, rank3_green.svg and rank3_red.svg, with gold as its
  // colour.
  for (int i = 0; i < static_cast<int>(std::size(kRanks)); ++i) {
    const RankArt& r = kRanks[i];
    const std::string stem = "ranks/rank" + std::to_string(i);
    a.*r.image = Svg(stem);
    a.*r.green = Svg(stem + "_green");
    a.*r.red = Svg(stem + "_red");
    a.*r.color = r.value;
  }
}

// Pictures and colours are matched by index: state 0 gets evil0.svg and sky blue, state 4 gets
// evil4.svg and red. Both lists need kEvilStates entries, because the getters of AssetsAI throw
// for an index past the end.
void Fill(AssetsAI& a) {
  a.s_AIEvilStates = Numbered("ui/evil/evil", AssetsAI::kEvilStates);
  // Calm to angry, as the pictures grow angrier.
  a.c_AIEvilStates = {kSkyBlue, kGreen, kYellow, kOrange, kRed};
}

void Fill(AssetsColors& a) {
  a.Win = kGold;
  a.Fail = kRed;
}

void Fill(BoardArt& a) {
  a.frameMove = Svg("board/frames/move");
  a.frameAttack = Svg("board/frames/attack");
  a.frameMerge = Svg("board/frames/merge");
  a.frameBonus = Svg("board/frames/bonus");
  a.frameHeal = Svg("board/frames/heal");
  a.frameMergeNoScience = Svg("board/frames/merge_noscience");
  a.derrickPlayer = Svg("board/sites/derrick_player");
  a.derrickAI = Svg("board/sites/derrick_ai");
  a.derrickNeutral = Svg("board/sites/derrick_neutral");
  a.flagPlayer = Svg("board/sites/flag_player");
  a.flagAI = Svg("board/sites/flag_ai");
  a.flagNeutral = Svg("board/sites/flag_neutral");
  // Town levels run from 0 to the maximum inclusive, hence the extra one: a maximum of 3 would
  // need four pictures per side, numbered 0 to 3.
  const int towns = Settings::maxTownLevel + 1;
  a.townPlayer = Numbered("board/sites/town_player_", towns);
  a.townAI = Numbered("board/sites/town_ai_", towns);
  a.townNeutral = Numbered("board/sites/town_neutral_", towns);
  a.anomaly = Svg("board/sites/anomaly");
  // The crystal grows with its level and stays inside its cell.
  a.anomalyScales = {0.7f, 0.85f, 1.0f};
  a.captureBar = Svg("board/capture_bar_bg");
  // The fill of the capture bar is a plain colour; only its background is a picture.
  a.captureFill = Hex(0xF2B845);
  a.powerNormal = Svg("board/power_normal");
  a.powerHurt = Svg("board/power_hurt");
  a.powerNormalAI = Svg("board/power_ai");
  a.powerHurtAI = Svg("board/power_ai_hurt");
  a.ringPlayer = Svg("board/ring_player");
  a.ringAI = Svg("board/ring_ai");
  a.ringPlayerFront = Svg("board/ring_player_front");
  a.ringAIFront = Svg("board/ring_ai_front");
  a.bonusPlus = Svg("board/bonus_plus");
  a.bonusMinus = Svg("board/bonus_minus");
  a.markerSpent = Svg("board/marker_spent");
  a.markerStep = Svg("board/marker_step");
  a.markerForest = Svg("board/marker_forest");
  a.powerText = Hex(0xFFFFFF);
  a.powerOutline = Hex(0x0C1222);
}

// The collection is built on the first call and reused afterwards. Its paths come without an
// extension, which is added here.
std::string FigurePicture(UnitKinds kind) {
  static const TempPrefabsPathCollection paths;
  return paths.GetPath(kind) + ".svg";
}

// Returns each path once, in the order first met. The temporary holders exist only to be filled
// and read, so the scene's own holders are neither needed nor changed.
std::vector<std::string> AllResourcePaths() {
  std::vector<std::string> out;
  auto add = [&out](const Sprite& s) {
    // A linear search keeps the order of discovery, which a sorted set would lose; its cost grows
    // with the square of the number of paths.
    if (std::find(out.begin(), out.end(), s.path) == out.end()) out.push_back(s.path);
  };

  SurfaceAssets surfaces;
  Fill(surfaces);
  for (SurfaceKinds k : kSurfaces) {
    for (const Sprite& s : surfaces.GetSprites(k)) add(s);
  }
  BonusAssets bonuses;
  Fill(bonuses);
  for (BonusKinds k : kBonuses) add(bonuses.GetSprite(k));
  PerksAssets perks;
  Fill(perks);
  // The same member pointers that Fill wrote through are used to read, so a new row in the table
  // is listed without a change here.
  for (const PerkArt& p : kPerks) {
    add(perks.*p.active);
    add(perks.*p.passive);
    add(perks.*p.chosen);
  }
  ScienceAssets sciences;
  Fill(sciences);
  for (const ScienceArt& s : kSciences) add(sciences.*s.image);
  UnitAssets units;
  Fill(units);
  for (const Sprite& s : units.icons) add(s);
  DifAssets difs;
  Fill(difs);
  for (DifKinds k : kDifs) add(difs.GetImage(k));
  GameModeAssets modes;
  Fill(modes);
  for (GameModes m : kModes) add(modes.GetIcon(m));
  RanksAssets ranks;
  Fill(ranks);
  for (const RankArt& r : kRanks) {
    add(ranks.*r.image);
    add(ranks.*r.green);
    add(ranks.*r.red);
  }
  AssetsAI ai;
  Fill(ai);
  for (const Sprite& s : ai.s_AIEvilStates) add(s);
  // Relies on the unit kinds being numbered from 0 without gaps up to kUnitKindCount - 1. The path
  // is wrapped in a Sprite so that it passes through the same duplicate check.
  for (int k = 0; k < kUnitKindCount; ++k) add({FigurePicture(static_cast<UnitKinds>(k))});
  BoardArt board;
  Fill(board);
  // BoardArt has no table, so its single pictures are named one by one: one newly set in
  // Fill(BoardArt&) must be added here too. Pointers avoid copying the sprites into the list.
  for (const Sprite* s : {&board.frameMove, &board.frameAttack, &board.frameMerge, &board.frameBonus, &board.frameHeal,
                          &board.frameMergeNoScience, &board.derrickPlayer, &board.derrickAI, &board.derrickNeutral,
                          &board.flagPlayer, &board.flagAI, &board.flagNeutral, &board.anomaly, &board.captureBar,
                          &board.powerNormal, &board.powerHurt, &board.powerNormalAI, &board.powerHurtAI,
                          &board.ringPlayer, &board.ringAI, &board.ringPlayerFront, &board.ringAIFront,
                          &board.bonusPlus, &board.bonusMinus,
                          &board.markerSpent, &board.markerStep, &board.markerForest}) {
    add(*s);
  }
  // The town pictures are lists with one entry per level, so they need a loop of their own.
  for (const auto* towns : {&board.townPlayer, &board.townAI, &board.townNeutral}) {
    for (const Sprite& s : *towns) add(s);
  }
  // Several shapes may use one picture; the check in add keeps it to a single entry.
  for (const EffectLook& look : EffectLooks()) {
    for (const EffectShape& shape : look.shapes) add({EffectPicture(shape)});
  }
  // The interface, screen and HUD art keep their own path lists, which are merged last; a path
  // already met above is not repeated.
  for (const std::string& path : UiArt::Paths()) add({path});
  for (const std::string& path : ScreenArt::Paths()) add({path});
  for (const std::string& path : HudArt::Paths()) add({path});
  return out;
}

}  // namespace GameArt
