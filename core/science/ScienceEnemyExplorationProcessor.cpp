/*
 * Runs the opponent's research step: ProcessTurn tests the price, SelectScience picks and learns,
 * and a question tells the human. The pick uses the same open list as any side, so race, level and
 * prerequisite rules hold here too. Win takes its own path, where the win check waits for the
 * answer.
 */
#include "core/science/ScienceEnemyExplorationProcessor.h"

#include <vector>

#include "core/flow/FlowPorts.h"
#include "core/flow/GameManager.h"
#include "core/flow/ScienceManager.h"
#include "core/players/Player.h"
#include "core/science/ScienceCommandsProcessor.h"
#include "core/units/UnitOwnerCommands.h"
#include "engine/Random.h"
#include "text/LSM.h"

namespace ScienceEnemyExplorationProcessor {
namespace {

Player& Opponent() { return *UnitOwnerCommands::OpponentSide(); }

}  // namespace

void ProcessTurn() {
  Player& ai = Opponent();
  // Points are left to add up until they cover the price; at most one science is learned per call.
  if (ai.scienceCounter.curPoints < ScienceCommandsProcessor::GetNextSciencePrice(ai)) return;
  SelectScience();
}

void SelectScience() {
  const ScienceKinds s = GetRandomScienceFromAv();
  // With nothing open the points stay unspent.
  if (s == ScienceKinds::None) return;
  const std::string text = GetInfoMessageOnNewEnemyScience(s);
  if (s == ScienceKinds::Win) {
    // Learned without the research step: the battle is decided by the win
    // check when the human answers, or at the end of the human's turn.
    Opponent().scienceCollection.Add(ScienceKinds::Win);
    // ShowWin is passed on and not called here, so the human sees the message before the battle is
    // decided.
    FlowPorts::AskQuestion(text, nullptr, ShowWin);
    return;
  }
  ScienceCommandsProcessor::ProcessNewScienceSelect(Opponent(), s);
  FlowPorts::AskQuestion(text, nullptr, nullptr);
}

ScienceKinds GetRandomScienceFromAv() {
  // Every weight is at least 20, so draws start at 6 and the first one always beats -1.
  int best = -1;
  ScienceKinds choice = ScienceKinds::None;
  for (ScienceKinds s : ScienceCommandsProcessor::GetAvSciences(Opponent())) {
    const int w = GetScienceProb(s);
    // Army2 with weight 90 draws 30 to 89 and Army5 with weight 20 draws 6 to 19, so Army5 cannot
    // win while Army2 is open. Raising one weight can shut out others entirely.
    const int d = engine::Random::Range(w / 3, w);
    if (d > best) {
      best = d;
      choice = s;
    }
  }
  return choice;
}

int GetScienceProb(ScienceKinds science) {
  using K = ScienceKinds;
  switch (science) {
    case K::Army2: return 90;
    case K::Army3: return 60;
    case K::Army4: return 70;
    case K::Army5: return 20;
    case K::LaserWeapon: return 40;
    case K::SuperBombs: return 30;
    case K::PilotsEducation: return 40;
    case K::Contrattack: return 60;
    case K::Mountains: return 20;
    case K::Ships: return 60;
    case K::ModernMedicine: return 30;
    case K::AncientPower: return 50;
    case K::WaterPower: return 20;
    case K::PoisonFang: return 40;
    case K::SuperGrowth: return 20;
    case K::ScienceBreakthrough: return 70;
    // Win lands here, but its weight has no effect because GetAvSciences returns it alone.
    default: return 20;
  }
}

std::string GetInfoMessageOnNewEnemyScience(ScienceKinds s) {
  return LSM::S(LocalStrings::Label_Sciences_OnNewEnemyScience_Message) +
         ScienceManager::Instance()->scienceDict->GetSScience(s).Name();
}

void ShowWin() { GameManager::Instance()->winLoseProcessor->Check(); }

}  // namespace ScienceEnemyExplorationProcessor
