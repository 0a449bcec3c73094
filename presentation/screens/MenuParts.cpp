/*
 * Builds the menu screens' shared pieces in two stages. Functions returning a Node only describe a
 * part; once layout::Build has made the objects, the Add functions attach live components to the
 * object handed back. XpBar pairs with AddXpFill and Skulls with AddSkulls through the pointer
 * each fills, so that variable must outlive the Build call.
 */
#include "presentation/screens/MenuParts.h"

#include "presentation/assets/UiArt.h"

namespace MenuParts {

using namespace layout;

Node MenuButton(LocalStrings label, std::function<void()> onClick, const engine::Sprite& picture) {
  Node n = Button(picture, label, std::move(onClick)).Font(50).Size(kMenuButtonSize.y);
  n.keepAspect = false;
  return n;
}

// The equal flexible spaces on both sides centre the part, whose own extent is its width here;
// `height` is the row's extent in a surrounding column.
Node CentredRow(Node part, float height) { return Row({Space(), std::move(part), Space()}).Size(height); }

Node MenuButtons(Nodes buttons) {
  Nodes column{Space()};
  // Size replaces the height MenuButton set, because inside a row the extent runs across.
  for (Node& b : buttons) {
    // Centred across: the button keeps its own width.
    column.push_back(CentredRow(std::move(b.Size(kMenuButtonSize.x))));
  }
  // Pairs with the leading space: both take equal shares of the spare height, centring the stack.
  column.push_back(Space());
  return Column(std::move(column)).Gap(36);
}

Node RoundButton(const engine::Sprite& picture, std::function<void()> onClick) {
  return IconButton(picture, std::move(onClick)).Size(kIconButton);
}

Node WideButton(const engine::Sprite& picture, LocalStrings label, std::function<void()> onClick) {
  Node n = Button(picture, label, std::move(onClick)).Size(kWideButton);
  // Stretched between its round ends (48 of the picture's 256 by 128), so a
  // long label has room.
  n.keepAspect = false;
  n.slice = 48.0f / 256;
  // The border is 48 / 128 = 0.375 of the button's height, so the round ends keep their
  // proportions at any width.
  n.sliceSize = kMenuButtonSize.y * 48 / 128;
  return n;
}

Node XpBar(engine::GameObject*& track) {
  return CentredRow(Image(UiArt::kXpBarBack).Size(kXpBar.x).Named("XpBar").Into(track), kXpBar.y);
}

namespace {

engine::UIImage& AddSlidingFill(engine::GameObject& track, const engine::Sprite& picture, const char* name) {
  engine::GameObject& obj = track.scene().CreateObject(name, &track);
  // Starts one full bar width to the left, the same offset AddXpFill sets as maxLeft.
  obj.transform().SetLocalPosition({-kXpBar.x, 0, 0});
  auto& image = obj.AddComponent<engine::UIImage>();
  image.SetSprite(picture);
  image.size = kXpBar;
  return image;
}

}  // namespace

ProgressBarViewNoAnimHor& AddXpFill(engine::GameObject& track, bool withGain) {
  auto& bar = track.AddComponent<ProgressBarViewNoAnimHor>();
  // The gain lies under the fill, so only the part beyond it shows.
  if (withGain) bar.energyValueDif = &AddSlidingFill(track, UiArt::kXpBarGain, "Gain");
  bar.energyValue = &AddSlidingFill(track, UiArt::kXpBarFill, "Fill");
  bar.maxLeft = -kXpBar.x;
  bar.barWidth = kXpBar.x;
  return bar;
}

ViewRaceScreenRacePreview& AddFigure(engine::GameObject& area, float scale) {
  engine::GameObject& stand = area.scene().CreateObject("Figure", &area);
  stand.transform().SetLocalScale({scale, scale, 1});
  return stand.AddComponent<ViewRaceScreenRacePreview>();
}

Node Skulls(engine::GameObject*& row) {
  return CentredRow(Anchor().Size(kSkull * 3 + 40).Named("Skulls").Into(row), kSkull);
}

DifSkulls& AddSkulls(engine::GameObject& row) {
  auto& skulls = row.AddComponent<DifSkulls>();
  skulls.sActive = UiArt::kSkullOn;
  skulls.sInactive = UiArt::kSkullOff;
  for (int i = 0; i < 3; ++i) {
    auto& skull = row.scene().CreateObject("Skull", &row).AddComponent<engine::UIImage>();
    skull.size = {kSkull, kSkull};
    skull.preserveAspect = true;
    skull.SetSprite(UiArt::kSkullOff);
    // Offsets are -(kSkull + 20), 0 and kSkull + 20, spanning exactly the kSkull * 3 + 40 that
    // Skulls reserves.
    skull.transform().SetLocalPosition({(static_cast<float>(i) - 1) * (kSkull + 20), 0, 0});
    skulls.skulls.push_back(&skull);
  }
  return skulls;
}

}  // namespace MenuParts
