// The career's rules and the questions the screens ask of it. Everything
// reads and writes the run's career (CareerManager).
#pragma once

#include <vector>

#include "core/perks/PerksKinds.h"
#include "core/units/UnitEnums.h"
#include "progress/career/CareerMissionsDictionary.h"
#include "progress/career/RanksDictionary.h"

namespace CareerProcessor {

// A won career battle: its experience, at most one promotion, the next mission.
void OnMissionWin();
// The experience and the promotion of a win.
void CheckNewRankOnMissionEnd();
// The move to the next mission, unless the win ended the career.
void ChextStartNewMissionOnMissionEnd();

// None past the table.
const CareerMission* GetCurMission();
// The mission just won, whose experience the result screen shows.
const CareerMission* GetPrevMission();
const Rank& GetCurRank();
// Asked only while the career has not ended.
const Rank& GetNextRank();

bool IsCareerEnded();
bool IsAvPerks();
bool IsAvBattles();
bool IsAvRace(RaceKinds race);
// Whether the current rank allows one more career perk.
bool IsAvNewPerk();
// The perks offered at the current rank: those of its level, in table order.
std::vector<PerksKinds> GetNewPerks();
// The perks of the same level as `changedPerkKind`, itself included, in table order.
std::vector<PerksKinds> GetPerksForChange(PerksKinds changedPerkKind);

// After the career has ended: back to rank 0, with the tutorial counted.
void RestartCareer();

}  // namespace CareerProcessor
