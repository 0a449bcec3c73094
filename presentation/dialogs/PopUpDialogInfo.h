// The read-only information dialogs: the credits, a race, a game mode, a
// town, an anomaly and the opponent's reinforcement counter. Each shows what
// was true when its Setup ran and does not follow later changes.
#pragma once

#include "core/flow/GameEnums.h"
#include "core/units/UnitEnums.h"
#include "engine/Graphic.h"
#include "engine/UIText.h"
#include "presentation/controls/DifSkulls.h"
#include "presentation/dialogs/IPopUpDialog.h"

class Cell;
struct sRace;
struct sGameMode;
struct AI_WaveCounter;

// The credits; all its content is the scene's.
class PopUpDialogTitles : public IPopUpDialog {};

class PopUpDialogRaceInfo : public IPopUpDialog {
 public:
  const sRace* race = nullptr;
  engine::UIImage* iRaceImage = nullptr;  // scene content, not touched here
  engine::UIText* tName = nullptr;
  engine::UIText* tDescription = nullptr;

  void Setup(RaceKinds raceKind);
  void UpdateView();
  void UpdateRaceName();
  void UpdateRacveDescr();
};

class PopUpDialogMissionInfo : public IPopUpDialog {
 public:
  const sGameMode* gameMode = nullptr;
  engine::UIText* tGameModeName = nullptr;
  engine::UIText* tWin = nullptr;
  engine::UIText* tFail = nullptr;
  DifSkulls* difSkulls = nullptr;

  void Setup(GameModes mode);
  void UpdateView();
};

class PopUpDialogTown : public IPopUpDialog {
 public:
  engine::UIText* tPopulation = nullptr;
  engine::UIText* tOwner = nullptr;
  Cell* cell = nullptr;

  void Setup(Cell& townCell);
  void SetupPopulation();
  void SetupOwner();
};

class PopUpDialogAnomalyInfo : public IPopUpDialog {
 public:
  engine::UIText* tLevel = nullptr;
  Cell* cell = nullptr;

  void Setup(Cell& anomalyCell);
  void SetupLevel();
};

class PopUpDialogAICounter : public IPopUpDialog {
 public:
  engine::UIText *tCounter = nullptr, *tEvilState = nullptr, *tCount = nullptr, *tLevel = nullptr;
  engine::UIText *tRes = nullptr, *tResBase = nullptr, *tResOil = nullptr;
  engine::UIImage* sEvilState = nullptr;
  const AI_WaveCounter* counter = nullptr;

  void Setup();
  void UpdateEvilState();
  void UpdateCount();
  void UpdateCounter();
  void UpdateLevel();
  void UpdateResources();

 private:
  void SetStateColour(engine::UIText& line) const;
};
