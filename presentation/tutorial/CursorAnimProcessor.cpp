/*
 * Each Play call stops both animations before its Setup, because they move the same hand and Stop
 * hides it.
 */
#include "presentation/tutorial/CursorAnimProcessor.h"

void CursorAnimProcessor::PlayMoving(engine::Transform* from, engine::Transform* to) {
  Stop();
  moving->Setup(from, to);
  moving->Play();
}

void CursorAnimProcessor::PlayPoint(engine::Transform* at) {
  Stop();
  point->Setup(at);
  point->Play();
}

void CursorAnimProcessor::Stop() {
  moving->Stop();
  point->Stop();
}
