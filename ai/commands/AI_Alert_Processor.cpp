/*
 * Routes a chosen target to the command that matches its kind and moves the completion callback
 * along, so a single path ends up holding it. A target out of reach this turn, like every oil,
 * town or anomaly capture, goes through goPath instead, which names the cell to move to now.
 */
#include "ai/commands/AI_Alert_Processor.h"

#include "ai/targets/AI_Target.h"
#include "core/board/Cell.h"
#include "core/flow/Sounds.h"

void AI_Alert_Processor::ProcessTarget(const AI_Target& target, AfterActionFn afterAction) {
  if (!target.isReachablePerTurn) {
    ProcessGo(target, std::move(afterAction));
    return;
  }
  UnitCommandsProcessor& c = *commands_;
  switch (target.kind) {
    case AI_TargetKinds::Attack: c.attack.Do(*target.unit, *target.targetCell, std::move(afterAction)); break;
    case AI_TargetKinds::Heal: c.heal.Do(*target.unit, *target.targetCell, std::move(afterAction)); break;
    case AI_TargetKinds::Merge:
      // The partner is read from the target cell, so that cell must still hold a unit.
      c.merge.Do(*target.unit, *target.targetCell->place.unit, std::move(afterAction));
      break;
    case AI_TargetKinds::Go: c.goToCell.Do(*target.unit, *target.targetCell, std::move(afterAction)); break;
    case AI_TargetKinds::Bonus: c.bonus.Do(*target.unit, *target.targetCell, std::move(afterAction)); break;
    case AI_TargetKinds::OilCapture:
    case AI_TargetKinds::TownCapture:
    case AI_TargetKinds::AnomalyCapture: ProcessGo(target, std::move(afterAction)); break;
    default: afterAction(); break;
  }
}

void AI_Alert_Processor::ProcessGo(const AI_Target& target, AfterActionFn afterAction) {
  Cell* cell = goPath.Find(target);
  if (!cell) {
    // With no cell to go to, the action ends at once: no sound, no glide, no charge spent.
    afterAction();
    return;
  }
  GameSounds::Play(Sounds::Move);
  if (cell->place.HasBonus()) {
    commands_->bonus.Do(*target.unit, *cell, std::move(afterAction));
  } else {
    commands_->goToCell.Do(*target.unit, *cell, std::move(afterAction));
  }
}
