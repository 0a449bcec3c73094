/*
 * Checks how a press on an object becomes a click, a drag, a drop or a refusal, and that the
 * object returns to where it was. The fixture places a draggable and a drop target in a small
 * scene, and simulated pointer events move time on by one frame each. The controller reports to
 * RecordingProcessor, which answers whether dragging is allowed and logs the calls in order. Tests
 * compare that log, the drag state and the transform. A miss can be logged twice, once when a drag
 * is broken off and again at the release.
 */
#include "presentation/controls/DragController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"

namespace {

// Used both for the target's layer and for the controller's place mask; the two must agree for a
// drop to count as a hit.
constexpr int kDropLayer = 8;

// The two flags are the answers given to the controller, and a test changes them before the press.
// The three endings (miss, click and hit) are logged first and then passed to the base class, so
// its own handling still takes place.
class RecordingProcessor : public IDragProcessor {
 public:
  std::vector<std::string> calls;
  bool avDrag = true;
  bool avMoving = true;
  engine::GameObject* hitObject = nullptr;

  void OnStartTouch() override { calls.push_back("touch"); }
  void OnStartDrag() override { calls.push_back("drag"); }
  void OnDragNoAv() override { calls.push_back("noav"); }
  void OnFinishNoHit() override {
    calls.push_back("nohit");
    IDragProcessor::OnFinishNoHit();
  }
  void OnClick() override {
    calls.push_back("click");
    IDragProcessor::OnClick();
  }
  void ProcessHit(engine::RaycastHit2D hit) override {
    calls.push_back("hit");
    // Keeps the address of the object that was hit, so a test can tell the target from another
    // collider.
    hitObject = &hit.collider->gameObject();
    IDragProcessor::ProcessHit(hit);
  }
  bool IsAvDrag() override { return avDrag; }
  bool IsAvDragMoving() override { return avMoving; }
};

class DragControllerTest : public ::testing::Test {
 protected:
  DragControllerTest() {
    engine.scene().CreateObject("camera").AddComponent<engine::Camera>().orthographicSize = 5;
    engine.input().screen = {1000, 1000};
    target = &engine.scene().CreateObject("target");
    target->transform().SetLocalPosition({2, 0, 0});
    target->layer = kDropLayer;
    target->AddComponent<engine::BoxCollider2D>();

    auto& obj = engine.scene().CreateObject("draggable");
    // One unit nearer than the target, so a press finds the draggable first even where they
    // overlap. Home is therefore (0, 0, -1), which ExpectBackHome repeats as a constant.
    obj.transform().SetLocalPosition({0, 0, -1});
    obj.AddComponent<engine::BoxCollider2D>();
    controller = &obj.AddComponent<DragController>();
    processor = &obj.AddComponent<RecordingProcessor>();
    controller->dragProcessor = processor;
    controller->dragTransform = &obj.transform();
    controller->draggedPlaceMask = kDropLayer;
    // Controller and processor point at each other, and both links are set by hand before the
    // first press.
    processor->controller = controller;
  }

  // Points are given in world units and converted to screen pixels. The short advance lets the
  // controller see this event before the next one arrives.
  void Press(float x, float y) {
    engine.input().PointerDown(engine.input().WorldToScreen({x, y, 0}));
    engine.Advance(0.016f);
  }
  void MoveTo(float x, float y) {
    engine.input().PointerMove(engine.input().WorldToScreen({x, y, 0}));
    engine.Advance(0.016f);
  }
  // A finger slides: small steps, one a frame, so it stays over the object.
  void SlideTo(float x, float y) {
    // Read once before the loop. MoveTo changes the pointer, so reading it in each step would make
    // the steps build on one another. Twenty frames of 0.016 s take 0.32 s, longer than the hold
    // time.
    const engine::Vec3 from = engine.input().PointerWorld();
    for (int i = 1; i <= 20; ++i) MoveTo(from.x + (x - from.x) * i / 20, from.y + (y - from.y) * i / 20);
  }
  void Release() {
    engine.input().PointerUp(engine.input().mousePosition());
    engine.Advance(0.016f);
  }
  void ExpectBackHome() {
    EXPECT_EQ(controller->dragState, DragStates::Release);
    EXPECT_EQ(controller->dragTransform->localPosition(), (engine::Vec3{0, 0, -1}));
    EXPECT_EQ(controller->dragTransform->localScale(), (engine::Vec3{1, 1, 1}));
  }

