/*
 * Supplies a unit view with its pooled image and that image with a pooled figure. The constructor
 * functions set the unit before the image is activated, and OnEnable then takes the figure by the
 * unit's kind; OnDisable gives it back. Facing is done by mirroring the x scale of the image, so
 * the figure under it turns along.
 */
#include "presentation/views/UnitImage.h"

#include "core/flow/PlayerManager.h"
#include "core/units/Unit.h"
#include "presentation/pools/PrefabsManager.h"
#include "presentation/views/UnitView.h"
#include "presentation/views/ViewParts.h"
#include "presentation/views/ViewRandom.h"

namespace {

void SetScaleX(engine::Transform& t, float x) {
  const engine::Vec3 s = t.localScale();
  t.SetLocalScale({x, s.y, s.z});
}

}  // namespace

void FaceSide(engine::Transform& image, const Unit& unit) {
  SetScaleX(image, unit.props.Owner() == PlayerManager::Instance()->player.get() ? 1.0f : -1.0f);
}

// ---- the animated image ----

void UnitImageAnim::UpdateDir() {
  if (unit) FaceSide(transform(), *unit);
}

void UnitImageAnim::ResetDir() { SetScaleX(transform(), 1); }

void UnitImageAnim::OnEnable() {
  if (!unit) return;
  // A figure still held goes back first; otherwise overwriting the pointer would lose it to the
  // pool.
  if (view) HandBack();
  view = &PrefabsManager::Pool().GetPrefab(unit->props.Kind());
  ViewParts::HangUnder(view->gameObject(), place->gameObject());
  view->Switch(true);
  if (idle) StartRoutine(Idle());
  UpdateView();
  UpdateDir();
}

void UnitImageAnim::OnDisable() {
  if (view) HandBack();
}

engine::Routine UnitImageAnim::Idle() {
  co_await engine::Wait{ViewRandom::Range(0, kIdleStartMax)};
  // The image may have been hidden during the wait of up to 6 seconds, which leaves no figure to
  // animate.
  if (view) view->PlayAnim(UnitViewImageAnimKinds::Stand);
}

void UnitImageAnim::HandBack() {
  ResetDir();
  // Without a PrefabsManager there is no pool to return to, and just the pointer is dropped.
  if (PrefabsManager::Instance()) view->Free();
  ResetDir();
  view = nullptr;
}

void UnitImageImage::UpdateDir() {
  if (unit) FaceSide(transform(), *unit);
}

// ---- construction ----

namespace UnitImageConstructor {

void Construct(UnitViewCompFigure& figure) {
  UnitImageAnim& image = GetUnitImageAnim(*figure.unit);
  ViewParts::HangUnder(image.gameObject(), figure.gameObject());
  // Activated after Init and HangUnder, because OnEnable returns early when no unit is set.
  image.gameObject().SetActive(true);
  figure.unitImage = &image;
}

UnitImageAnim& GetUnitImageAnim(Unit& unit) {
  auto& image = PrefabsManager::Pool().GetPrefab<UnitImageAnim>(PrefabKinds::UnitImageAnim);
  image.Init(unit);
  return image;
}

IUnitImage& GetUnitImage(Unit& unit) { return GetUnitImageAnim(unit); }

UnitImageImage& GetUnitImageImage(Unit& unit) {
  auto& image = PrefabsManager::Pool().GetPrefab<UnitImageImage>(PrefabKinds::UnitImageImage);
  image.Init(unit);
  return image;
}

}  // namespace UnitImageConstructor
