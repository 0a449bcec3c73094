// The pop-up dialogs, one scene object of each. Values are fixed.
#pragma once

enum class PopUpDialogKinds {
  Message = 0,
  YesNoQuestion = 1,
  MessageTutorial = 2,
  UnitInfo = 3,
  Titles = 4,
  RaceInfo = 6,
  MissionInfo = 7,
  CurrentPerks = 9,
  ChosePerk = 10,
  Town = 11,
  CurrentSciences = 12,
  ChoseScience = 13,
  AnomalyInfo = 14,
  ChangePerk = 15,
  AI_Counter = 17,
};
