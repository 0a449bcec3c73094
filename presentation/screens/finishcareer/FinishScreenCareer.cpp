/*
 * Shows the outcome of a career mission through independent pieces. The screen passes UpdateView
 * and OnClose to each piece in comps, and a piece decides from Won() and Promoted() whether its
 * object is active. A win without promotion, a loss and a promotion are mutually exclusive, so one
 * result panel shows at a time, with the unlocked race added to a promotion. The next, retry and
 * menu buttons announce the rank check as finished before they move on.
 */
#include "presentation/screens/finishcareer/FinishScreenCareer.h"

#include <string>

#include "core/flow/EventsCheckManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/RaceManager.h"
#include "core/flow/Sounds.h"
#include "core/flow/UnitsManager.h"
#include "core/messages/MessageKinds.h"
#include "engine/Engine.h"
#include "presentation/dialogs/DialogsManager.h"
#include "presentation/screens/ScreenManager.h"
#include "presentation/screens/career/CareerScreen.h"
#include "progress/career/CareerManager.h"
#include "progress/career/CareerProcessor.h"
#include "text/LSM.h"

namespace {

bool Won() { return GameManager::Instance()->state == GameStates::PlayerWin; }

bool Promoted() { return EventsCheckManager::Instance()->IsEvent(CheckEventsType::NewLevel); }

int Exp() { return CareerManager::Instance()->career.exp; }

// The experience of the mission just won.
int Gain() {
  // Looks at the previous mission because a win has already moved the career forward; without one
  // the gain is 0.
  const CareerMission* won = CareerProcessor::GetPrevMission();
  return won ? won->exp : 0;
}

std::string WithGain(int e, int of, int g) {
  return std::to_string(e) + "/" + std::to_string(of) + " (+" + std::to_string(g) + ")";
}

void Fill(ProgressBarViewNoAnimHor& bar, int cur, int max, int gain, int gainMax) {
  bar.UpdateView(cur, max);
  bar.UpdateViewDif(gain, gainMax);
}

// Sent whether or not there was a promotion, so the buttons need not ask. It belongs before the
// next screen or battle starts.
void SettleCheckEvent() { engine::bus().Broadcast(MessageKinds::ON_CHECK_EVENT_FINISH, CheckEventsType::NewLevel); }

}  // namespace

void FinishScreenCompExp::UpdateView() {
  const int e = Exp();
  // After a loss there is no gain to show: the text is the bare experience and the second part of
  // the bar is 0 of 100. GetNextRank is asked only while the career is not ended; otherwise e over
  // e fills the bar.
  if (!Won()) {
    value->SetText(std::to_string(e));
    Fill(*bar, e, CareerProcessor::IsCareerEnded() ? e : CareerProcessor::GetNextRank().exp, 0, 100);
    return;
  }
  const int g = Gain();
  if (CareerProcessor::IsCareerEnded()) {
    value->SetText(WithGain(e, e, g));
    Fill(*bar, 100, 100, 0, 100);
    return;
  }
  const int t = CareerProcessor::GetNextRank().exp;
  value->SetText(WithGain(e, t, g));
  // The experience already includes the gain, so the bar gets the old amount and the new one. With
  // e = 130, t = 200 and g = 30 the text is "130/200 (+30)", the base is 100 of 200 and the gain
  // part reaches 130 of 200.
  Fill(*bar, e - g, t, e, t);
}

void FinishScreenCompNewLevelExp::UpdateView() {
  const int e = Exp();
  // A promotion shows a full bar and the total against itself, such as "200/200 (+30)", not
  // progress toward the following rank.
  value->SetText(WithGain(e, e, Gain()));
  Fill(*bar, 100, 100, 0, 100);
}

void FinishScreenCompTitle::UpdateView() {
  value->SetText(LSM::S(Won() ? LocalStrings::Label_YouWin : LocalStrings::Label_YouLose));
}

void FinishScreenCompWinNoLevel::UpdateView() {
  // The experience component is not in comps, so its panel has to refresh it. This happens even
  // when the panel is then hidden.
  exp->UpdateView();
  gameObject().SetActive(Won() && !Promoted());
}

void FinishScreenCompLoseNoLevel::UpdateView() {
  exp->UpdateView();
  gameObject().SetActive(!Won());
}

void FinishScreenCompWinNewLevel::UpdateView() {
  exp->UpdateView();
  const bool shown = Won() && Promoted();
  gameObject().SetActive(shown);
  if (!shown) return;
  const Rank& rank = CareerProcessor::GetCurRank();
  tRank->SetText(LSM::S(rank.name));
  tRank->color = rank.tColor;
  iRank->SetSprite(rank.imageGreen);
}

const sRace* FinishScreenCompWinNewRace::Unlocked() const {
  const int rank = CareerManager::Instance()->career.curRank;
  // Matches the exact rank, so races opened at lower ranks are not announced again. If several
  // share the rank, the first in the dictionary's order wins. The result points into the
  // dictionary and is null when the rank unlocks nothing.
  for (const auto& [kind, race] : RaceManager::Instance()->dictionary->dict) {
    if (race.minRank == rank) return &race;
  }
  return nullptr;
}

void FinishScreenCompWinNewRace::UpdateView() {
  const sRace* race = Won() && Promoted() ? Unlocked() : nullptr;
  gameObject().SetActive(race != nullptr);
  if (!race) return;
  raceView->Setup(race);
  raceView->UpdateView();
}

void FinishScreenCompWinNewRace::ShowRaceInfoDialog() {
  GameSounds::Play(Sounds::Click);
  if (const sRace* race = Unlocked()) {
    DialogsManager::Instance()->OpenDialogUnitInfo(UnitsManager::Instance()->dictionary->GetSUnit(race->kind, 0));
  }
}

void FinishScreenCompNextButton::UpdateView() { gameObject().SetActive(Won()); }

void FinishScreenCompNextButton::OnClick() {
  GameSounds::Play(Sounds::Click);
  SettleCheckEvent();
  ScreenManager::Instance()->OpenScreen(DialogScreenKinds::Career);
}

void FinishScreenCompTryAgainButton::UpdateView() { gameObject().SetActive(!Won()); }

void FinishScreenCompTryAgainButton::OnClick() {
  GameSounds::Play(Sounds::Click);
  SettleCheckEvent();
  // With no current mission, the click plays its sound and settles the event but starts nothing.
  if (const CareerMission* m = CareerProcessor::GetCurMission()) CareerMissionStart::StartNewGame(*m);
}

void FinishScreenCompWinNewGameMode::OpenTrainMode() {
  GameSounds::Play(Sounds::Click);
  ScreenManager::Instance()->OpenScreen(DialogScreenKinds::SelectRace);
}

void FinishScreenCareerPrefab::OpenMenu() {
  GameSounds::Play(Sounds::Click);
  SettleCheckEvent();
  ScreenManager::Instance()->OpenScreen(DialogScreenKinds::MainMenu);
}

void FinishScreenCareer::Open(DialogScreen* from) {
  prefab->smoothly->Show();
  DialogScreen::Open(from);
}

void FinishScreenCareer::Close() {
  for (IFinishScreenComp* c : prefab->comps) c->OnClose();
  DialogScreen::Close();
}

void FinishScreenCareer::Initialize() { prefab->Initialize(); }

void FinishScreenCareer::UpdateView() {
  for (IFinishScreenComp* c : prefab->comps) c->UpdateView();
}
