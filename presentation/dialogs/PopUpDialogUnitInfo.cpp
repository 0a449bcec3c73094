/*
 * Shows a unit type's figures, surfaces and animated picture, either for a unit on the board or
 * for a bare type. Both Setups set sUnit, which the update methods read, and the level arrows swap
 * sUnit for the same race's type one level away and redraw. The picture is borrowed from the
 * prefab pool and has to go back before another is taken or the dialog closes. The unit pointer
 * matters only at the end, where CloseNow announces the closing of a real unit's dialog.
 */
#include "presentation/dialogs/PopUpDialogUnitInfo.h"

#include <algorithm>

#include "core/Settings.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/RaceManager.h"
#include "core/flow/Sounds.h"
#include "core/flow/SurfaceManager.h"
#include "core/flow/UnitsManager.h"
#include "core/messages/MessageKinds.h"
#include "core/units/Unit.h"
#include "engine/Engine.h"
#include "presentation/assets/UiArt.h"
#include "presentation/pools/PrefabsManager.h"
#include "presentation/tutorial/TutorialManager.h"
#include "text/LSM.h"
#include "text/LangManager.h"
#include "text/TextCase.h"

void UnitParDescrView::Show(LocalStrings par) { Show(LSM::S(par)); }

void UnitParDescrView::Show(const std::string& s) {
  text->SetText(s);
  gameObject().SetActive(true);
}

void UnitParView::ShowDescr() {
  GameSounds::Play(Sounds::Click);
  const LangManager* lang = LangManager::Instance();
  // Without a language manager the text is that of LocalStrings::None; without a dialog the press
  // only clicks.
  if (unitInfoDialog) unitInfoDialog->Show(lang ? lang->S(parID) : LSM::S(LocalStrings::None));
}

// Melee runs from half the power, at least 1, to the full power: 5 gives 2-5. Distance units,
// planes and units of the three listed race perks run from 1 to half the power: 6 gives 1-3.
// Halves round down. Other units give an empty string, which UpdateAttack shows as a dash.
std::string PopUpDialogUnitInfo::GetAttackDescr(UnitType type, int power, RacePerks racePerk) {
  int lo = 0, hi = 0;
  const bool shootingBase =
      racePerk == RacePerks::RocketBase || racePerk == RacePerks::MovingBase || racePerk == RacePerks::WaterRace;
  if (type == UnitType::Melee) {
    lo = power <= 1 ? 1 : power / 2;
    hi = power;
  } else if (type == UnitType::Distance || type == UnitType::Planes || shootingBase) {
    lo = 1;
    hi = power / 2;
  } else {
    return {};
  }
  // A range without width shrinks to its lower bound: a distance unit of power 3 has 1 to 1 and
  // reads 1. So does one of power 0, whose upper bound falls below the lower.
  return hi > lo ? std::to_string(lo) + "-" + std::to_string(hi) : std::to_string(lo);
}

std::vector<SurfaceKinds> PopUpDialogUnitInfo::ShownSurfaces(const ::sUnit& type) {
  std::vector<SurfaceKinds> out;
  for (SurfaceKinds s : type.avSurfaces) {
    if (s != SurfaceKinds::Oil) out.push_back(s);
  }
  return out;
}

int PopUpDialogUnitInfo::ShownTerrBonus(RacePerks racePerk, SurfaceKinds surface) {
  // For this perk the surface's own bonus is ignored: water counts as a plus and any other surface
  // as a minus.
  if (racePerk == RacePerks::WaterRace) return surface == SurfaceKinds::Water ? 1 : -1;
  return SurfaceManager::Instance()->GetSSurface(surface).powerBonus;
}

void PopUpDialogUnitInfo::Setup(Unit& u) {
  unit = &u;
  sUnit = u.props.sUnit;
  UpdateView();
}

void PopUpDialogUnitInfo::Setup(const ::sUnit& type) {
  // With no unit, CloseNow skips its announcement and the tutorial step.
  unit = nullptr;
  sUnit = &type;
  UpdateView();
}

void PopUpDialogUnitInfo::UpdateView() {
  UpdateUnitInfo();
  UpdatePower();
  UpdateAttack();
  UpdateRadMove();
  UpdateRadAttack();
  UpdateSurfaces();
  UpdateLevel();
  UpdateButtons();
}

void PopUpDialogUnitInfo::UpdateUnitInfo() {
  tName->SetText(text::ToUpper(sUnit->Name()));
  tDescription->SetText(sUnit->Descr());
  UpdateUnitView();
}

void PopUpDialogUnitInfo::UpdateUnitView() {
  // The old figure goes back first; overwriting the pointer would leave it out of the pool's
  // reach.
  if (prefabUnitView) FreePrefabUnit();
  PrefabUnitView& figure = PrefabsManager::Pool().GetPrefab(sUnit->kind);
  figure.gameObject().SetParent(&unitPlace->gameObject(), false);
  // A pooled figure may still carry the place and scale of its last use, so both are reset.
  figure.transform().SetLocalPosition({0, 0, 0});
  figure.transform().SetLocalScale({1, 1, 1});
  figure.gameObject().SetActive(true);
  figure.PlayAnim(UnitViewImageAnimKinds::Stand);
  prefabUnitView = &figure;
}

