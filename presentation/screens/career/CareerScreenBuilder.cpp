#include "presentation/screens/career/CareerScreenBuilder.h"

#include "presentation/assets/ScreenArt.h"

CareerScreen& BuildCareerScreen(const ScreenSetup::Context& c) {
  return ScreenSetup::AddContentScreen<CareerScreen, CareerScreenPrefab>(c, DialogScreenKinds::Career, "CareerScreen", PrefabKinds::CareerScreen,
                                                ScreenArt::kMenuBackground);
}
