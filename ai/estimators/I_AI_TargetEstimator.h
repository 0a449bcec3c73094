// The base of the opponent's scorers: it hands every target to the scoring
// operation of its kind, and holds the terms and formulas the modes share.
// Scores are signed integers; every division truncates toward zero.
#pragma once

#include <vector>

#include "ai/targets/AI_Target.h"

class CellPlace;
class Player;
class Unit;

class I_AI_TargetEstimator {
 public:
  virtual ~I_AI_TargetEstimator() = default;

  // `player` is the acting side. A score left unwritten stays 0.
  virtual void Estimate(const Player& player, const std::vector<AI_Target*>& targets);
  virtual void EstimateAttack(const Player&, AI_Target&) {}
  virtual void EstimateHeal(const Player&, AI_Target&) {}
  virtual void EstimateTownCapture(const Player&, AI_Target&) {}
  virtual void EstimateAnomalyCapture(const Player&, AI_Target&) {}
  // -5 onto a cell that holds a unit, else 1.
  virtual void EstimateGo(const Player&, AI_Target& target);
  virtual void EstimateMerge(const Player&, AI_Target&) {}
  virtual void EstimateNewUnit(const Player&, AI_Target&) {}
  virtual void EstimateBonus(const Player&, AI_Target&) {}
  virtual void EstimateSkipTurn(const Player&, AI_Target&) {}
  virtual void EstimateOilCapture(const Player&, AI_Target&) {}

 protected:
  // The acting unit, and the unit on the target cell.
  static const Unit& A(const AI_Target& t) { return *t.unit; }
  static const Unit& V(const AI_Target& t);
  static int P(const Unit& u);
  static int PM(const Unit& u);
  static int Level(const Unit& u);
  static int Y(const Unit& u);

  // -10 when the opponent is falling behind and the acting unit, standing on
  // its home rows, would leave them for a victim outside; otherwise 2.
  static int HomeDefence(const AI_Target& t);
  // An attack within reach, by how much the victim would lose.
  static int NearAttack(const AI_Target& t, int homeDefence);
  // An attack beyond reach: 0 for a unit that cannot move; a score at or
  // below 0 turns into 3 while the home is not in danger.
  static int DistantAttack(const AI_Target& t, int homeDefence);

  // ---- the modes with sites ----
  // What an action scores that would take a unit off a site it is taking.
  static constexpr int kBusy = -5;
  static constexpr int kBusyMove = -4;
  // The cell the acting unit stands on, and the capture it is running there.
  static const CellPlace& Under(const AI_Target& t);
  static bool HoldsUnfinishedDerrick(const AI_Target& t);
  static bool HoldsUnfinishedTown(const AI_Target& t);
  // Planes and distance units strike without leaving the site they stand on.
  static bool StrikesFromItsCell(const Unit& u);
  // Who holds the site on the target cell, seen from the acting `player`.
  enum class SiteOwner { None, Mine, Theirs };
  static SiteOwner DerrickOwner(const Player& player, const AI_Target& t);
  static SiteOwner TownOwner(const Player& player, const AI_Target& t);
  static SiteOwner OwnerSeenBy(const Player& player, const Player* owner);
  // An attack within reach in the towns and science modes: the victim's loss
  // counts more, the way there less.
  static int SiteNearAttack(const AI_Target& t);
  // -30 while the human is still small, weak and early in the battle, so the
  // opponent does not take its first towns away at once; otherwise 0.
  static int GetStartLevelCorrectionTownCapture();
  // An upgrade bonus: worth taking for any unit that is no base yet, and for
  // a base only while its race may raise one more.
  static int UpgradeBonus(const Player& player, const AI_Target& t);
  // A heal and a merge by a unit that may be `busy` taking a site: it heals
  // only within reach; a merge onto a derrick is worth `ontoDerrick` more,
  // less the way there.
  static int SiteHeal(const AI_Target& t, bool busy);
  static int SiteMerge(const AI_Target& t, bool busy, int ontoDerrick);
  // The bonuses of the oil and towns modes.
  static int SiteModeBonus(const Player& player, const AI_Target& t);
  // A capture worth little still beats the moves and the skip.
  static int AtLeastThree(int x) { return x <= 3 ? 3 : x; }
};