  engine::Engine engine;
  engine::GameObject* target = nullptr;
  DragController* controller = nullptr;
  RecordingProcessor* processor = nullptr;
};

TEST_F(DragControllerTest, QuickTapIsAClick) {
  Press(0, 0);
  EXPECT_EQ(controller->dragState, DragStates::Touch);
  EXPECT_FLOAT_EQ(controller->dragTransform->localPosition().z, -51);  // lifted in front
  Release();
  EXPECT_EQ(processor->calls, (std::vector<std::string>{"touch", "click"}));
  ExpectBackHome();
}

TEST_F(DragControllerTest, HoldingStillStartsADragAfterTheHoldTime) {
  Press(0, 0);
  // With the frame of the press this makes about 0.116 s, still a touch; 0.06 s more passes the
  // hold time.
  engine.Advance(0.1f);
  EXPECT_EQ(controller->dragState, DragStates::Touch);
  engine.Advance(0.06f);
  EXPECT_EQ(controller->dragState, DragStates::Drag);
  EXPECT_EQ(processor->calls, (std::vector<std::string>{"touch", "drag"}));
}

TEST_F(DragControllerTest, MovingPastTheDistanceStartsADragAtOnce) {
  Press(0, 0);
  MoveTo(0.1f, 0);
  EXPECT_EQ(controller->dragState, DragStates::Touch);
  // Only about 0.06 s has passed by the end of these moves, too short for the hold time, so it is
  // the distance that starts the drag.
  MoveTo(0.25f, 0);
  MoveTo(0.3f, 0);
  EXPECT_EQ(controller->dragState, DragStates::Drag);
}

TEST_F(DragControllerTest, DropOnATargetHitsItAndOffTheBoardMissesIt) {
  Press(0, 0);
  // Ends slightly off the target's centre at (2, 0) but within its collider, so the drop is a hit.
  SlideTo(2.1f, 0.1f);
  EXPECT_FLOAT_EQ(controller->dragTransform->position().x, 2.1f);  // follows the finger
  Release();
  EXPECT_EQ(processor->calls.back(), "hit");
  EXPECT_EQ(processor->hitObject, target);
  ExpectBackHome();

  processor->calls.clear();
  Press(0, 0);
  SlideTo(-3, 3);
  Release();
  EXPECT_EQ(processor->calls, (std::vector<std::string>{"touch", "drag", "nohit"}));
  ExpectBackHome();
}

TEST_F(DragControllerTest, RefusedPressLiftsNothingAndItsReleaseMisses) {
  // A refusal logs "noav" in place of "touch" and leaves the depth at -1, yet the release is still
  // reported as a miss.
  processor->avDrag = false;
  Press(0, 0);
  EXPECT_EQ(controller->dragState, DragStates::Release);
  EXPECT_FLOAT_EQ(controller->dragTransform->localPosition().z, -1);
  Release();
  EXPECT_EQ(processor->calls, (std::vector<std::string>{"noav", "nohit"}));
}

TEST_F(DragControllerTest, DragNotAllowedToMoveSnapsBackAndMissesTwice) {
  processor->avMoving = false;
  Press(0, 0);
  // Far enough to start a drag, but moving is refused: the object goes home at once with the first
  // "nohit", "drag" is never logged, and the release adds the second.
  MoveTo(0.5f, 0);
  EXPECT_EQ(controller->dragState, DragStates::Release);
  Release();
  EXPECT_EQ(processor->calls, (std::vector<std::string>{"touch", "nohit", "nohit"}));
  ExpectBackHome();
}

TEST_F(DragControllerTest, SecondFingerCancelsOnce) {
  Press(0, 0);
  MoveTo(0.5f, 0);
  engine.input().SetTouchCount(2);
  // Two frames with two fingers down, but only one cancellation; the second "nohit" comes from the
  // release.
  engine.Advance(0.016f);
  engine.Advance(0.016f);
  engine.input().SetTouchCount(0);
  Release();
  EXPECT_EQ(processor->calls, (std::vector<std::string>{"touch", "drag", "nohit", "nohit"}));
  ExpectBackHome();
}

// What the object had at the press comes back, whatever happened to it while
// it was held: its place, its depth, its size and its parent.
TEST_F(DragControllerTest, WhatComesBackIsWhatTheObjectHadAtThePress) {
  auto& holder = engine.scene().CreateObject("holder");
  holder.transform().SetLocalPosition({-2, 1, 0});
  auto& figure = engine.scene().CreateObject("figure", &holder);
  figure.transform().SetLocalPosition({0.25f, 0, -0.5f});
  figure.transform().SetLocalScale({3, 3, 1});
  // The collider that is pressed and the transform that is moved may belong to different objects.
  // Presses still go to the draggable at (0, 0) while the figure does the moving.
  controller->dragTransform = &figure.transform();
  Press(0, 0);
  SlideTo(1, 0);
  // Changed in mid-drag on purpose: the controller has to restore the parent as well, since the
  // old local position means something else under another parent.
  figure.transform().SetParent(nullptr);
  figure.transform().SetLocalScale({1, 1, 1});
  SlideTo(-3, 3);
  Release();
  EXPECT_EQ(figure.transform().parent(), &holder.transform());
  EXPECT_EQ(figure.transform().localPosition(), (engine::Vec3{0.25f, 0, -0.5f}));
  EXPECT_EQ(figure.transform().localScale(), (engine::Vec3{3, 3, 1}));
  // A later press refused, and its release, leave it alone.
  processor->avDrag = false;
  // A new place, different from the one stored at the first press. A refused press stores nothing,
  // so restoring at its release would bring back the outdated (0.25, 0, -0.5).
  figure.transform().SetLocalPosition({0.5f, 0.5f, -0.5f});
  Press(0, 0);
  Release();
  EXPECT_EQ(figure.transform().localPosition(), (engine::Vec3{0.5f, 0.5f, -0.5f}));
  EXPECT_EQ(figure.transform().localScale(), (engine::Vec3{3, 3, 1}));
}

TEST_F(DragControllerTest, EndOfTheOpponentsTurnPutsAHeldObjectBack) {
  Press(0, 0);
  SlideTo(1.0f, 0);
  // The finger is still down and no frame follows, so the object must be back by the time the
  // broadcast returns.
  engine.bus().Broadcast(MessageKinds::ON_ENDTURN_AI);
  ExpectBackHome();
}

}  // namespace
