/*
 * Glides the fill along y toward newTarget, cropping it after each step, and runs After on the
 * update that follows its arrival. The component switches itself off when idle, and UpdateView
 * switches it on again when there is a distance to cover. Code that changes newTarget directly
 * would not wake it.
 */
#include "presentation/controls/ProgressBarViewOil.h"

#include <algorithm>
#include <cmath>

float ProgressBarViewOil::FillCoord(int cur, int max) const {
  return maxLeft - maxLeft / static_cast<float>(max) * static_cast<float>(std::min(cur, max));
}

void ProgressBarViewOil::UpdateView(int cur, int max, std::function<void()> after) {
  After = std::move(after);
  UpdateView(cur, max);
}

void ProgressBarViewOil::UpdateView(int cur, int max) {
  const engine::Vec3 at = energyValue->transform().localPosition();
  newTarget = {at.x, FillCoord(cur, max), at.z};
  // Idle bars take no frames: one already there waits for a later glide.
  if (isAnim || (at.xy() - newTarget.xy()).Length() > 0.01f) SetEnabled(true);
}

void ProgressBarViewOil::ResetView() {
  engine::Transform& t = energyValue->transform();
  const engine::Vec3 at = t.localPosition();
  t.SetLocalPosition({at.x, maxLeft, at.z});
  newTarget = t.localPosition();
  Crop();
}

void ProgressBarViewOil::Update(float dt) {
  engine::Transform& t = energyValue->transform();
  const engine::Vec3 at = t.localPosition();
  if ((at.xy() - newTarget.xy()).Length() > 0.01f) {
    // The target takes the fill's own z, so only x and y move.
    const engine::Vec3 next = engine::MoveTowards(at, {newTarget.x, newTarget.y, at.z}, speed * dt);
    t.SetLocalPosition(next);
    isAnim = true;
    Crop();
    return;
  }
  if (isAnim) {
    // Cleared before the action is called, as After is too, so the action can start a new glide
    // with its own follow-up without losing it.
    isAnim = false;
    if (After) {
      auto after = std::move(After);
      After = nullptr;
      after();
    }
    // Stays enabled for one more update; falling through would switch off a glide the action has
    // just started.
    return;
  }
  SetEnabled(false);
}

void ProgressBarViewOil::Crop() {
  const float full = std::abs(maxLeft);
  if (full <= 0) return;
  const float y = energyValue->transform().localPosition().y;
  // With maxLeft -2 and y -0.5, full is 2 and 1.5 of it is shown, from lo -1 to hi 0.5.
  const float shown = std::clamp(full - std::abs(y), 0.0f, full);
  energyValue->size.y = shown;
  if (shown <= 0) return;
  // The part inside the window [-full/2, full/2], whatever side it left by.
  const float lo = std::max(y - full * 0.5f, -full * 0.5f);
  const float hi = std::min(y + full * 0.5f, full * 0.5f);
  // Shifts the pivot so the shortened fill covers lo to hi while its transform stays at y: 1/3 in
  // that example, which puts the lower edge at -1.
  energyValue->pivot.y = 0.5f - ((lo + hi) * 0.5f - y) / shown;
}
