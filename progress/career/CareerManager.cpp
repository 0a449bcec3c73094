/*
 * Offers the career to new battles and to the flow, and on destruction withdraws each pointer that
 * is still its own.
 */
#include "progress/career/CareerManager.h"

#include <stdexcept>

#include "progress/career/CareerProcessor.h"

CareerManager::~CareerManager() {
  if (PlayerPerks::careerSource == this) PlayerPerks::careerSource = nullptr;
  if (FlowPorts::career == this) FlowPorts::career = nullptr;
}

void CareerManager::Initialize() {
  isloaded = false;
  Publish();
  // The rank table copies its pictures from the assets, so the scene must set them before this
  // runs.
  if (!ranksAssets) throw std::logic_error("CareerManager has no rank pictures");
  ranksDictionary = std::make_unique<RanksDictionary>(*ranksAssets);
  PlayerPerks::careerSource = this;
  FlowPorts::career = this;
  KeepAlive();
  isloaded = true;
}

void CareerManager::OnMissionWin() { CareerProcessor::OnMissionWin(); }
