/*
 * Registers a builder for each kind of floating label. All kinds share Build, which adds the label
 * component, a text child and, if a path is given, an icon child, then stores the children in the
 * label's value and image. The kinds differ only in label class and icon.
 */
#include "presentation/controls/PopUpMessageTemplates.h"

#include <string>

#include "presentation/controls/PopUpMessageView.h"

namespace {

// In world units: a board cell is one unit. Nearer the camera than the
// figures, so a label is drawn over the unit it rises from.
constexpr float kNearer = -2.0f;
constexpr float kFontSize = 0.4f;
constexpr float kIconSize = 0.42f;

template <class Label>
void Build(engine::GameObject& root, const std::string& icon) {
  auto& label = root.AddComponent<Label>();
  engine::Scene& scene = root.scene();

  auto& valueObject = scene.CreateObject("Value", &root);
  auto& text = valueObject.AddComponent<engine::UIText>();
  text.fontSize = kFontSize;
  text.bold = true;
  text.alignment = engine::TextAnchor::MiddleCenter;
  text.size = {1.2f, 0.6f};
  auto& outline = valueObject.AddComponent<engine::Outline>();
  outline.effectColor = {0.05f, 0.07f, 0.13f, 0.9f};
  outline.effectDistance = {0.025f, -0.025f};
  // PopUpMessageView uses value without a null test, so each template must set it; image may stay
  // null.
  label.value = &text;

  // Without an icon the number stays centred at x 0. With one, the number moves to 0.22 and the
  // icon to -0.28, half a unit apart, so they sit side by side.
  float textX = 0;
  if (!icon.empty()) {
    auto& iconObject = scene.CreateObject("Icon", &root);
    auto& picture = iconObject.AddComponent<engine::SpriteRenderer>();
    picture.SetSprite({icon});
    picture.size = {kIconSize, kIconSize};
    iconObject.transform().SetLocalPosition({-0.28f, 0, kNearer});
    label.image = &picture;
    textX = 0.22f;
  }
  valueObject.transform().SetLocalPosition({textX, 0, kNearer});
}

template <class Label>
void Add(PrefabsAssets& assets, PrefabKinds kind, std::string icon) {
  // The closure owns its copy of the path, so the builder does not depend on this call's arguments
  // still existing when it runs.
  assets.Add<Label>(kind, [icon = std::move(icon)](engine::GameObject& root) { Build<Label>(root, icon); });
}

}  // namespace

void AddPopUpMessageTemplates(PrefabsAssets& assets) {
  Add<PopUpMessageViewUnitPower>(assets, PrefabKinds::UnitMessageView, "");
  Add<PopUpMessageView>(assets, PrefabKinds::OilEnergy, "ui/icon_oil.svg");
  Add<PopUpMessageView>(assets, PrefabKinds::TownGrowth, "ui/icon_citizen.svg");
  // Built just like TownGrowth: the label's colour comes from the sign of the value shown, not
  // from the template.
  Add<PopUpMessageView>(assets, PrefabKinds::TownDown, "ui/icon_citizen.svg");
  Add<PopUpMessageView>(assets, PrefabKinds::AnomalyDown, "ui/icon_anomaly.svg");
}
