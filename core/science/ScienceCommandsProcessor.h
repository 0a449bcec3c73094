// The rules by which research opens or closes what a side may do.
#pragma once

class Unit;

namespace ScienceCommandsProcessor {

// Outside the Science mode every merge is open; in it, merging units of level
// 0..3 needs Army2..Army5.
bool IsAvMerge(const Unit& unit);

}  // namespace ScienceCommandsProcessor
