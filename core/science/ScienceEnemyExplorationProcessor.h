#pragma once

// The opponent's research at the start of the human's turn.
namespace ScienceEnemyExplorationProcessor {
// Not built yet: the flow calls it where research belongs.
inline void ProcessTurn() {}
}  // namespace ScienceEnemyExplorationProcessor
