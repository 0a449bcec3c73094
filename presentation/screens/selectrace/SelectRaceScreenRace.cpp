/*
 * Shows one race on a card. The card hands the race to each piece and then has it redraw; on
 * closing, each piece may release what it holds, which for the preview is a pooled figure.
 */
#include "presentation/screens/selectrace/SelectRaceScreenRace.h"

#include "core/flow/Sounds.h"
#include "core/flow/UnitsManager.h"
#include "presentation/dialogs/DialogsManager.h"
#include "presentation/pools/PrefabsManager.h"

namespace {

const sUnit& FirstUnit(const sRace& race) { return UnitsManager::Instance()->dictionary->GetSUnit(race.kind, 0); }

}  // namespace

void ViewRaceScreenCompButtons::UpdateView() {
  buttonNext->SetActive(curRase != nullptr);
  buttonNextFalse->SetActive(curRase == nullptr);
}

void ViewRaceScreenCompRaceDescr::UpdateView() {
  if (!curRase) return;
  raceName->SetText(curRase->Name());
  raceDescr->SetText(curRase->Descr());
}

void ViewRaceScreenCompRaceDescr::ShowUnitDescr() {
  GameSounds::Play(Sounds::Click);
  if (curRase) DialogsManager::Instance()->OpenDialogUnitInfo(FirstUnit(*curRase));
}

void ViewRaceScreenRacePreview::UpdateView() {
  if (!curRase) return;
  const UnitKinds kind = FirstUnit(*curRase).kind;
  // A figure of another kind goes back to the pool first. One of the same kind is kept, so a plain
  // redraw does not swap it.
  if (unit && unit->unitKind != kind) OnClose();
  if (!unit) {
    PrefabUnitView& figure = PrefabsManager::Pool().GetPrefab(kind);
    figure.gameObject().SetParent(&gameObject(), false);
    figure.transform().SetLocalScale({1, 1, 1});
    figure.transform().SetLocalPosition({0, 0, 0});
    figure.gameObject().SetActive(true);
    figure.Switch(true);
    unit = &figure;
  }
  unit->PlayAnim(UnitViewImageAnimKinds::Stand);
}

void ViewRaceScreenRacePreview::OnClose() {
  if (!unit) return;
  PrefabUnitView* figure = unit;
  // Cleared before the figure is freed, so a second OnClose finds nothing to return.
  unit = nullptr;
  figure->Free();
}

void ViewRaceScreenRacePreview::OnEnable() {
  // The figure may have been set up while the page was off, so its animation is started again
  // here.
  if (unit) unit->PlayAnim(UnitViewImageAnimKinds::Stand);
}

void SelectRaceScreenRace::Setup(const sRace* r) {
  race = r;
  for (IViewRaceScreenComp* c : comps) c->Setup(r);
  UpdateView();
}

void SelectRaceScreenRace::UpdateView() {
  for (IViewRaceScreenComp* c : comps) c->UpdateView();
}

void SelectRaceScreenRace::OnClose() {
  for (IViewRaceScreenComp* c : comps) c->OnClose();
}
