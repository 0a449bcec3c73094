/*
 * Shows a cell's derrick, town or anomaly: its picture, its capture timer and the labels that rise
 * from it. A layer's UpdateView passes through ShowSite, which borrows a pooled picture when the
 * site appears, refreshes picture and timer from the cell, and gives it back when the site is
 * gone. Capture messages trigger the same refresh, while growth, loss and turn messages only raise
 * a label. CaptureBar moves and crops the timer's fill and switches itself off when at rest.
 */
#include "presentation/views/CellSiteViews.h"

#include <algorithm>
#include <cmath>

#include "core/board/Cell.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "core/units/UnitAnomalyCaptureCommands.h"
#include "presentation/pools/PrefabsManager.h"
#include "presentation/controls/MessagePlace.h"
#include "presentation/controls/PopUpMessageView.h"
#include "presentation/views/ViewParts.h"

namespace {

using ViewParts::SetSprite;

const Player* Human() { return PlayerManager::Instance()->player.get(); }

engine::Color UnderUnitColor(const Cell& cell, engine::Color underUnit) {
  return cell.place.HasUnit() ? underUnit : engine::Color{};
}

// The oil and town timers: the bar fills toward the capture, then fills up
// and hides itself once the site is held.
template <class Site>
void UpdateHeldSiteTimer(engine::Component& timer, CaptureBar& bar, const Site* site, int M) {
  engine::GameObject& obj = timer.gameObject();
  if (!site || site->IsFree()) {
    obj.SetActive(false);
    return;
  }
  if (!site->isCaptured) {
    obj.SetActive(true);
    // The cap at M - 1 keeps at least one part filled while the site is being taken: with M = 3, 3
    // or 2 steps left give 1 of 3, and 1 step left gives 2 of 3.
    bar.UpdateView(M - std::min(site->stepsTillCapture, M - 1), M);
    return;
  }
  // A timer already hidden stays so, which keeps a site that was captured before its picture was
  // taken from flashing a full bar. The hiding waits for the glide's end as its callback.
  if (obj.activeSelf()) bar.UpdateView(M, M, [&obj] { obj.SetActive(false); });
}

// The one pattern of the three site layers: the figure is taken when the
// site comes, its picture and timer refreshed while it stays, and it is
// handed back when the site goes.
template <class Prefab, class Picture>
void ShowSite(CellViewComp& comp, const Cell& cell, Prefab*& held, Picture* Prefab::*picture, PrefabKinds kind,
              bool present, bool timerAtStart) {
  if (!present) {
    if (held) {
      held->Free();
      held = nullptr;
    }
    comp.gameObject().SetActive(false);
    return;
  }
  comp.gameObject().SetActive(true);
  if (!held) {
    held = &PrefabsManager::Pool().GetPrefab<Prefab>(kind);
    ViewParts::HangUnder(held->gameObject(), comp.gameObject());
    held->captureTimer->bar->ResetView();
    // UpdateHeldSiteTimer never switches on the timer of a captured site, so the oil and town
    // layers rely on starting hidden.
    held->captureTimer->gameObject().SetActive(timerAtStart);
    held->gameObject().SetActive(true);
  }
  (held->*picture)->UpdateView(cell);
  held->captureTimer->UpdateView(cell);
}

}  // namespace

// ---- timers ----

void CaptureBar::UpdateView(int cur, int max, std::function<void()> after) {
  ProgressBarViewOil::UpdateView(cur, max, std::move(after));
  Wake();
}

void CaptureBar::UpdateView(int cur, int max) {
  ProgressBarViewOil::UpdateView(cur, max);
  Wake();
}

void CaptureBar::ResetView() {
  ProgressBarViewOil::ResetView();
  // A sleeping bar gets no Update, so the crop has to be redone here.
  Crop();
}

void CaptureBar::Wake() {
  // One already there waits, idle, for a later glide.
  const engine::Vec3 at = energyValue->transform().localPosition();
  if (isAnim || (at.xy() - newTarget.xy()).Length() > 0.01f) SetEnabled(true);
}

