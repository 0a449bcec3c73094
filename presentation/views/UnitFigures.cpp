/*
 * Builds the unit figures in code: a picture child, a clip player with a rest pose and an idle,
 * and the controller that picks between them by clip name. RegisterFigures gives the loader a
 * builder for each unit path, and BuildFigure runs when the loader calls it. The clips are made on
 * first use and shared by the figures, so a change to one shows on every unit of its group.
 */
#include "presentation/views/UnitFigures.h"

#include <memory>

#include "core/units/UnitsDictionary.h"
#include "engine/Graphic.h"
#include "presentation/assets/GameArt.h"
#include "presentation/pools/PrefabLoader.h"
#include "presentation/pools/PrefabUnitView.h"
#include "presentation/pools/TempPrefabsPathCollection.h"
#include "presentation/views/BoardLayers.h"

namespace UnitViewImageAnimKindsDBNames {

const char* GetDBAnimName(UnitViewImageAnimKinds kind) { return kind == UnitViewImageAnimKinds::Stand ? Stand : NoAnim; }

}  // namespace UnitViewImageAnimKindsDBNames

void UnitViewImageAnimContr::PlayAnim(UnitViewImageAnimKinds kind) {
  animator->SetInteger(stateName, static_cast<int>(kind));
}

void UnitViewImageAnimContrDB::PlayAnim(UnitViewImageAnimKinds kind) {
  animator->Play(UnitViewImageAnimKindsDBNames::GetDBAnimName(kind));
}

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Ease;

// The clips' tracks find the child by this name, so BuildFigure must create it under the same
// constant.
constexpr const char* kPicture = "Picture";
constexpr float kSide = 0.92f;
// The pictures' feet stand 20 of 256 units above their bottom edge; they
// squash and stretch about the feet.
constexpr float kFeet = 20.0f / 256.0f;
// Works out to -0.46 + 0.92 * 0.078125, about -0.388: the height of the feet when the picture is
// centred on its object.
constexpr float kFeetY = -kSide * 0.5f + kSide * kFeet;

using Clip = std::shared_ptr<const AnimationClip>;

Clip RestPose() {
  static const Clip clip = [] {
    auto c = std::make_shared<AnimationClip>();
    c->name = UnitViewImageAnimKindsDBNames::NoAnim;
    // The pose sets all four properties the idles animate, so none of them keeps a value from a
    // half-played loop.
    c->Track(kPicture, AnimatedProperty::ScaleX, {{0, 1}})
        .Track(kPicture, AnimatedProperty::ScaleY, {{0, 1}})
        .Track(kPicture, AnimatedProperty::PositionY, {{0, kFeetY}})
        .Track(kPicture, AnimatedProperty::Rotation, {{0, 0}});
    return c;
  }();
  return clip;
}

// Troops breathe, machines in the air hover and sway, bases barely move.
Clip Idle(UnitType type) {
  static const Clip ground = [] {
    auto c = std::make_shared<AnimationClip>();
    c->name = UnitViewImageAnimKindsDBNames::Stand;
    c->length = 1.2f;
    c->loop = true;
    // Height grows by 4.5 % at 0.6 s while width shrinks by 2.5 %; the last key equals the first,
    // so the loop has no jump.
    c->Track(kPicture, AnimatedProperty::ScaleY, {{0, 1, Ease::InOut}, {0.6f, 1.045f, Ease::InOut}, {1.2f, 1}})
        .Track(kPicture, AnimatedProperty::ScaleX, {{0, 1, Ease::InOut}, {0.6f, 0.975f, Ease::InOut}, {1.2f, 1}});
    return c;
  }();
  static const Clip air = [] {
    auto c = std::make_shared<AnimationClip>();
    c->name = UnitViewImageAnimKindsDBNames::Stand;
    c->length = 1.8f;
    c->loop = true;
    // The hover peaks at 0.9 s, as the tilt passes through zero between 2.5 and -2.5.
    c->Track(kPicture, AnimatedProperty::PositionY,
             {{0, kFeetY, Ease::InOut}, {0.9f, kFeetY + 0.045f, Ease::InOut}, {1.8f, kFeetY}})
        .Track(kPicture, AnimatedProperty::Rotation,
               {{0, 0, Ease::InOut}, {0.45f, 2.5f, Ease::InOut}, {1.35f, -2.5f, Ease::InOut}, {1.8f, 0}});
    return c;
  }();
  static const Clip base = [] {
    auto c = std::make_shared<AnimationClip>();
    c->name = UnitViewImageAnimKindsDBNames::Stand;
    c->length = 2.4f;
    c->loop = true;
    c->Track(kPicture, AnimatedProperty::ScaleY, {{0, 1, Ease::InOut}, {1.2f, 1.02f, Ease::InOut}, {2.4f, 1}});
    return c;
  }();
  switch (type) {
    case UnitType::Planes: return air;
    case UnitType::City: return base;
    default: return ground;
  }
}

}  // namespace

void BuildFigure(engine::GameObject& obj, UnitKinds kind, BoardMotion motion) {
  // The dictionary is built on the first call and serves later figures too.
  static const UnitsDictionary types;
  auto& picture = obj.scene().CreateObject(kPicture, &obj);
  picture.transform().SetLocalPosition({0, kFeetY, BoardLayers::kFigure});
  auto& r = picture.AddComponent<engine::SpriteRenderer>();
  r.sortingOrder = BoardLayers::kSortingOrder;
  r.SetSprite({GameArt::FigurePicture(kind)});
  r.size = {kSide, kSide};
  // The pivot sits at the feet, matching the kFeetY offset above; changing one without the other
  // would shift the picture off centre and move the point it stretches about.
  r.pivot = {0.5f, kFeet};

  auto& player = obj.AddComponent<engine::ClipPlayer>();
  player.AddClip(RestPose());
  player.AddClip(Idle(types.GetSUnit(kind).unitType));
  // On a board without motion the player is disabled, so its clips don't advance.
  player.SetEnabled(motion == BoardMotion::Idle);
  auto& anim = obj.AddComponent<UnitViewImageAnimContrDB>();
  anim.animator = &player;
  auto& figure = obj.AddComponent<PrefabUnitView>();
  figure.unitKind = kind;
  figure.anim = &anim;
  anim.Stop();
}

void RegisterFigures(PrefabLoader& loader, const TempPrefabsPathCollection& paths, BoardMotion motion) {
  for (const auto& [kind, path] : paths.prefabsUnits) {
    // The kind is captured by value, as the builder may run after this loop has ended.
    loader.Register(path, [kind = kind, motion](engine::GameObject& obj) { BuildFigure(obj, kind, motion); });
  }
}
