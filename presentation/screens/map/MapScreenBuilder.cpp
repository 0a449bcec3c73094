#include "presentation/screens/map/MapScreenBuilder.h"

MapScreen& BuildMapScreen(const ScreenSetup::Context& c) {
  using namespace ScreenSetup;
  auto& screen = AddScreen<MapScreen>(c, DialogScreenKinds::Map, "MapScreen", kMapView);
  engine::GameObject& canvas = AddScreenCanvas(c, screen.gameObject(), "Content").gameObject();
  AddStretched(canvas, "Body");
  screen.smoothly = &AddScreenFade(canvas, kVeilColour);
  return screen;
}