void PopUpDialogUnitInfo::FreePrefabUnit() {
  if (!prefabUnitView) return;
  PrefabUnitView* figure = prefabUnitView;
  // Cleared before Free, so a repeated call finds nothing to return. Close and CloseNow both come
  // here.
  prefabUnitView = nullptr;
  figure->Free();
}

void PopUpDialogUnitInfo::UpdatePower() { tPower->SetText(std::to_string(sUnit->power)); }

void PopUpDialogUnitInfo::UpdateAttack() {
  const std::string range =
      GetAttackDescr(sUnit->unitType, sUnit->power, RaceManager::Instance()->dictionary->GetPerk(sUnit->race));
  tAttack->SetText(range.empty() ? "-" : range);
}

void PopUpDialogUnitInfo::UpdateRadMove() {
  tRadMove->SetText(std::to_string(sUnit->speed) + " " + LSM::S(LocalStrings::Label_UnitInfo_RadMeasure));
}

void PopUpDialogUnitInfo::UpdateRadAttack() {
  tRadAttack->SetText(std::to_string(sUnit->attackDistance) + " " + LSM::S(LocalStrings::Label_UnitInfo_RadMeasure));
}

void PopUpDialogUnitInfo::UpdateSurfaces() {
  const std::vector<SurfaceKinds> shown = ShownSurfaces(*sUnit);
  const int n = static_cast<int>(shown.size());
  const float d = sutfacesDeltaX;
  const RacePerks perk = RaceManager::Instance()->dictionary->GetPerk(sUnit->race);
  for (int i = 0; i < static_cast<int>(iSurfaces.size()); ++i) {
    engine::UIImage& icon = *iSurfaces[static_cast<std::size_t>(i)];
    // Icons beyond the surfaces shown are hidden; surfaces beyond the number of icons are left
    // out.
    if (i >= n) {
      icon.gameObject().SetActive(false);
      continue;
    }
    const SurfaceKinds s = shown[static_cast<std::size_t>(i)];
    icon.gameObject().SetActive(true);
    icon.SetSprite(SurfaceManager::Instance()->assets->GetSprite(s));
    const engine::Vec3 at = icon.transform().localPosition();
    // Icons stand 2 * d apart and the row is centred on zero: with d = 10, three icons take x =
    // -20, 0 and 20, and two take -10 and 10. Height and depth are kept.
    icon.transform().SetLocalPosition({2 * d * static_cast<float>(i) - d * static_cast<float>(n - 1), at.y, at.z});
    if (static_cast<std::size_t>(i) < iSurfaceBonuses.size()) {
      engine::UIImage& sign = *iSurfaceBonuses[static_cast<std::size_t>(i)];
      const int bonus = ShownTerrBonus(perk, s);
      sign.gameObject().SetActive(bonus != 0);
      sign.SetSprite(bonus > 0 ? UiArt::kBonusPlus : UiArt::kBonusMinus);
    }
  }
}

// at() throws when the level has no icon.
void PopUpDialogUnitInfo::UpdateLevel() { iLevel->SetSprite(UnitsManager::Instance()->assets->icons.at(sUnit->level)); }

void PopUpDialogUnitInfo::UpdateButtons() {
  // Hiding the arrows at both ends keeps Step from asking the dictionary for a level below 0 or
  // above the maximum.
  bNext->SetActive(sUnit->level != Settings::maxLevel);
  bPrev->SetActive(sUnit->level != 0);
}

void PopUpDialogUnitInfo::Step(int levels) {
  GameSounds::Play(Sounds::Click);
  // Only the type shown changes. unit still points to the unit the dialog was opened on, so
  // closing after a step is announced as before.
  sUnit = &UnitsManager::Instance()->dictionary->GetSUnit(sUnit->race, sUnit->level + levels);
  UpdateView();
}

void PopUpDialogUnitInfo::ShowNext() { Step(1); }

void PopUpDialogUnitInfo::ShowPrev() { Step(-1); }

void PopUpDialogUnitInfo::Show() {
  smoothly->Show();
  gameObject().SetActive(true);
  // Setup may have started the animation while the dialog was inactive, so it is started again
  // here.
  if (prefabUnitView) prefabUnitView->PlayAnim(UnitViewImageAnimKinds::Stand);
}

void PopUpDialogUnitInfo::Close() {
  parDescrView->gameObject().SetActive(false);
  FreePrefabUnit();
  IPopUpDialog::Close();
}

void PopUpDialogUnitInfo::CloseNow() {
  FreePrefabUnit();
  parDescrView->gameObject().SetActive(false);
  // Has to be tested before the deactivation below, so that a dialog already hidden announces
  // nothing.
  if (gameObject().activeInHierarchy() && unit) {
    // Cleared before the broadcast, so a CloseNow called by a listener does not announce a second
    // time.
    unit = nullptr;
    engine::bus().Broadcast(MessageKinds::ON_LEVEL_ACTION, LevelActionKinds::OpenUnitInfo);
    if (GameModeManager::Instance()->CurrentMode == GameModes::Tutorial) {
      TutorialManager::Instance()->processor.ShowCurrentTask();
    }
  }
  gameObject().SetActive(false);
}
