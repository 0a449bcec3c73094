#include "presentation/screens/selectrace/SelectRaceScreenBuilder.h"

#include "presentation/assets/ScreenArt.h"

SelectRaceScreen& BuildSelectRaceScreen(const ScreenSetup::Context& c) {
  return ScreenSetup::AddContentScreen<SelectRaceScreen, SelectRaceScreenPrefab>(c, DialogScreenKinds::SelectRace, "SelectRaceScreen", PrefabKinds::SelectRaceScreen,
                                                ScreenArt::kMenuBackground);
}
