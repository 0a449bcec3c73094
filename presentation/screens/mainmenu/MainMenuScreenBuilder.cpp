#include "presentation/screens/mainmenu/MainMenuScreenBuilder.h"

#include "presentation/assets/ScreenArt.h"

MainMenuScreen& BuildMainMenuScreen(const ScreenSetup::Context& c) {
  return ScreenSetup::AddContentScreen<MainMenuScreen, MainMenuPrefab>(c, DialogScreenKinds::MainMenu, "MainMenuScreen", PrefabKinds::MainMenuScreen,
                                                ScreenArt::kMenuBackground);
}
