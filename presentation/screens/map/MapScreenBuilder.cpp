/*
 * Builds the battle map in layers: a backdrop canvas under the board, a content canvas with the
 * HUD, and the win or loss overlay above them. The overlay holds two prepared animations, both
 * switched off, of which WinFailAnim turns on one. When that animation ends, its animator's hook
 * starts the way to the result screen, so the state names, the hook and the WinAnim component
 * belong together.
 */
#include "presentation/screens/map/MapScreenBuilder.h"

#include <memory>

#include "engine/Animator.h"
#include "presentation/controls/SimpleButton.h"
#include "presentation/hud/HudArt.h"
#include "presentation/hud/HudBuilder.h"
#include "presentation/layout/Layout.h"
#include "presentation/screens/map/WinFailAnim.h"

namespace {

using namespace layout;
using engine::AnimatedProperty;
using engine::Ease;
using engine::GameObject;

// Under the board, which draws at sorting order 0.
constexpr int kBackdropOrder = -10;
// Over the screens and the HUD, under the dialogs (100 at distance 2).
constexpr int kOverlayOrder = 50;
constexpr float kOverlayDistance = 3;

// The win animation holds its banner until the result jingle has begun; the
// loss is over sooner.
constexpr float kWinLength = 3.4f;
// Keep each length above the time of its last sound, 3.2 s for the win and 1.8 s for the loss: the
// object that plays the sounds is switched off when the clip ends.
constexpr float kFailLength = 2.5f;

// Banner and emblem pop in, settle, and the emblem turns or shakes.
std::shared_ptr<engine::AnimationClip> EndClip(bool win) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = win ? "Win" : "Fail";
  clip->length = win ? kWinLength : kFailLength;
  // Later keys are placed from the end, so the length must stay above 1.3 s, the last fixed key,
  // for the times to keep rising.
  const float L = clip->length;
  const std::vector<engine::Keyframe> pop{{0, 0.2f, Ease::InOut}, {0.45f, 1.12f, Ease::InOut}, {0.7f, 1}, {L, 1}};
  clip->Track("Banner", AnimatedProperty::ScaleX, pop).Track("Banner", AnimatedProperty::ScaleY, pop);
  // The fade-out takes the last 0.3 s: from 3.1 to 3.4 s for the win, from 2.2 to 2.5 s for the
  // loss.
  clip->Track("Banner", AnimatedProperty::Alpha, {{0, 0}, {0.3f, 1}, {L - 0.3f, 1}, {L, 0}});
  // The emblem stays at nothing for 0.5 s, so the banner lands first; it overshoots to 1.15 and
  // settles at 1.1 s.
  const std::vector<engine::Keyframe> late{{0, 0}, {0.5f, 0, Ease::InOut}, {0.9f, 1.15f, Ease::InOut}, {1.1f, 1}, {L, 1}};
  clip->Track("Emblem", AnimatedProperty::ScaleX, late).Track("Emblem", AnimatedProperty::ScaleY, late);
  clip->Track("Emblem", AnimatedProperty::Alpha, {{0, 0}, {0.5f, 0}, {0.8f, 1}, {L - 0.3f, 1}, {L, 0}});
  if (win) {
    // Upright just as the scale settles, then a slow turn to 12 until the end.
    clip->Track("Emblem", AnimatedProperty::Rotation, {{0, -30, Ease::InOut}, {1.1f, 0}, {L, 12}});
  } else {
    // The shake begins at 0.9 s, when the emblem is largest, and dies down by 1.3 s.
    clip->Track("Emblem", AnimatedProperty::Rotation, {{0.9f, 0}, {1.0f, -6}, {1.1f, 5}, {1.2f, -3}, {1.3f, 0}, {L, 0}});
  }
  return clip;
}

