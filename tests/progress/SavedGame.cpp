/*
 * Turns the live game into text and gives tests a way into the save file, all through the
 * managers' singletons, so a World with its managers must be standing. The save helpers use the
 * SaveManager's own processor, or its path and the device's identifier, and so work on the very
 * file the game uses. The describing functions read live objects only; a test compares the text
 * from before a restart with the text after it.
 */
#include "tests/progress/SavedGame.h"

#include <fstream>
#include <sstream>

#include "ai/targets/AIManager.h"
#include "core/board/MapGrid.h"
#include "core/flow/BonusManager.h"
#include "core/flow/DifManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/MapManager.h"
#include "core/flow/PlayerManager.h"
#include "core/flow/Sounds.h"
#include "engine/Engine.h"
#include "progress/career/AchievManager.h"
#include "progress/career/CareerManager.h"
#include "progress/save/SaveManager.h"

namespace {

// Prints an enum as its number, which a scoped enum would not do by itself.
template <class T>
int V(T value) {
  return static_cast<int>(value);
}

Player& Human() { return *PlayerManager::Instance()->player; }
Player& Opponent() { return *AIManager::Instance()->player; }

// Compares addresses, not contents. An owner that is neither of the two current players, such as
// one left from before a restore, shows as "?" and makes the texts differ.
const char* Side(const Player* p) {
  if (!p) return "-";
  return p == &Human() ? "H" : p == &Opponent() ? "O" : "?";
}

// Units and sciences come out in list order, so a restore that reorders them changes the text.
// Each listed unit must stand on a cell.
void DescribeSide(std::ostream& out, const char* name, const Player& p) {
  out << name << " race " << V(p.race.RaceKind()) << " energy " << p.energy.cur << " kills "
      << p.enemiesCounter.killedEnemiesCount << " lastKilled " << p.units.lastKilledUnitLevel << " points "
      << p.scienceCounter.curPoints << "\n  units";
  for (const UnitPtr& u : p.units.units) out << " (" << u->place.cell->x() << ',' << u->place.cell->y() << ')';
  out << "\n  sciences";
  for (ScienceKinds s : p.scienceCollection.sciences) out << ' ' << V(s);
  out << '\n';
}

}  // namespace

// A reference to the manager's own tree: copy it before changing values meant only for WriteSave.
lGameState& RunTree() { return SaveManager::Instance()->lGameState; }

std::string PlainSave() {
  std::ifstream in(SaveManager::Instance()->saveProcessor->dataPath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The key comes from the engine's current device, so the identifier must be the one the file was
  // written under. A missing file is passed on as empty text.
  return EncryptionProcessor(engine::device().DeviceUniqueIdentifier()).DecryptData(text.str()).value_or("");
}

// Goes through the game's processor, so even a tree with impossible values gets a well-formed
// file, and a restart meets the bad value itself.
void WriteSave(const lGameState& tree) { SaveManager::Instance()->saveProcessor->Save(tree); }

std::optional<lGameState> ReadSave() { return SaveManager::Instance()->saveProcessor->GetSave<lGameState>(); }

std::string DescribeGame() {
  std::ostringstream out;
  const GameManager& game = *GameManager::Instance();
  const GameModeManager& modes = *GameModeManager::Instance();
  const DifManager& dif = *DifManager::Instance();
  // -1 stands for no difficulty chosen, as before any battle.
  out << "state " << V(game.state) << " turn " << game.turnsCounter.turn << " mode " << V(modes.CurrentMode)
      << " type " << V(modes.gameModeType) << " dif " << (dif.curDif ? V(dif.curDif->kind) : -1) << " strategy "
      << V(LevelManager::Instance()->factory.buildStrategy) << '\n';
  for (const Cell* c : MapManager::Instance()->grid->cellsList) {
    const CellPlace& p = c->place;
    out << '(' << c->x() << ',' << c->y() << ") surf " << V(c->surf.surface) << " terr " << Side(p.owner);
    // Optional parts are printed only when present, so a piece lost or gained in a restore alters
    // that cell's line.
    if (p.HasBonus()) out << " bonus " << V(p.bonus);
    if (const UnitPtr& u = p.unit) {
      out << " unit " << Side(u->props.Owner()) << V(u->props.Kind()) << " power " << u->power.power << " charged "
          << u->charge.IsCharged() << " skipped " << u->charge.IsSkippedTurn();
    }
    if (const auto& d = p.oilDerrick) {
      out << " derrick " << Side(d->owner) << " captured " << d->isCaptured << " steps " << d->stepsTillCapture;
    }
    if (const auto& t = p.town) {
      out << " town " << Side(t->owner) << " captured " << t->isCaptured << " steps " << t->stepsTillCapture
          << " level " << t->level;
    }
    if (const auto& a = p.anomaly) {
      out << " anomaly " << Side(a->owner) << " steps " << a->stepsTillCapture << " level " << a->level;
    }
    out << '\n';
  }
  DescribeSide(out, "human", Human());
  DescribeSide(out, "opponent", Opponent());
  out << "perks";
  // "+" marks an active perk and "-" an inactive one, so "3+" is perk 3 in force.
  for (const PlayerPerk& p : Human().perks.perks) out << ' ' << V(p.perkKind) << (p.isActive ? "+" : "-");
  out << "\nbonus probs";
  for (const auto& [kind, value] : BonusManager::Instance()->generationProcessor->curProbs) {
    out << ' ' << V(kind) << '=' << value;
  }
  // Read in every mode, so the opponent's manager must hold a wave counter whatever battle is on.
  const AI_WaveCounter& w = *AIManager::Instance()->waveCounter;
  out << "\nwaves " << w.evilState << ' ' << w.maxValue << ' ' << w.curValue << ' ' << w.count << ' ' << w.level;
  return out.str();
}

std::string DescribeProgress() {
  std::ostringstream out;
  const PlayerCareer& career = CareerManager::Instance()->career;
  out << "sound " << GameSounds::player->IsSound() << " rank " << career.curRank << " exp " << career.exp
      << " mission " << career.curMission << " perks";
  for (PerksKinds p : career.perks.perks) out << ' ' << V(p);
  out << " wins";
  // Prints the entries present in the map, so a race stored with 0 wins differs from one not
  // stored.
  for (const auto& [race, count] : AchievManager::Instance()->winCounter.wins) out << ' ' << V(race) << '=' << count;
  return out.str();
}
