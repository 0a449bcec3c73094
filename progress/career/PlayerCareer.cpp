/*
 * Resolves the career's stored numbers into table rows; a mission number out of range gives null,
 * a rank out of range throws.
 */
#include "progress/career/PlayerCareer.h"

#include "progress/career/CareerManager.h"
#include "progress/career/MissonsManager.h"

const CareerMission* PlayerCareer::CurMission() const {
  return MissonsManager::Instance()->missionsDictionary.GetMission(curMission);
}

const Rank& PlayerCareer::CurRank() const { return CareerManager::Instance()->ranksDictionary->GetRank(curRank); }
