/*
 * Runs the choice of a single battle: the race pages step through lists of races, the mode and
 * difficulty pages each hold their own choice, and SelectRaceScreenPrefab moves between them. A
 * move fades the content out, swaps the pages while it is hidden and fades it in again. The
 * choices stay in the pages until StartBattle gathers them for GameManager and opens the map. The
 * enemy's list depends on the player's choice, so it is rebuilt whenever the player's race is
 * confirmed.
 */
#include "presentation/screens/selectrace/SelectRaceScreen.h"

#include <algorithm>

#include "core/flow/DifManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/RaceManager.h"
#include "core/flow/Sounds.h"
#include "core/units/UnitEnums.h"
#include "presentation/screens/ScreenManager.h"
#include "presentation/screens/career/CareerScreen.h"
#include "text/LSM.h"
#include "text/TextCase.h"

namespace {

// The index `by` steps from `i` in a list of `n`, wrapping at both ends; a
// place outside the list (-1) steps to the first or the last.
int Wrap(int i, int by, int n) { return n > 0 ? ((i + by) % n + n) % n : 0; }

// The order in which the arrows go through the races. ShowFirst takes the first one left: Humans
// for the player, and Aliens for the enemy when the player has taken Humans.
constexpr RaceKinds kRaceOrder[] = {RaceKinds::Humans,  RaceKinds::Aliens, RaceKinds::Monsters, RaceKinds::Robots,
                                    RaceKinds::Zombiez, RaceKinds::Cosmo,  RaceKinds::Atlants};

}  // namespace

// ---- a race page ----

void SelectRaceScreenSelector::FillAvRaces() {
  races.clear();
  const RaceDictionary& dict = *RaceManager::Instance()->dictionary;
  for (RaceKinds k : kRaceOrder) {
    const sRace& r = dict.GetSRace(k);
    // Races are compared by address, so unAvRace must point into this same dictionary. curRace is
    // left alone here; ShowFirst or SetupRace has to follow for the card to match the new list.
    if (&r != unAvRace) races.push_back(&r);
  }
}

void SelectRaceScreenSelector::Step(int by) {
  GameSounds::Play(Sounds::Click);
  const auto at = std::find(races.begin(), races.end(), curRace);
  // With seven races, Next from the last gives (6 + 1) % 7 = 0, and Prev from the first gives (-1
  // % 7 + 7) % 7 = 6. A race not in the list counts as -1 for Next, which leads to the first, and
  // as 0 for Prev, which leads to the last.
  const int i = at == races.end() ? (by > 0 ? -1 : 0) : static_cast<int>(at - races.begin());
  SetupRace(races.empty() ? nullptr : races[static_cast<std::size_t>(Wrap(i, by, static_cast<int>(races.size())))]);
}

void SelectRaceScreenSelector::ShowNext() { Step(1); }
void SelectRaceScreenSelector::ShowPrev() { Step(-1); }
void SelectRaceScreenSelector::ShowFirst() { SetupRace(races.empty() ? nullptr : races.front()); }

// A null race is valid: the card then shows the dimmed button instead of the choose button.
void SelectRaceScreenSelector::SetupRace(const sRace* race) {
  curRace = race;
  raceView->Setup(race);
}

// Hands the figure back before the page goes dark. curRace stays, which lets the way back restore
// the same race.
void SelectRaceScreenSelector::Close() {
  raceView->OnClose();
  gameObject().SetActive(false);
}

void SelectRaceScreenSelector::UpdateView() {
  perksButton->UpdateView();
  raceView->UpdateView();
}

// ---- the mode page ----

void SelectRaceScreenGameModeBlock::Initialize() {
  avModes.clear();
  const GameModesDict& dict = *GameModeManager::Instance()->dictionary;
  for (GameModes m : dict.order) {
    if (dict.GetGameMode(m).isShowInMenu) avModes.push_back(m);
  }
}

void SelectRaceScreenGameModeBlock::UpdateView() {
  const sGameMode& mode = GameModeManager::Instance()->dictionary->GetGameMode(GameMode);
  tGameMode_Name->SetText(text::ToUpper(mode.Name()));
  tGameMode_DescrWin->SetText(mode.DescrWin());
  tGameMode_DescrFail->SetText(mode.DescrFail());
  iconGameMode->SetSprite(GameModeManager::Instance()->assets->GetIcon(GameMode));
  buttonSelectGameMode->SetActive(true);
}

