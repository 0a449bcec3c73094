/*
 * Applies a career win and answers the screens' questions from the one career in CareerManager. A
 * win first adds the current mission's experience and may promote, and only then moves on. The
 * order matters, because the experience is looked up through curMission and the end of the career
 * is judged by the new rank.
 */
#include "progress/career/CareerProcessor.h"

#include <stdexcept>

#include "core/Settings.h"
#include "core/flow/PerksManager.h"
#include "core/flow/RaceManager.h"
#include "core/messages/MessageKinds.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "progress/career/CareerManager.h"
#include "progress/career/MissonsManager.h"

namespace CareerProcessor {
namespace {

PlayerCareer& Career() { return CareerManager::Instance()->career; }
const RanksDictionary& Ranks() { return *CareerManager::Instance()->ranksDictionary; }

std::vector<PerksKinds> PerksOfLevel(int level) {
  const PerksDict& table = *PerksManager::Instance()->dict;
  std::vector<PerksKinds> out;
  for (PerksKinds kind : table.Order()) {
    if (table.Get(kind).level == level) out.push_back(kind);
  }
  return out;
}

}  // namespace

void OnMissionWin() {
  CheckNewRankOnMissionEnd();
  ChextStartNewMissionOnMissionEnd();
}

void CheckNewRankOnMissionEnd() {
  const CareerMission* mission = GetCurMission();
  if (!mission) throw std::logic_error("a career win past the last mission");
  PlayerCareer& career = Career();
  career.exp = engine::SaturatingAdd(career.exp, mission->exp);
  const Rank& rank = GetCurRank();
  // The top rank has no next row, so GetNext would throw here.
  if (Ranks().IsMaxRank(rank)) return;
  // One step per win, however far past the next threshold.
  if (career.exp >= Ranks().GetNext(rank).exp) {
    ++career.curRank;
    // Listeners called from here already see the new rank, but curMission still names the mission
    // just won.
    engine::bus().Broadcast(MessageKinds::ON_CHECK_EVENT, CheckEventsType::NewLevel);
  }
}

void ChextStartNewMissionOnMissionEnd() {
  if (!IsCareerEnded()) ++Career().curMission;
}

const CareerMission* GetCurMission() { return Career().CurMission(); }

const CareerMission* GetPrevMission() {
  return MissonsManager::Instance()->missionsDictionary.GetMission(Career().curMission - 1);
}

const Rank& GetCurRank() { return Career().CurRank(); }
const Rank& GetNextRank() { return Ranks().GetNext(GetCurRank()); }

bool IsCareerEnded() { return Career().curRank == Settings::maxRank; }
bool IsAvPerks() { return Career().curRank > 0; }
bool IsAvBattles() { return Career().curRank > 0; }

bool IsAvRace(RaceKinds race) {
  return Career().curRank >= RaceManager::Instance()->dictionary->GetSRace(race).minRank;
}

bool IsAvNewPerk() {
  const int n = GetCurRank().num;
  // The last rank brings no perk of its own: the limit stays at five.
  const int limit = n - (n == Settings::maxRank ? 1 : 0);
  // At rank 3 with two perks one more is allowed, and with three it is not.
  return static_cast<int>(Career().perks.perks.size()) < limit;
}

std::vector<PerksKinds> GetNewPerks() { return PerksOfLevel(GetCurRank().num); }

std::vector<PerksKinds> GetPerksForChange(PerksKinds changedPerkKind) {
  return PerksOfLevel(PerksManager::Instance()->dict->Get(changedPerkKind).level);
}

// These are the values a new career has after the tutorial, whose row 0 gives 1 experience.
void RestartCareer() {
  PlayerCareer& career = Career();
  career.curRank = 0;
  career.exp = 1;
  career.curMission = 1;
  career.perks.Reset();
}

}  // namespace CareerProcessor
