#pragma once

// New anomalies at the end of the human's turn in the Science mode.
namespace AnomalyGenerationProcessor {
// Not built yet: the flow calls it where spawning belongs.
inline void ProcessTurn() {}
}  // namespace AnomalyGenerationProcessor
