// A race card: the pieces that show one race (its name and description, the
// figure of its first unit, the choose button) and the card that holds them.
// The career and result screens show race figures with the same piece.
#pragma once

#include <vector>

#include "core/units/RaceDictionary.h"
#include "engine/Scene.h"
#include "engine/UIText.h"

class PrefabUnitView;
class SelectRaceScreenRace;

class IViewRaceScreenComp : public engine::Component {
 public:
  const sRace* curRase = nullptr;  // none: the card shows no race
  SelectRaceScreenRace* screenRace = nullptr;

  virtual void Setup(const sRace* race) { curRase = race; }
  virtual void UpdateView() {}
  virtual void OnClose() {}
};

class ViewRaceScreenCompButtons : public IViewRaceScreenComp {
 public:
  engine::GameObject* buttonNext = nullptr;
  engine::GameObject* buttonNextFalse = nullptr;

  void UpdateView() override;
};

class ViewRaceScreenCompRaceDescr : public IViewRaceScreenComp {
 public:
  engine::UIText* raceName = nullptr;
  engine::UIText* raceDescr = nullptr;

  void UpdateView() override;
  void ShowUnitDescr();
};

// The figure of the race's level-0 unit, taken from the pool and handed back
// when the card closes.
class ViewRaceScreenRacePreview : public IViewRaceScreenComp {
 public:
  PrefabUnitView* unit = nullptr;

  void UpdateView() override;
  void OnClose() override;

 protected:
  void OnEnable() override;
};

// The wins per race: kept hidden.
class ViewRaceScreenCompWinCounter : public IViewRaceScreenComp {
 public:
  engine::UIText* counter = nullptr;

  void UpdateView() override { gameObject().SetActive(false); }
};

class SelectRaceScreenRace : public engine::Component {
 public:
  std::vector<IViewRaceScreenComp*> comps;
  const sRace* race = nullptr;

  void Setup(const sRace* r);
  void UpdateView();
  void OnClose();
};
