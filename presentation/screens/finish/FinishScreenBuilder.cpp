#include "presentation/screens/finish/FinishScreenBuilder.h"

#include "presentation/assets/ScreenArt.h"

FinishScreen& BuildFinishScreen(const ScreenSetup::Context& c) {
  return ScreenSetup::AddContentScreen<FinishScreen, FinishScreenPrefab>(c, DialogScreenKinds::Finish, "FinishScreen", PrefabKinds::BattleResultScreen,
                                                ScreenArt::kMenuBackground);
}
