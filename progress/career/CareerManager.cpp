#include "progress/career/CareerManager.h"

#include <stdexcept>

CareerManager::~CareerManager() {
  if (PlayerPerks::careerSource == this) PlayerPerks::careerSource = nullptr;
}

void CareerManager::Initialize() {
  isloaded = false;
  Publish();
  if (!ranksAssets) throw std::logic_error("CareerManager has no rank pictures");
  ranksDictionary = std::make_unique<RanksDictionary>(*ranksAssets);
  PlayerPerks::careerSource = this;
  KeepAlive();
  isloaded = true;
}
