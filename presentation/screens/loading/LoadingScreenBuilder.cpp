#include "presentation/screens/loading/LoadingScreenBuilder.h"

#include "presentation/assets/ScreenArt.h"
#include "presentation/assets/UiArt.h"
#include "presentation/layout/Layout.h"
#include "presentation/startup/StartLoader.h"

namespace {

using namespace layout;

// Drawn before any text is loaded, so not looked up: it is the same in every language.
constexpr const char* kGameName = "ORVANTA";
constexpr engine::Vec2 kBar{768, 64};
constexpr float kBarY = -790;
// Canvas units a second: the bar keeps up with the managers and glides between them.
constexpr float kBarSpeed = 150;

}  // namespace

LoadingScreen& BuildLoadingScreen(const ScreenSetup::Context& c, engine::GameObject& managersBlock) {
  using namespace ScreenSetup;
  auto& screen = AddScreen<LoadingScreen>(c, DialogScreenKinds::Loading, "LoadingScreen", kAwayFromBoard);
  engine::GameObject& root = screen.gameObject();
  auto& loader = root.AddComponent<StartLoader>();
  loader.managersBlock = &managersBlock;

  engine::GameObject& content = AddScreenCanvas(c, root, "Content").gameObject();
  screen.content = &content;
  AddBackdrop(content, ScreenArt::kLoadingBackground);
  // The game's name on the emblem's ribbon.
  Build(Image(UiArt::kLogo).Named("Logo"), content, Centred({900, 338}, {0, 430}));
  Build(Text(kGameName).Font(64).Bold().Colour(kTextColor).Named("Name"), content, Centred({540, 74}, {0, 345}));

  engine::GameObject* back = nullptr;
  // Low on the dark ground, below the castles and the trees.
  Build(Image(ScreenArt::kLoadingBarBack).Named("Bar").Into(back), content, Centred(kBar, {0, kBarY}));
  auto& bar = back->AddComponent<ProgressBarView>();
  // Out of the layout: the bar moves it. Placed empty, to the bar's left.
  engine::GameObject& fill = c.scene->CreateObject("Fill", back);
  fill.transform().SetLocalPosition({-kBar.x, 0, 0});
  auto& fillImage = fill.AddComponent<engine::UIImage>();
  fillImage.SetSprite(ScreenArt::kLoadingBarFill);
  fillImage.size = kBar;
  bar.energyValue = &fillImage;
  bar.barWidth = kBar.x;
  bar.speed = kBarSpeed;
  screen.barView = &bar;

  auto& fade = content.AddComponent<SmoothlyShowControl>();
  fade.layersExclude = {kBackdropLayer};
  screen.smoothly = &fade;
  return screen;
}
