/*
 * Maps a bonus kind to the member that applies it, so the reference is valid as long as the
 * manager lives.
 */
#include "core/flow/BonusManager.h"

IBonusProcessors& BonusManager::GetProc(BonusKinds bonus) {
  switch (bonus) {
    case BonusKinds::NewUnit: return procNewUnit;
    case BonusKinds::Upgrade: return procUpgrade;
    case BonusKinds::Resources: return procResources;
    case BonusKinds::Science: return procScience;
    default: return procHeal;
  }
}
