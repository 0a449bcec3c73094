/*
 * ShowMessage resets what an earlier use of the pooled label left behind, places it on its anchor
 * and starts the delayed reveal. Update then raises and fades it each frame, and frees it once
 * distance reaches maxDistance.
 */
#include "presentation/controls/PopUpMessageView.h"

#include <algorithm>

#include "engine/Engine.h"

std::string PopUpMessageView::SignedText(int v) {
  // Widened so that the most negative int still has a magnitude.
  const long long n = v;
  return n < 0 ? "-" + std::to_string(-n) : "+" + std::to_string(n);
}

void PopUpMessageView::ShowMessage(int v, engine::Transform* parent, engine::Transform* parentAfterSetup) {
  _transform = &transform();
  // The number and icon stay hidden until Reveal has waited out the delay; the label itself
  // already rises meanwhile.
  value->gameObject().SetActive(false);
  if (image) image->gameObject().SetActive(false);

  colorCur = v < 0 ? colorBad : colorGood;
  value->SetText(SignedText(v));
  if (image) image->color = {1, 1, 1, 1};
  value->color = colorCur;

  // Attached without keeping its world place, then zeroed, so it starts exactly on the anchor. The
  // second SetParent below keeps the world place instead.
  gameObject().SetParent(parent ? &parent->gameObject() : nullptr, false);
  _transform->SetLocalPosition({0, 0, 0});
  _transform->SetLocalScale({1, 1, 1});
  distance = 0;
  gameObject().SetActive(true);
  StartRoutine(Reveal(delay));

  // The first step at once, no longer than one frame whatever the last one was.
  const engine::Scheduler& clock = engine::scheduler();
  UpdateView(std::min(clock.DeltaTime(), 1.0f / static_cast<float>(clock.FrameRate())));
  gameObject().SetParent(parentAfterSetup ? &parentAfterSetup->gameObject() : nullptr, true);
}

engine::Routine PopUpMessageView::Reveal(float wait) {
  co_await engine::Wait{wait};
  value->gameObject().SetActive(true);
  if (image) image->gameObject().SetActive(true);
}

void PopUpMessageView::UpdateView(float dt) {
  engine::Vec3 at = transform().localPosition();
  at.y += speed * dt;
  transform().SetLocalPosition(at);
  // ShowMessage's own first step runs with distance 0, so it moves the label but does not fade it.
  if (distance <= distanceNotAlfa) return;
  colorCur.a -= speedColor * dt;
  value->color = colorCur;
  if (image) image->color.a = colorCur.a;
}

void PopUpMessageView::Update(float dt) {
  // With the defaults, 0.2 units per second up to 1 lasts about 5 seconds, in which the alpha
  // falls from 1 to about 0.
  distance += speed * dt;
  if (distance >= maxDistance) {
    FreePrefab();
    return;
  }
  UpdateView(dt);
}