void CaptureBar::Update(float dt) {
  // Noted before the step, so the bar sleeps only after a frame that neither began nor ended in
  // motion; a glide's last frame and a new glide started from its callback both keep it awake.
  const bool wasMoving = isAnim;
  ProgressBarViewOil::Update(dt);
  Crop();
  if (!wasMoving && !isAnim) SetEnabled(false);
}

void CaptureBar::Crop() {
  const float full = std::abs(maxLeft);
  if (full <= 0) return;
  const float y = energyValue->transform().localPosition().y;
  const float shown = std::clamp(full - std::abs(y), 0.0f, full);
  energyValue->size.y = shown;
  // Nothing is left to show, and going on would divide by zero below.
  if (shown <= 0) return;
  // The part inside the slot [-full/2, full/2], whatever side it left by.
  const float lo = std::max(y - full * 0.5f, -full * 0.5f);
  const float hi = std::min(y + full * 0.5f, full * 0.5f);
  // The pivot places the shortened fill so that it covers lo to hi while its position stays at y.
  // With full = 49 and y = -29, shown is 20, lo is -24.5 and hi is -4.5, and the pivot becomes 0.5
  // - 14.5 / 20 = -0.225.
  energyValue->pivot.y = 0.5f - ((lo + hi) * 0.5f - y) / shown;
}

void CellViewCompOilCaptureTimer::UpdateView(const Cell& cell) {
  UpdateHeldSiteTimer(*this, *bar, cell.place.oilDerrick.get(), Settings::stepsTillOilCaptureMax);
}

void CellViewCompTownCaptureTimer::UpdateView(const Cell& cell) {
  UpdateHeldSiteTimer(*this, *bar, cell.place.town.get(), Settings::stepsTillTownCaptureMax);
}

void CellViewCompAnomalyCaptureTimer::UpdateView(const Cell& cell) {
  constexpr int M = Settings::stepsTillAnomalyCaptureMax;
  const CellAnomaly* a = cell.place.anomaly.get();
  if (!a || a->IsFree()) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  // Counting over M - 1 starts the bar empty and has it full with one step left: with M = 4, 4
  // steps left give 0 of 3 and 1 step left gives 3 of 3.
  bar->UpdateView(M - std::min(a->stepsTillCapture, M), M - 1);
}

// ---- pictures ----

void DerrickView::UpdateView(const Cell& cell) {
  const CellOilDerrick& d = *cell.place.oilDerrick;
  // An owner alone is not enough: a derrick still being taken keeps its neutral look.
  const bool held = d.owner && d.isCaptured;
  const bool human = d.owner == Human();
  SetSprite(*iFlag, !held ? sFlagNeutral : human ? sFlagPlayer : sFlagAI);
  SetSprite(*iDerrick, !held ? sDerrickNeutral : human ? sDerrickPlayer : sDerrickAI);
  iDerrick->color = UnderUnitColor(cell, kSiteUnderUnit);
}

void TownView::UpdateView(const Cell& c) {
  cell = &c;
  const CellTown& t = *c.place.town;
  // at() throws when the art has no picture for this level, so each list needs one per town level.
  const auto level = static_cast<std::size_t>(t.level);
  if (!t.owner || !t.isCaptured) {
    SetSprite(*iFlag, sFlagNeutral);
    SetSprite(*iTown, sLevelsNeutral.at(level));
  } else if (t.owner == Human()) {
    SetSprite(*iFlag, sFlagPlayer);
    SetSprite(*iTown, sLevelsPlayers.at(level));
  } else {
    SetSprite(*iFlag, sFlagAI);
    SetSprite(*iTown, sLevelsAI.at(level));
  }
  iTown->color = UnderUnitColor(c, aColor);
}

