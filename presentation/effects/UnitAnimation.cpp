/*
 * Plays a pooled effect and hands it back: showing the object starts its animator or, if that is
 * disabled, a timer, and both ways end in OnAnimEnd.
 */
#include "presentation/effects/UnitAnimation.h"

#include "presentation/pools/PrefabsManager.h"

void UnitAnimation::PlayAnim(engine::Transform& newParent) {
  gameObject().SetParent(&newParent.gameObject(), false);
  transform().SetLocalPosition({0, 0, 0});
  transform().SetLocalScale({1, 1, 1});
  PlayAnim();
}

void UnitAnimation::PlayAnim() { gameObject().SetActive(true); }

void UnitAnimation::OnAnimEnd() { Free(); }

void UnitAnimation::OnEnable() {
  // A disabled animator leaves no state, so without this timer the effect would stay on the board.
  if (!animator->enabled()) StartRoutine(EndAfterLength());
}

engine::Routine UnitAnimation::EndAfterLength() {
  co_await engine::Wait{length};
  OnAnimEnd();
}

void UnitAnimationBeh::Attach(engine::Animator& animator, std::string state) {
  animator.OnStateExit(std::move(state), [this] {
    if (auto* effect = GetComponentInParent<UnitAnimation>()) effect->OnAnimEnd();
  });
}

void UnitEffectPlayer::Show(PrefabKinds effect, engine::GameObject& host) {
  PrefabsManager::Pool().GetPrefab<UnitAnimation>(effect).PlayAnim(host.transform());
}
