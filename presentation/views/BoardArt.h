// The pictures and colours of the board's templates, as a scene editor would
// set them on the cell, unit and site templates (filled by GameArt::Fill).
#pragma once

#include <vector>

#include "engine/Sprite.h"

// Whether the board moves. Without a window nothing is drawn: a still board's
// figures rest, its bonuses do not bump, its effects end on time without
// moving and its floating labels are not shown, so a headless battle spends
// no frames on motion nobody sees.
enum class BoardMotion { Idle, Still };

struct BoardArt {
  // Cell frames.
  engine::Sprite frameMove, frameAttack, frameMerge, frameBonus, frameHeal, frameMergeNoScience;
  // Sites.
  engine::Sprite derrickPlayer, derrickAI, derrickNeutral;
  engine::Sprite flagPlayer, flagAI, flagNeutral;
  std::vector<engine::Sprite> townPlayer, townAI, townNeutral;  // by town level
  engine::Sprite anomaly;
  std::vector<float> anomalyScales;  // by anomaly level
  engine::Sprite captureBar;
  engine::Color captureFill;
  // Unit views: the power plates and the ground rings, the human's and the
  // opponent's.
  engine::Sprite powerNormal, powerHurt, bonusPlus, bonusMinus;
  engine::Sprite powerNormalAI, powerHurtAI;
  engine::Sprite ringPlayer, ringAI, ringPlayerFront, ringAIFront;
  engine::Sprite markerSpent, markerStep, markerForest;
  engine::Color powerText, powerOutline;
  // Set by the scene, not by the pictures.
  BoardMotion motion = BoardMotion::Idle;
};