void AnomalyView::UpdateView(const Cell& c) {
  cell = &c;
  const int level = c.place.anomaly->level;
  if (level >= 0) {
    const float s = sLevelsScales.at(static_cast<std::size_t>(level));
    tAnomaly->SetLocalScale({s, s, 1});
  }
  iAnomaly->color = UnderUnitColor(c, aColor);
}

// ---- the site layers ----

// A label of the cell's own kind rises from its place, then over the board.
void CellViewCompSite::ShowLabel(PrefabKinds kind, int value, engine::Transform* place) const {
  if (!showsLabels) return;
  PrefabsManager::Pool().GetPrefab<PopUpMessageView>(kind).ShowMessage(value, place, &BoardViewTransform());
}

// ---- oil derrick ----

void CellViewCompOilDerrick::UpdateView() {
  const Cell& c = cell();
  ShowSite(*this, c, derrickView, &OilDerrickPrefab::derrickView, PrefabKinds::OilDerrick, c.place.HasOilDerrick(),
           false);
}

void CellViewCompOilDerrick::OnEnable() {
  subscriptions_.Add(MessageKinds::ON_OIL_CAPTURE, [this] { UpdateView(); });
  subscriptions_.Add(MessageKinds::ON_PLAYER_START_TURN, [this](Player* p) { OnPlayerStartTurn(*p); });
}

void CellViewCompOilDerrick::OnPlayerStartTurn(const Player& player) {
  const CellOilDerrick* d = cell().place.oilDerrick.get();
  // Only the human player's captured derricks raise a label, a fixed 1, at the start of that
  // player's turn.
  if (d && d->IsCaptured(&player) && &player == Human()) ShowLabel(PrefabKinds::OilEnergy, 1, oilEnergyMessagePlace);
}

// ---- town ----

void CellViewCompTown::UpdateView() {
  const Cell& c = cell();
  ShowSite(*this, c, townView, &TownPrefab::townView, PrefabKinds::Town, c.place.HasTown(), false);
}

void CellViewCompTown::OnEnable() {
  subscriptions_.Add(MessageKinds::ON_TOWN_CAPTURE, [this] { UpdateView(); });
  subscriptions_.Add(MessageKinds::ON_TOWN_GROWTH, [this](Cell* c) {
    if (c == &cell()) ShowLabel(PrefabKinds::TownGrowth, 1, townEnergyMessagePlace);
  });
  subscriptions_.Add(MessageKinds::ON_TOWN_DOWN, [this](Cell* c, int count) {
    if (c == &cell()) ShowLabel(PrefabKinds::TownDown, -count, townEnergyMessagePlace);
  });
}

// ---- anomaly ----

void CellViewCompAnomaly::UpdateView() {
  const Cell& c = cell();
  // Its timer shows from the start; the refresh hides it while nobody explores.
  ShowSite(*this, c, anomalyView, &AnomalyPrefab::anomalyView, PrefabKinds::AnomalyView, c.place.HasAnomaly(), true);
}

void CellViewCompAnomaly::OnEnable() {
  subscriptions_.Add(MessageKinds::ON_ANOMALY_CAPTURE, [this] { UpdateView(); });
  subscriptions_.Add(MessageKinds::ON_ANOMALY_GROWTH, [this](Cell* c) {
    if (c == &cell()) ShowLabel(PrefabKinds::AnomalyDown, -1, anomalyEnergyMessagePlace);
  });
  subscriptions_.Add(MessageKinds::ON_ANOMALY_DOWN, [this](Cell* c) {
    if (c != &cell()) return;
    const Player* owner = c->place.owner;
    // Without an owner there is no player to ask for the points, and the label shows 1.
    ShowLabel(PrefabKinds::AnomalyDown, owner ? UnitAnomalyCaptureCommands::GetPointsForAnomalyCapture(*owner) : 1,
              anomalyEnergyMessagePlace);
  });
  subscriptions_.Add(MessageKinds::ON_ANOMALY_GET, [this](Cell* c, int points) {
    if (c == &cell()) ShowLabel(PrefabKinds::AnomalyDown, points, anomalyEnergyMessagePlace);
  });
}