void SelectRaceScreenGameModeBlock::Step(int by) {
  GameSounds::Play(Sounds::Click);
  const auto at = std::find(avModes.begin(), avModes.end(), GameMode);
  const int i = at == avModes.end() ? (by > 0 ? -1 : 0) : static_cast<int>(at - avModes.begin());
  // With no modes to offer, the current mode stays and is only drawn again.
  if (!avModes.empty()) GameMode = avModes[static_cast<std::size_t>(Wrap(i, by, static_cast<int>(avModes.size())))];
  UpdateView();
}

void SelectRaceScreenGameModeBlock::ShowNext() { Step(1); }
void SelectRaceScreenGameModeBlock::ShowPrev() { Step(-1); }
void SelectRaceScreenGameModeBlock::SelectGameMode() { screenPrefab->OnSelectMode(); }

// ---- the difficulty page ----

void SelectRaceScreenDifModeBlock::UpdateView() {
  const sDiff& d = DifManager::Instance()->dictionary.GetSDiff(CurDif);
  textDif->SetText(LSM::S(d.name));
  textDif->color = DifManager::Instance()->assets->GetColor(CurDif);
  // The arrows disappear at the ends, so the player sees a list that stops at Easy and Hard,
  // although ShowNext and ShowPrev themselves wrap.
  buttonNext->SetActive(CurDif != DifKinds::Hard);
  buttonPrev->SetActive(CurDif != DifKinds::Easy);
  skulls->SetupDif(CurDif);
}

void SelectRaceScreenDifModeBlock::ShowNext() {
  GameSounds::Play(Sounds::Click);
  // Adding one relies on the kinds from Easy to Hard having consecutive values.
  CurDif = CurDif == DifKinds::Hard ? DifKinds::Easy : static_cast<DifKinds>(static_cast<int>(CurDif) + 1);
  UpdateView();
}

void SelectRaceScreenDifModeBlock::ShowPrev() {
  GameSounds::Play(Sounds::Click);
  CurDif = CurDif == DifKinds::Easy ? DifKinds::Hard : static_cast<DifKinds>(static_cast<int>(CurDif) - 1);
  UpdateView();
}

void SelectRaceScreenDifModeBlock::SetupDif(int dif) {
  GameSounds::Play(Sounds::Click);
  // The number is cast unchecked, so the caller must pass the value of a DifKinds member.
  CurDif = static_cast<DifKinds>(dif);
  UpdateView();
}

void SelectRaceScreenModeSelector::Initialize() {
  gameMode->Initialize();
  // Set once here and not in Open, so a later visit to the screen starts from the mode chosen
  // last.
  gameMode->GameMode = GameModes::Survival;
}

void SelectRaceScreenModeSelector::Show() {
  UpdateView();
  gameObject().SetActive(true);
}

void SelectRaceScreenModeSelector::UpdateView() {
  perksButton->UpdateView();
  gameMode->UpdateView();
}

void SelectRaceScreenDifSelector::Initialize() { dif->CurDif = DifKinds::Norm; }

void SelectRaceScreenDifSelector::Show() {
  UpdateView();
  gameObject().SetActive(true);
}

void SelectRaceScreenDifSelector::UpdateView() {
  perksButton->UpdateView();
  dif->UpdateView();
}

// ---- the screen's content ----

void SelectRaceScreenPrefab::Initialize() {
  ScreenPrefab::Initialize();
  difSelector->Initialize();
  modeSelector->Initialize();
}

void SelectRaceScreenPrefab::Open() {
  // The player may take any race, so the exclusion is cleared before the list is filled.
  playerSelector->SetupUnAvRace(nullptr);
  playerSelector->FillAvRaces();
  enemySelector->FillAvRaces();
  enemySelector->Close();
  modeSelector->Close();
  difSelector->Close();
  // Fills the card while the page is still off; switching it on then starts the figure's animation
  // through OnEnable.
  playerSelector->ShowFirst();
  playerSelector->Show();
  smoothly->speed = kOpenSpeed;
  smoothly->Show();
}

void SelectRaceScreenPrefab::UpdateView() {
  for (SelectRaceScreenSelector* s : {playerSelector, enemySelector}) s->UpdateView();
  modeSelector->UpdateView();
  difSelector->UpdateView();
}

void SelectRaceScreenPrefab::Close() {
  // Only the race pages hold pooled figures to give back. The mode and difficulty pages are
  // switched off by the next Open.
  for (SelectRaceScreenSelector* s : {playerSelector, enemySelector}) s->Close();
}

