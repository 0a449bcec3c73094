/*
 * Works out one match value from the current screen size and gives it to the scalers listed at
 * that moment; a scaler added later needs another Scale.
 */
#include "presentation/screens/CanvasAutoScaleProcessor.h"

#include "engine/Engine.h"

void CanvasAutoScaleProcessor::Scale() {
  const float match = GetMatch();
  for (engine::CanvasScaler* s : scalers) s->matchWidthOrHeight = match;
}

float CanvasAutoScaleProcessor::GetMatch() const {
  // The camera's aspect is the screen's.
  const engine::ScreenSize screen = engine::input().screen;
  // Divided as floats, since whole numbers would give 0 for any upright screen: 1080 by 1920 is
  // 0.5625 and matches the width, 1200 by 1920 is 0.625 and matches the height.
  return MatchFor(static_cast<float>(screen.width) / static_cast<float>(screen.height));
}
