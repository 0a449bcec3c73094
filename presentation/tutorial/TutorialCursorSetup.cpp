/*
 * Creates a root holding the processor, with three children: the hand and one object for each
 * animation. Both animations share the hand's view and fade, and the processor sees that one plays
 * at a time. All three children start inactive.
 */
#include "presentation/tutorial/TutorialCursorSetup.h"

#include "engine/Graphic.h"
#include "presentation/controls/SmoothlyShowControl.h"
#include "presentation/tutorial/CursorAnimProcessor.h"
#include "presentation/tutorial/TutorialManager.h"

namespace TutorialCursorSetup {
namespace {

// The fingertip of the picture, from its bottom-left corner: the hand's
// position is where the finger touches.
constexpr engine::Vec2 kFingertip{0.18f, 0.85f};
// In front of everything on the board.
constexpr float kHandDepth = -4.0f;

// Each animation gets an object of its own because Play and Stop switch that object on and off; on
// a shared one, stopping one animation would hide the other.
template <class Anim>
Anim& AddAnim(engine::GameObject& root, const char* name, TutorialCursorView& view, SmoothlyShowControl& fade,
              float speed) {
  auto& object = root.scene().CreateObject(name, &root);
  auto& anim = object.AddComponent<Anim>();
  anim.cursorView = &view;
  anim.smoothly = &fade;
  anim.speed = speed;
  anim.smoothlySpeed = kFadeSpeed;
  object.SetActive(false);
  return anim;
}

}  // namespace

CursorAnimProcessor& AddTutorialCursor(engine::GameObject& parent, TutorialManager& manager) {
  engine::Scene& scene = parent.scene();
  auto& root = scene.CreateObject("TutorialCursor", &parent);
  auto& cursor = root.AddComponent<CursorAnimProcessor>();

  auto& hand = scene.CreateObject("Hand", &root);
  hand.transform().SetLocalPosition({0, 0, kHandDepth});
  auto& picture = hand.AddComponent<engine::SpriteRenderer>();
  picture.SetSprite(kHand);
  picture.size = {kHandSize, kHandSize};
  // With a side of 0.9 the position lies 0.162 from the picture's left edge and 0.765 above its
  // bottom.
  picture.pivot = kFingertip;
  picture.sortingOrder = kSortingOrder;
  auto& view = hand.AddComponent<TutorialCursorView>();
  auto& fade = hand.AddComponent<SmoothlyShowControl>();
  hand.SetActive(false);

  cursor.moving = &AddAnim<CursorAnimMoving>(root, "Moving", view, fade, kSlideSpeed);
  cursor.point = &AddAnim<CursorAnimPoint>(root, "Point", view, fade, kPointSpeed);
  cursor.point->vOffset = kPointOffset;
  manager.cursorAnimProcessor = &cursor;
  return cursor;
}

}  // namespace TutorialCursorSetup
