#include "presentation/views/CellSiteViews.h"

#include <algorithm>

#include "core/board/Cell.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "core/units/UnitAnomalyCaptureCommands.h"
#include "presentation/pools/PrefabsManager.h"
#include "presentation/views/BoardPorts.h"
#include "presentation/views/ViewParts.h"

namespace {

using ViewParts::SetSprite;

const Player* Human() { return PlayerManager::Instance()->player.get(); }

engine::Color UnderUnitColor(const Cell& cell, engine::Color underUnit) {
  return cell.place.HasUnit() ? underUnit : engine::Color{};
}

void ShowLabel(PrefabKinds kind, int value, engine::Transform* place) {
  if (BoardPorts::labels && place) BoardPorts::labels->ShowCellLabel(kind, value, *place);
}

// The oil and town timers: the bar fills toward the capture, then fills up
// and hides itself once the site is held.
template <class Site>
void UpdateHeldSiteTimer(engine::Component& timer, ProgressBarViewOil& bar, const Site* site, int M) {
  engine::GameObject& obj = timer.gameObject();
  if (!site || site->IsFree()) {
    obj.SetActive(false);
    return;
  }
  if (!site->isCaptured) {
    obj.SetActive(true);
    bar.UpdateView(M - std::min(site->stepsTillCapture, M - 1), M);
    return;
  }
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
    held->captureTimer->gameObject().SetActive(timerAtStart);
    held->gameObject().SetActive(true);
  }
  (held->*picture)->UpdateView(cell);
  held->captureTimer->UpdateView(cell);
}

}  // namespace

// ---- timers ----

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
  bar->UpdateView(M - std::min(a->stepsTillCapture, M), M - 1);
}

// ---- pictures ----

void DerrickView::UpdateView(const Cell& cell) {
  const CellOilDerrick& d = *cell.place.oilDerrick;
  const bool held = d.owner && d.isCaptured;
  const bool human = d.owner == Human();
  SetSprite(*iFlag, !held ? sFlagNeutral : human ? sFlagPlayer : sFlagAI);
  SetSprite(*iDerrick, !held ? sDerrickNeutral : human ? sDerrickPlayer : sDerrickAI);
  iDerrick->color = UnderUnitColor(cell, kSiteUnderUnit);
}

void TownView::UpdateView(const Cell& c) {
  cell = &c;
  const CellTown& t = *c.place.town;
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
    ShowLabel(PrefabKinds::AnomalyDown, owner ? UnitAnomalyCaptureCommands::GetPointsForAnomalyCapture(*owner) : 1,
              anomalyEnergyMessagePlace);
  });
  subscriptions_.Add(MessageKinds::ON_ANOMALY_GET, [this](Cell* c, int points) {
    if (c == &cell()) ShowLabel(PrefabKinds::AnomalyDown, points, anomalyEnergyMessagePlace);
  });
}
