/*
 * Turns a table of effect looks into templates for the pool. Registration makes one animator
 * controller for a look and a function that builds the effect's object, with a sprite child for
 * each shape. The controller's clip finds those children by name, so both sides take their names
 * from ShapeName. The object ends its showing either when the clip's state is left or, on a still
 * board, when its length has passed.
 */
#include "presentation/effects/EffectTemplates.h"

#include <cstdint>
#include <memory>

#include "engine/Animator.h"
#include "engine/Graphic.h"
#include "presentation/effects/UnitAnimation.h"
#include "presentation/pools/PrefabsAssets.h"
#include "presentation/views/BoardLayers.h"

namespace {

using engine::AnimatedProperty;
using engine::Color;
using engine::Ease;
using K = PrefabKinds;

// Splits 0xRRGGBB into its three bytes and scales them to 0..1, fully opaque: 0xFF6B35 gives 255,
// 107 and 53, so about 1, 0.42 and 0.21.
constexpr Color Hex(std::uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

// The hues the pictures use: fire for blows, green for healing, gold for
// gains, violet for science and anomalies, blue for new units and water.
constexpr Color kFire = Hex(0xFF6B35), kFlash = Hex(0xFFD23F), kCream = Hex(0xFFE9C2);
constexpr Color kGreen = Hex(0x5EE08A), kMint = Hex(0xB4F5C8);
constexpr Color kGold = Hex(0xF2C14E), kPaleGold = Hex(0xFFE39A), kAmber = Hex(0xFFB000);
constexpr Color kViolet = Hex(0xB084F5), kLilac = Hex(0xD8C2FB), kDeepViolet = Hex(0x8C5BD9);
constexpr Color kSky = Hex(0x56B4E9), kPaleSky = Hex(0xA8DBF7);
constexpr Color kRed = Hex(0xE8603C), kWhite = Hex(0xFFFFFF);

// Built on the first call and kept for the rest of the run, so references and spans into it stay
// valid. A shape's values follow EffectShape's field order: the blow's star is 0.6 of a cell wide,
// stays in place, grows from 0.2 to full scale, turns by -90 degrees and starts at once.
const std::vector<EffectLook>& Looks() {
  static const std::vector<EffectLook> looks = {
      {K::AnimAttack, 0.5f,
       {{"burst", kFire, 0.9f, {}, {}, 0.3f, 1.15f, 30, 0},
        {"star", kFlash, 0.6f, {}, {}, 0.2f, 1.0f, -90, 0},
        {"ring", kCream, 1.0f, {}, {}, 0.4f, 1.4f, 0, 0.1f}}},
      {K::AnimHeal, 0.6f,
       {{"plus", kGreen, 0.4f, {-0.15f, -0.1f}, {-0.15f, 0.35f}, 1, 1, 0, 0},
        {"plus", kMint, 0.3f, {0.18f, -0.2f}, {0.18f, 0.3f}, 1, 1, 0, 0.2f},
        {"ring", kGreen, 0.9f, {}, {}, 0.5f, 1.2f, 0, 0}}},
      {K::AnimMerge, 0.5f,
       {{"swirl", kSky, 0.9f, {}, {}, 1.1f, 0.4f, 360, 0},
        {"swirl", kGold, 0.7f, {}, {}, 1.0f, 0.3f, -300, 0},
        {"star", kWhite, 0.5f, {}, {}, 0.1f, 1.1f, 0, 0.5f}}},
      {K::AnimNewUnitBonus, 0.5f,
       {{"star", kGold, 0.7f, {}, {}, 0.2f, 1.0f, 90, 0},
        {"ring", kSky, 0.9f, {}, {}, 0.3f, 1.3f, 0, 0},
        {"plus", kWhite, 0.35f, {0, -0.1f}, {0, 0.3f}, 1, 1, 0, 0.2f}}},
      {K::AnimUpgrade, 0.6f,
       {{"arrow_up", kGold, 0.45f, {-0.18f, -0.25f}, {-0.18f, 0.3f}, 1, 1, 0, 0},
        {"arrow_up", kPaleGold, 0.35f, {0.2f, -0.3f}, {0.2f, 0.25f}, 1, 1, 0, 0.15f},
        {"ring", kGold, 0.9f, {}, {}, 0.5f, 1.25f, 0, 0}}},
      {K::AnimEnergyBonus, 0.5f,
       {{"spark", kAmber, 0.4f, {}, {-0.3f, 0.25f}, 0.6f, 1, 90, 0},
        {"spark", kFlash, 0.4f, {}, {0.3f, 0.25f}, 0.6f, 1, -90, 0},
        {"spark", kPaleGold, 0.35f, {}, {0, -0.3f}, 0.6f, 1, 90, 0.1f},
        {"ring", kAmber, 0.9f, {}, {}, 0.3f, 1.2f, 0, 0}}},
      {K::AnimSiren, 0.6f,
       {{"ring", kRed, 0.8f, {0, 0.32f}, {0, 0.32f}, 0.4f, 1.3f, 0, 0},
        {"siren", kWhite, 0.5f, {0, 0.32f}, {0, 0.32f}, 0.6f, 1.0f, 0, 0}}},
      {K::AnimCreateNewUnit, 0.4f,
       {{"ring", kSky, 1.0f, {}, {}, 1.3f, 0.3f, 0, 0},
        {"spark", kPaleSky, 0.45f, {}, {}, 0.5f, 1.1f, 45, 0},
        {"star", kWhite, 0.6f, {}, {}, 0.1f, 1.0f, 120, 0.3f}}},
      {K::AnimDowngrade, 0.6f,
       {{"arrow_down", kViolet, 0.45f, {-0.18f, 0.3f}, {-0.18f, -0.25f}, 1, 1, 0, 0},
        {"arrow_down", kLilac, 0.35f, {0.2f, 0.25f}, {0.2f, -0.3f}, 1, 1, 0, 0.15f},
        {"cross", kDeepViolet, 0.5f, {}, {}, 0.4f, 0.9f, 0, 0.3f}}},
      {K::AnimWave, 0.6f,
       {{"ring", kSky, 1.0f, {}, {}, 0.2f, 1.4f, 0, 0},
        {"ring", kPaleSky, 0.8f, {}, {}, 0.2f, 1.2f, 0, 0.25f},
        {"drop", kSky, 0.4f, {0, 0.3f}, {0, -0.1f}, 1, 1, 0, 0}}},
      {K::AnimRebirth, 0.6f,
       {{"swirl", kGreen, 0.9f, {}, {}, 0.4f, 1.1f, 270, 0},
        {"plus", kWhite, 0.35f, {0, -0.1f}, {0, 0.3f}, 1, 1, 0, 0.2f},
        {"star", kMint, 0.5f, {}, {}, 0.2f, 1.0f, 0, 0.4f}}},
      {K::AnimScienceBonus, 0.5f,
       {{"star", kViolet, 0.6f, {}, {}, 0.2f, 1.0f, -120, 0},
        {"spark", kLilac, 0.5f, {}, {}, 0.4f, 1.1f, 90, 0},
        {"ring", kViolet, 0.9f, {}, {}, 0.3f, 1.2f, 0, 0}}},
      {K::NewAnomaly, 0.6f,
       {{"swirl", kViolet, 1.0f, {}, {}, 0.2f, 1.1f, 360, 0},
        {"ring", kLilac, 0.9f, {}, {}, 0.3f, 1.3f, 0, 0.2f},
        {"spark", kWhite, 0.4f, {}, {}, 0.3f, 1.0f, 0, 0.3f}}},
      {K::Treason, 0.5f,
       {{"swirl", kRed, 0.8f, {}, {}, 1.0f, 0.5f, -270, 0},
        {"swirl", kSky, 0.8f, {}, {}, 0.5f, 1.0f, 270, 0.3f},
        {"ring", kWhite, 0.9f, {}, {}, 0.4f, 1.2f, 0, 0}}},
      {K::Cloning, 0.5f,
       {{"star", kSky, 0.45f, {}, {-0.25f, 0.1f}, 0.5f, 1, 0, 0},
        {"star", kSky, 0.45f, {}, {0.25f, 0.1f}, 0.5f, 1, 0, 0},
        {"ring", kPaleSky, 0.9f, {}, {}, 0.3f, 1.2f, 0, 0}}},
      {K::Revolution, 0.5f,
       {{"burst", kRed, 0.9f, {}, {}, 0.3f, 1.2f, -30, 0},
        {"star", kGold, 0.55f, {}, {}, 0.2f, 1.0f, 90, 0},
        {"cross", kWhite, 0.4f, {}, {}, 0.3f, 0.9f, 0, 0.2f}}},
      {K::GetAnomalies, 0.6f,
       {{"spark", kViolet, 0.4f, {-0.35f, 0.3f}, {}, 1, 0.6f, 90, 0},
        {"spark", kViolet, 0.4f, {0.35f, 0.3f}, {}, 1, 0.6f, -90, 0},
        {"swirl", kLilac, 0.8f, {}, {}, 0.3f, 1.0f, 270, 0.3f}}},
  };
  return looks;
}

constexpr const char* kPlay = "Play";

// Serves both as a child's name and as its path in the clip's tracks. If the two differed, the
// shape would stay at its starting look, with alpha 0.
std::string ShapeName(std::size_t i) { return "Shape" + std::to_string(i); }

// Each shape fades in as it starts, moves, grows and turns to the end, and
// fades out over the last third.
std::shared_ptr<const engine::AnimatorController> Controller(const EffectLook& look) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = kPlay;
  clip->length = look.length;
  const float L = look.length;
  for (std::size_t i = 0; i < look.shapes.size(); ++i) {
    const EffectShape& s = look.shapes[i];
    const std::string path = ShapeName(i);
    // Delay is a share of the length, not seconds: healing's second plus, with 0.2 of 0.6 s,
    // starts at 0.12 s and is fully visible at 0.192 s.
    const float t0 = s.delay * L;
    const float in = t0 + 0.12f * L;
    // Keeps the alpha keys in time order. A delay above 0.53 would end the fade-in after 65% of
    // the length; then the fade-out starts straight from there. Merging's star, delayed by half of
    // 0.5 s, is in at 0.31 s and starts to fade at 0.325 s.
    const float out = std::max(in, 0.65f * L);
    clip->Track(path, AnimatedProperty::Alpha, {{t0, 0}, {in, 1}, {out, 1}, {L, 0}});
    // What does not change is set once on the shape.
    if (s.scaleFrom != s.scaleTo) {
      clip->Track(path, AnimatedProperty::ScaleX, {{t0, s.scaleFrom, Ease::InOut}, {L, s.scaleTo}})
          .Track(path, AnimatedProperty::ScaleY, {{t0, s.scaleFrom, Ease::InOut}, {L, s.scaleTo}});
    }
    // Motion begins at the shape's own start, not at zero, so a delayed shape still covers its
    // whole path while visible.
    if (s.from.x != s.to.x) clip->Track(path, AnimatedProperty::PositionX, {{t0, s.from.x, Ease::InOut}, {L, s.to.x}});
    if (s.from.y != s.to.y) clip->Track(path, AnimatedProperty::PositionY, {{t0, s.from.y, Ease::InOut}, {L, s.to.y}});
    if (s.spin != 0) clip->Track(path, AnimatedProperty::Rotation, {{t0, 0}, {L, s.spin}});
  }
  auto c = std::make_shared<engine::AnimatorController>();
  // Done has no clip and exists to be entered: the move to it at the clip's end is the exit from
  // Play that UnitAnimationBeh waits for. Without it a moving effect would not be handed back.
  c->states = {{.name = kPlay, .clip = clip, .transitions = {{.to = "Done", .atEnd = true}}}, {.name = "Done"}};
  return c;
}

void BuildEffect(engine::GameObject& obj, const EffectLook& look,
                 const std::shared_ptr<const engine::AnimatorController>& controller, BoardMotion motion) {
  auto& effect = obj.AddComponent<UnitAnimation>();
  effect.length = look.length;
  for (std::size_t i = 0; i < look.shapes.size(); ++i) {
    const EffectShape& s = look.shapes[i];
    auto& shape = obj.scene().CreateObject(ShapeName(i), &obj);
    // Steps the depth by 0.01 a shape in table order, so no two shapes of an effect lie at the
    // same depth; the third is at kEffects - 0.02.
    shape.transform().SetLocalPosition({s.from.x, s.from.y, BoardLayers::kEffects - 0.01f * static_cast<float>(i)});
    shape.transform().SetLocalScale({s.scaleFrom, s.scaleFrom, 1});
    auto& r = shape.AddComponent<engine::SpriteRenderer>();
    r.sortingOrder = BoardLayers::kSortingOrder;
    r.SetSprite({EffectPicture(s)});
    // The side is the size at scale 1 and the transform's scale multiplies it: a side of 0.6 at
    // scale 0.2 starts 0.12 of a cell wide.
    r.size = {s.side, s.side};
    // Starts transparent, like the first alpha key, so that a delayed shape does not show before
    // its time.
    r.color = s.tint.WithAlpha(0);
  }
  effect.animator = &obj.AddComponent<engine::Animator>();
  effect.animator->SetController(controller);
  // UnitAnimation::OnEnable reads this flag to choose how the effect ends, so it belongs to the
  // template and is set before an effect is played.
  effect.animator->SetEnabled(motion == BoardMotion::Idle);
  // Sits on the same object as the UnitAnimation, where its search upward begins. The state's name
  // must be the one the controller uses.
  obj.AddComponent<UnitAnimationBeh>().Attach(*effect.animator, kPlay);
}

}  // namespace

std::span<const EffectLook> EffectLooks() { return Looks(); }

std::string EffectPicture(const EffectShape& shape) { return std::string("effects/") + shape.picture + ".svg"; }

void RegisterEffectTemplates(PrefabsAssets& assets, BoardMotion motion) {
  for (const EffectLook& look : Looks()) {
    auto controller = Controller(look);
    // The look is captured by reference, which holds because the table outlives the templates' use
    // of it. The controller is a local of this loop, so it is captured as a shared pointer, and
    // the effects built from one look share it.
    assets.Add<UnitAnimation>(look.kind, [&look, controller, motion](engine::GameObject& obj) {
      BuildEffect(obj, look, controller, motion);
    });
  }
}
