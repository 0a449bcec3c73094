#include "presentation/screens/finishcareer/FinishScreenCareerBuilder.h"

#include "presentation/assets/ScreenArt.h"

FinishScreenCareer& BuildFinishScreenCareer(const ScreenSetup::Context& c) {
  return ScreenSetup::AddContentScreen<FinishScreenCareer, FinishScreenCareerPrefab>(c, DialogScreenKinds::FinishScreenCareer, "FinishScreenCareer", PrefabKinds::BattleResultCareerScreen,
                                                ScreenArt::kMenuBackground);
}
