// The full screens; the values are fixed.
#pragma once

enum class DialogScreenKinds {
  Career = 0,
  Finish = 1,
  Loading = 2,
  MainMenu = 3,
  Map = 4,
  SelectRace = 5,
  FinishScreenCareer = 6,
};
