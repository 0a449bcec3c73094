#include "core/science/ScienceCommandsProcessor.h"

#include <array>

#include "core/players/Player.h"
#include "core/science/ScienceRules.h"
#include "core/units/UnitOwnerCommands.h"

namespace ScienceCommandsProcessor {

bool IsAvMerge(const Unit& unit) {
  if (!IsScienceMode()) return true;
  static constexpr std::array kNeeded{ScienceKinds::Army2, ScienceKinds::Army3, ScienceKinds::Army4,
                                      ScienceKinds::Army5};
  const int level = unit.props.Level();
  if (level < 0 || level >= static_cast<int>(kNeeded.size())) return false;
  return UnitOwnerCommands::GetOwner(unit)->scienceCollection.Contains(kNeeded[level]);
}

}  // namespace ScienceCommandsProcessor
