/*
 * Moves one shared hand from vFrom to vTo a step per frame, over and over. On arrival Update
 * starts a fade-out whose callback, ResetTarget, puts the hand back and fades it in. Setup comes
 * before Play: CursorAnimPoint works out its ends there, while CursorAnimMoving reads them in a
 * routine started when its object is enabled.
 */
#include "presentation/tutorial/CursorAnim.h"

#include "presentation/controls/SmoothlyShowControl.h"

namespace {

// The hand counts as arrived this close to the end, in the plane.
constexpr float kArrived = 0.1f;
// The moving hand reads its ends this long after it starts.
constexpr float kTakeEndsDelay = 0.01f;

}  // namespace

void ICursorAnim::Play() {
  isPlaying = true;
  gameObject().SetActive(true);
  if (cursorView) cursorView->gameObject().SetActive(true);
}

void ICursorAnim::Stop() {
  isPlaying = false;
  // A fade-out still running would end in ResetTarget and bring the hand back.
  if (SmoothlyShowControl* fade = Fade()) fade->Stop();
  gameObject().SetActive(false);
  if (cursorView) cursorView->gameObject().SetActive(false);
  StopAllRoutines();
}

void CursorAnimPass::ResetTarget() {
  isDelayed = false;
  if (cursorView) cursorView->transform().SetLocalPosition(vFrom);
  if (smoothly) smoothly->Show();
}

void CursorAnimPass::Update(float dt) {
  if (!isPlaying || !Ready() || !cursorView) return;
  engine::Transform& hand = cursorView->transform();
  const engine::Vec3 at = hand.localPosition();
  // Depth is left out, so only x and y decide arrival. At speed 2.5 and dt 0.02 a step is 0.05,
  // within the 0.1 margin.
  const bool arrived = (vTo.xy() - at.xy()).Length() < kArrived;
  // Once isDelayed is set this branch is taken until ResetTarget clears it, so Hide is asked for
  // once per pass.
  if (!arrived || isDelayed) {
    hand.SetLocalPosition(engine::MoveTowards(at, vTo, speed * dt));
  } else {
    isDelayed = true;
    if (smoothly) smoothly->Hide([this] { ResetTarget(); });
  }
}

void CursorAnimPass::PrepareHand() {
  if (smoothly) {
    smoothly->Initialize();
    smoothly->speed = smoothlySpeed;
  }
  if (cursorView) cursorView->gameObject().SetActive(true);
}

engine::Vec3 CursorAnimPass::InHandSpace(const engine::Transform& t) const {
  const engine::Transform& hand = cursorView->transform();
  const engine::Transform* parent = hand.parent();
  engine::Vec3 p = parent ? parent->InverseTransformPoint(t.position()) : t.position();
  p.z = hand.localPosition().z;
  return p;
}

void CursorAnimMoving::Setup(engine::Transform* from, engine::Transform* to) {
  PrepareHand();
  // Hidden until its first pass: it would otherwise show a frame where the
  // last animation left it.
  if (smoothly) {
    smoothly->Stop();
    smoothly->transparency = 0;
    smoothly->UpdateTransparency();
  }
  tFrom = from;
  tTo = to;
  // Holds Update back until TakeEnds has read the new ends; vFrom and vTo still carry the old
  // ones.
  isSetupped = false;
}

void CursorAnimMoving::OnEnable() { StartRoutine(TakeEnds()); }

engine::Routine CursorAnimMoving::TakeEnds() {
  co_await engine::Wait{kTakeEndsDelay};
  if (!tFrom || !tTo || !cursorView) co_return;
  vFrom = InHandSpace(*tFrom);
  vTo = InHandSpace(*tTo);
  ResetTarget();
  isSetupped = true;
}

void CursorAnimPoint::Setup(engine::Transform* at) {
  PrepareHand();
  if (!cursorView) return;
  vTo = InHandSpace(*at);
  // A target at (2, 0) with offset (0.6, -0.6) gives a start at (2.6, -0.6).
  vFrom = vTo + engine::Vec3{vOffset.x, vOffset.y, 0};
  ResetTarget();
}