// One of the two animations: banner and emblem, animated once, the hook on
// its state reporting the end.
WinAnim& AddEndAnimation(GameObject& parent, bool win) {
  GameObject& obj = Build(Anchor().Named(win ? "Win" : "Fail"), parent, Stretched());
  Build(Image(win ? HudArt::kWinBanner : HudArt::kLoseBanner).Named("Banner"), obj, Centred({1000, 500}, {0, 180}));
  Build(Image(win ? HudArt::kWinStar : HudArt::kLoseCrack).Named("Emblem"), obj, Centred({460, 460}, {0, -300}));
  auto controller = std::make_shared<engine::AnimatorController>();
  // "Shown" has no clip and no way out, so "Show" is left once and the end is reported once.
  controller->states = {{.name = "Show", .clip = EndClip(win), .transitions = {{.to = "Shown", .atEnd = true}}},
                        {.name = "Shown"}};
  auto& animator = obj.AddComponent<engine::Animator>();
  animator.SetController(controller);
  // The animator's own address is captured; the animator holds the hook.
  engine::Animator* self = &animator;
  animator.OnStateExit("Show", [self] { AfterWinShowed::OnStateExit(*self); });
  obj.SetActive(false);
  // On the animator's object, because AfterWinShowed looks for it there.
  return obj.AddComponent<WinAnim>();
}

// The overlay lives beside the screens: it outlasts the map's closing, fading
// its backdrop away over the result screen.
WinFailAnimContr& AddOverlay(const ScreenSetup::Context& c, MapScreen& map) {
  engine::Canvas& canvas = ScreenSetup::AddScreenCanvas(c, *c.screensRoot, "WinFailOverlay");
  canvas.sortingOrder = kOverlayOrder;
  canvas.planeDistance = kOverlayDistance;
  GameObject& root = canvas.gameObject();
  auto& contr = root.AddComponent<WinFailAnimContr>();
  GameObject& backdrop = Build(Image(HudArt::kOverlayBackdrop).Named("Backdrop").Blocking(), root, Stretched());
  // Lets the picture stretch to cover a screen of any shape.
  backdrop.GetComponent<engine::UIImage>()->preserveAspect = false;
  contr.bg = &backdrop.AddComponent<SmoothlyShowControl>();
  contr.bg->speed = 3;

  GameObject& animObj = Build(Anchor().Named("Animation"), root, Stretched());
  auto& anim = animObj.AddComponent<WinFailAnim>();
  anim.win = &AddEndAnimation(animObj, true);
  anim.fail = &AddEndAnimation(animObj, false);
  // This object and the root below both start off. ShowWin or ShowFail turns on the first and
  // ShowWinFail the second; the animation needs both.
  animObj.SetActive(false);
  contr.anim = &anim;
  contr.mapScreen = &map;
  root.SetActive(false);
  return contr;
}

}  // namespace

MapScreen& BuildMapScreen(const ScreenSetup::Context& c) {
  using namespace ScreenSetup;
  auto& screen = AddScreen<MapScreen>(c, DialogScreenKinds::Map, "MapScreen", kMapView);

  engine::Canvas& back = AddScreenCanvas(c, screen.gameObject(), "Backdrop");
  back.sortingOrder = kBackdropOrder;
  AddBackdrop(back.gameObject(), HudArt::kMapBackground).preserveAspect = false;

  engine::GameObject& canvas = AddScreenCanvas(c, screen.gameObject(), "Content").gameObject();
  engine::GameObject& body = AddStretched(canvas, "Body");
  const HudParts hud = BuildBattleHud(body, screen.gameObject());
  screen.interfaceVew = hud.hud;
  MapScreen* self = &screen;
  hud.menuButton->GetComponent<SimpleButton>()->action = [self] { self->OnClickOpenManinMenu(); };
  // The fade covers the content canvas. The overlay's controller hides it before it opens the
  // result screen.
  screen.smoothly = &AddScreenFade(canvas, kVeilColour);
  screen.winFailAnimContr = &AddOverlay(c, screen);
  return screen;
}
