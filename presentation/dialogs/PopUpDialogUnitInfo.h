// Information about one unit type: its figure, name, description, power,
// damage range, walking radius, attack range, the surfaces it may enter and
// its level, with steps to the race's next and previous levels. It shows the
// type's table values, never a unit's current state. Tapping a parameter's
// badge names it in a small panel. Closing it reports the level action
// OpenUnitInfo, which the tutorial waits for.
#pragma once

#include <string>
#include <vector>

#include "core/units/UnitEnums.h"
#include "engine/Graphic.h"
#include "engine/UIText.h"
#include "presentation/dialogs/IPopUpDialog.h"
#include "text/LocalStrings.h"

class Unit;
struct sUnit;
class PrefabUnitView;

// A panel that can show a text.
class IUnitInfoInformer : public engine::Component {
 public:
  virtual void Show(LocalStrings /*par*/) {}
  virtual void Show(const std::string& /*s*/) {}
};

class UnitParDescrView : public IUnitInfoInformer {
 public:
  engine::UIText* text = nullptr;

  void Show(LocalStrings par) override;
  void Show(const std::string& s) override;
  void Close() { gameObject().SetActive(false); }
  void CloseNow() { gameObject().SetActive(false); }
};

// On each parameter's control.
class UnitParView : public engine::Component {
 public:
  std::string parID;  // a key's member name
  IUnitInfoInformer* unitInfoDialog = nullptr;

  void ShowDescr();
};

class PopUpDialogUnitInfo : public IPopUpDialog {
 public:
  // The unit of the board it was opened for; none for a type shown on a
  // menu screen. Only a board unit's dialog reports its closing as a level
  // action: the career and selection screens' dialogs are no lesson step.
  Unit* unit = nullptr;
  const ::sUnit* sUnit = nullptr;
  engine::Transform* unitPlace = nullptr;
  PrefabUnitView* prefabUnitView = nullptr;
  engine::UIImage* iLevel = nullptr;
  std::vector<engine::UIImage*> iSurfaces;
  // Beside each surface icon: the sign of the power bonus there.
  std::vector<engine::UIImage*> iSurfaceBonuses;
  engine::UIText *tName = nullptr, *tDescription = nullptr, *tPower = nullptr, *tAttack = nullptr;
  engine::UIText *tRadMove = nullptr, *tRadAttack = nullptr;
  engine::GameObject *bNext = nullptr, *bPrev = nullptr;
  UnitParDescrView* parDescrView = nullptr;
  float sutfacesDeltaX = 100;  // half the spacing of the surface icons

  void Setup(Unit& u);
  void Setup(const ::sUnit& type);
  void UpdateView();
  void UpdateUnitInfo();
  void UpdateUnitView();
  void FreePrefabUnit();
  void UpdatePower();
  void UpdateAttack();
  void UpdateRadMove();
  void UpdateRadAttack();
  void UpdateSurfaces();
  void UpdateLevel();
  void UpdateButtons();
  void ShowNext();
  void ShowPrev();

  void Show() override;
  void Close() override;
  void CloseNow() override;

  // "2-5", "1", or empty for a base that does not shoot.
  static std::string GetAttackDescr(UnitType type, int power, RacePerks racePerk);
  // The surfaces shown: the type's own in table order, oil left out.
  static std::vector<SurfaceKinds> ShownSurfaces(const ::sUnit& type);
  // The sign of the power bonus a race gets on a surface: the surface
  // table's figure, or the water race's own rule (+1 on water, -1 elsewhere
  // away from it). Sciences are not counted: the dialog shows the type.
  static int ShownTerrBonus(RacePerks racePerk, SurfaceKinds surface);

 private:
  void Step(int levels);
};
