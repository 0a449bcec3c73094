// The tutorial's hand cursor: plays one of its two animations at a time.
#pragma once

#include "presentation/tutorial/CursorAnim.h"
#include "presentation/tutorial/ICursorAnimProcessor.h"

class CursorAnimProcessor : public engine::Component, public ICursorAnimProcessor {
 public:
  CursorAnimMoving* moving = nullptr;
  CursorAnimPoint* point = nullptr;

  void PlayMoving(engine::Transform* from, engine::Transform* to) override;
  void PlayPoint(engine::Transform* at) override;
  void Stop() override;
};
