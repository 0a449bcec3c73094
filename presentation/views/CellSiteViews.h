// The sites on a cell view: an oil derrick, a town or an anomaly, each a
// pooled picture with its capture timer, shown while the cell has the site,
// 65 % opaque while a unit stands on it, and the floating labels of its
// energy, population and research.
#pragma once

#include <vector>

#include "engine/Bus.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "presentation/controls/ProgressBarView.h"
#include "presentation/pools/PrefabClass.h"
#include "presentation/views/CellView.h"

class Cell;
class Player;

// ---- capture timers: a bar over a site while a side is taking it ----

// The capture timers' bar. The engine draws no masks, so the fill is drawn
// only where it lies inside the bar's slot (its own full height, |maxLeft|,
// about y 0); and an idle bar takes no frames.
class CaptureBar : public ProgressBarViewOil {
 public:
  void UpdateView(int cur, int max, std::function<void()> after);
  void UpdateView(int cur, int max);
  void ResetView();

 protected:
  void Update(float dt) override;

 private:
  void Wake();
  void Crop();
};

class CellViewCompOilCaptureTimer : public engine::Component {
 public:
  CaptureBar* bar = nullptr;
  void UpdateView(const Cell& cell);
};

class CellViewCompTownCaptureTimer : public engine::Component {
 public:
  CaptureBar* bar = nullptr;
  void UpdateView(const Cell& cell);
};

class CellViewCompAnomalyCaptureTimer : public engine::Component {
 public:
  CaptureBar* bar = nullptr;
  void UpdateView(const Cell& cell);
};

// ---- the pictures ----

inline constexpr engine::Color kSiteUnderUnit{1, 1, 1, 0.65f};

class DerrickView : public engine::Component {
 public:
  engine::SpriteRenderer* iDerrick = nullptr;
  engine::SpriteRenderer* iFlag = nullptr;
  engine::Sprite sDerrickPlayer, sDerrickAI, sDerrickNeutral, sFlagPlayer, sFlagAI, sFlagNeutral;

  void UpdateView(const Cell& cell);
};

class TownView : public engine::Component {
 public:
  std::vector<engine::Sprite> sLevelsPlayers, sLevelsAI, sLevelsNeutral;  // by town level
  engine::Sprite sFlagPlayer, sFlagAI, sFlagNeutral;
  engine::SpriteRenderer* iTown = nullptr;
  engine::SpriteRenderer* iFlag = nullptr;
  const Cell* cell = nullptr;  // the cell last shown
  engine::Color aColor = kSiteUnderUnit;

  void UpdateView(const Cell& c);
};

class AnomalyView : public engine::Component {
 public:
  std::vector<float> sLevelsScales;  // by anomaly level
  engine::SpriteRenderer* iAnomaly = nullptr;
  engine::Transform* tAnomaly = nullptr;
  const Cell* cell = nullptr;
  engine::Color aColor = kSiteUnderUnit;

  void UpdateView(const Cell& c);
};

// ---- the pooled site figures ----

class OilDerrickPrefab : public PrefabClass {
 public:
  DerrickView* derrickView = nullptr;
  CellViewCompOilCaptureTimer* captureTimer = nullptr;
};

class TownPrefab : public PrefabClass {
 public:
  TownView* townView = nullptr;
  CellViewCompTownCaptureTimer* captureTimer = nullptr;
};

class AnomalyPrefab : public PrefabClass {
 public:
  AnomalyView* anomalyView = nullptr;
  CellViewCompAnomalyCaptureTimer* captureTimer = nullptr;
};

// ---- the layers of the cell view ----

// What the three site layers share: the messages they hear while active,
// that is while their cell has the site.
class CellViewCompSite : public CellViewComp {
 public:
  bool showsLabels = true;  // none on a still board

 protected:
  void ShowLabel(PrefabKinds kind, int value, engine::Transform* place) const;
  void OnDisable() override { subscriptions_.Clear(); }
  engine::Subscriptions subscriptions_{engine::bus()};
};

class CellViewCompOilDerrick : public CellViewCompSite {
 public:
  engine::Transform* oilEnergyMessagePlace = nullptr;
  OilDerrickPrefab* derrickView = nullptr;

  void UpdateView() override;

 protected:
  void OnEnable() override;

 private:
  void OnPlayerStartTurn(const Player& player);
};

class CellViewCompTown : public CellViewCompSite {
 public:
  engine::Transform* townEnergyMessagePlace = nullptr;
  TownPrefab* townView = nullptr;

  void UpdateView() override;

 protected:
  void OnEnable() override;
};

class CellViewCompAnomaly : public CellViewCompSite {
 public:
  engine::Transform* anomalyEnergyMessagePlace = nullptr;
  AnomalyPrefab* anomalyView = nullptr;

  void UpdateView() override;

 protected:
  void OnEnable() override;
};
