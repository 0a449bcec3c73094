/*
 * Moves a bar's fill between its empty and full coordinates. The UpdateView methods turn a value
 * into newTarget through FillCoord; the gliding bars then approach it in Update through Glide,
 * while the non-animated one places its fill at once. CropToBar follows each horizontal move to
 * trim the fill, and the vertical bar also uses the end of a glide to run its action.
 */
#include "presentation/controls/ProgressBarView.h"

#include <algorithm>

float IProgressBarView::FillCoord(float left, int cur, int max) {
  if (max <= 0) return 0;
  // With left -4 and max 10, a value of 5 gives -4 + 0.4 * 5 = -2, and 12 is capped to 10 and
  // gives 0.
  return left - left / static_cast<float>(max) * static_cast<float>(std::min(cur, max));
}

bool IProgressBarView::Glide(float dt) {
  if (!energyValue) return false;
  engine::Transform& t = energyValue->transform();
  const engine::Vec3 at = t.localPosition();
  const engine::Vec2 to = newTarget.xy() - at.xy();
  const float distance = to.Length();
  if (distance <= 0.01f) return false;
  const float step = speed * dt;
  // The last step lands exactly on the target instead of passing it. That frame still returns
  // true; the next one returns false.
  const engine::Vec2 next = step >= distance ? newTarget.xy() : at.xy() + to * (step / distance);
  t.SetLocalPosition({next.x, next.y, at.z});
  CropToBar(*energyValue);
  return true;
}

void IProgressBarView::CropToBar(engine::Graphic& fill) const {
  if (barWidth <= 0) return;
  const float half = barWidth * 0.5f;
  const float x = fill.transform().localPosition().x;
  // With barWidth 4 and the fill at x -1, lo is -2 and hi is 1, so 3 units show, the pivot is 1/3
  // and uvRect covers 0 to 0.75.
  const float lo = std::max(x - half, -half), hi = std::min(x + half, half);
  const float shown = std::max(hi - lo, 0.0f);
  fill.size.x = shown;  // a fill of no width is not drawn
  if (shown <= 0) return;
  // Moving the pivot keeps the transform where the glide needs it while the narrower picture still
  // spans lo to hi.
  fill.pivot.x = (x - lo) / shown;
  if (fill.kind() != engine::Graphic::Kind::Text) {
    // The part shown is the full fill's own, from the bar's start: the
    // fill's rounded start lies in the trough's, and its front is a cut
    // inside the trough, whatever the value.
    auto& picture = static_cast<engine::PictureGraphic&>(fill);
    picture.uvRect.x = (lo + half) / barWidth;
    picture.uvRect.width = shown / barWidth;
  }
}

void ProgressBarViewHorAnim::UpdateView(int cur, int max) {
  const engine::Vec3 at = energyValue->transform().localPosition();
  newTarget = {FillCoord(maxLeft, cur, max), at.y, at.z};
}

void ProgressBarView::Initialize() {
  // The fill must still stand at its empty place: a call after it has slid would take that
  // position as empty.
  maxLeft = energyValue->transform().localPosition().x;
  newTarget = energyValue->transform().localPosition();
  isInited = true;
  CropToBar(*energyValue);
}

void ProgressBarViewNoAnimHor::UpdateCoord(int cur, int max, engine::Graphic* image) {
  // y and z come from the main fill even when image is the difference fill, which keeps both on
  // one line.
  const engine::Vec3 at = energyValue->transform().localPosition();
  newTarget = {FillCoord(maxLeft, cur, max), at.y, at.z};
  image->transform().SetLocalPosition(newTarget);
  CropToBar(*image);
}

void ProgressBarViewOil::UpdateView(int cur, int max, std::function<void()> after) {
  UpdateView(cur, max);
  After = std::move(after);
}

void ProgressBarViewOil::UpdateView(int cur, int max) {
  const engine::Vec3 at = energyValue->transform().localPosition();
  newTarget = {at.x, FillCoord(maxLeft, cur, max), at.z};
}

void ProgressBarViewOil::ResetView() {
  const engine::Vec3 at = energyValue->transform().localPosition();
  newTarget = {at.x, maxLeft, at.z};
  // Target and position move together, or the next Update would glide the fill away again.
  energyValue->transform().SetLocalPosition(newTarget);
}

void ProgressBarViewOil::Update(float dt) {
  if (Glide(dt)) {
    isAnim = true;
    return;
  }
  // isAnim tells a glide that has just ended from a bar standing still.
  if (!isAnim) return;
  isAnim = false;
  // Taken out first: the action may give the bar its next one.
  if (auto after = std::move(After)) {
    // A moved-from std::function has no specified content, so it is emptied explicitly, and before
    // the call, so that an action set by after() survives.
    After = nullptr;
    after();
  }
}