void SelectRaceScreenPrefab::Turn(void (SelectRaceScreenPrefab::*then)()) {
  GameSounds::Play(Sounds::Click);
  smoothly->speed = kPageSpeed;
  // The swap waits in Hide's callback so that it happens out of sight. The speed is set first
  // because Open leaves the slower one behind.
  smoothly->Hide([this, then] {
    (this->*then)();
    smoothly->Show();
  });
}

void SelectRaceScreenPrefab::OnSelectPlayerRace() { Turn(&SelectRaceScreenPrefab::ToEnemyPage); }
void SelectRaceScreenPrefab::OnSelectEnemyRace() { Turn(&SelectRaceScreenPrefab::ToModePage); }
void SelectRaceScreenPrefab::OnSelectMode() { Turn(&SelectRaceScreenPrefab::ToDifPage); }
void SelectRaceScreenPrefab::BackToSelectPlayerRace() { Turn(&SelectRaceScreenPrefab::BackToPlayerPage); }
void SelectRaceScreenPrefab::BackToSelectEnemyRace() { Turn(&SelectRaceScreenPrefab::BackToEnemyPage); }
void SelectRaceScreenPrefab::BackToSelectMode() { Turn(&SelectRaceScreenPrefab::BackToModePage); }

void SelectRaceScreenPrefab::OnSelectDifficult() {
  GameSounds::Play(Sounds::Click);
  smoothly->speed = kPageSpeed;
  // Turn is not used here: it would fade this screen in again after the map had been opened.
  smoothly->Hide([this] { StartBattle(); });
}

void SelectRaceScreenPrefab::ToEnemyPage() {
  // The order matters: the exclusion shapes the list, and the list gives the first race. An enemy
  // chosen earlier is dropped, since it may now be the player's own.
  enemySelector->SetupUnAvRace(playerSelector->curRace);
  enemySelector->FillAvRaces();
  enemySelector->ShowFirst();
  playerSelector->Close();
  enemySelector->Show();
}

void SelectRaceScreenPrefab::ToModePage() {
  enemySelector->Close();
  modeSelector->Show();
}

void SelectRaceScreenPrefab::ToDifPage() {
  modeSelector->Close();
  difSelector->Show();
}

void SelectRaceScreenPrefab::StartBattle() {
  // Both races must be set. Open and ToEnemyPage see to that, and a page without a race hides its
  // choose button.
  GameManager::Instance()->StartNewGame(*playerSelector->curRace, *enemySelector->curRace, difSelector->CurDif(),
                                        modeSelector->CurGameMode(), GameModeTypes::OneBattle);
  ScreenManager::Instance()->OpenScreen(DialogScreenKinds::Map);
}

void SelectRaceScreenPrefab::BackToPlayerPage() {
  enemySelector->Close();
  playerSelector->Show();
  // The card was closed with its page: its race comes back where it was.
  playerSelector->SetupRace(playerSelector->curRace);
  // SetupRace redraws the card alone; this refreshes the perks button as well.
  playerSelector->UpdateView();
}

void SelectRaceScreenPrefab::BackToEnemyPage() {
  modeSelector->Close();
  enemySelector->Show();
  // The enemy's list is not refilled on the way back, so the earlier choice is still in it. Only
  // its figure has to be fetched again.
  enemySelector->SetupRace(enemySelector->curRace);
  enemySelector->UpdateView();
}

void SelectRaceScreenPrefab::BackToModePage() {
  difSelector->Close();
  modeSelector->Show();
}

void SelectRaceScreenPrefab::OpenMainMenu() {
  GameSounds::Play(Sounds::Click);
  ScreenManager::Instance()->OpenScreen(DialogScreenKinds::MainMenu);
}

void SelectRaceScreenPrefab::PlayClick() { GameSounds::Play(Sounds::Click); }

void SelectRaceScreen::Open(DialogScreen* from) {
  // The pages are put in order before the base class opens the screen.
  prefab->Open();
  DialogScreen::Open(from);
}

void SelectRaceScreen::Close() {
  prefab->Close();
  DialogScreen::Close();
}

void SelectRaceScreen::Initialize() { prefab->Initialize(); }

void SelectRaceScreen::UpdateView() { prefab->UpdateView(); }

// Leaves for the main menu from whichever page is showing, not to the page before it.
void SelectRaceScreen::ProcessBackButton() { ScreenManager::Instance()->OpenScreen(DialogScreenKinds::MainMenu); }
