#include "core/board/GridPathFinderProcessor.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <optional>

#include "core/board/GridPathValues.h"
#include "core/board/MapGrid.h"
#include "core/flow/UnitsManager.h"
#include "core/players/Player.h"
#include "core/players/PlayerCommonCommands.h"
#include "core/science/ScienceCommandsProcessor.h"
#include "core/units/UnitAttackCommands.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOwnerCommands.h"

namespace {

using V = GridPathValues;

// Every board cell within Chebyshev distance `radius` of `center` (itself
// included), x-major, with its offset from the center.
template <class F>
void ForEachWithin(const MapGrid& grid, const Cell& center, int radius, F&& f) {
  // Clamped to the board, so no cell needs a bounds test.
  const int x0 = center.x();
  const int y0 = center.y();
  // For y0 = 1 and radius 2 on six rows, dy runs from -1 to 2: the lower end is cut by the edge,
  // the upper one is not.
  const int dyFrom = std::max(-radius, -y0);
  const int dyTo = std::min(radius, Settings::gridY - 1 - y0);
  for (int dx = std::max(-radius, -x0); dx <= std::min(radius, Settings::gridX - 1 - x0); ++dx) {
    const auto& column = grid.cellsArray[x0 + dx];
    for (int dy = dyFrom; dy <= dyTo; ++dy) f(*column[y0 + dy], dx, dy);
  }
}

bool IsAdjacent(int dx, int dy) { return std::abs(dx) <= 1 && std::abs(dy) <= 1; }

// Enemies are told apart by race, not by owner, the same test MarkCell uses for friends.
bool HoldsEnemy(const Cell& c, RaceKinds race) { return c.place.unit && c.place.unit->props.Race() != race; }

// The merge marks are the ones that depend on mergeOpen: while merging is closed the cell is still
// listed, but under the state that says so.
constexpr std::optional<CellAvState> StateOf(int mark, bool mergeOpen) {
  switch (mark) {
    case V::AV_FOR_MOVE: return CellAvState::AvForMove;
    case V::AV_FOR_MOVE_TARGET: return CellAvState::AvForMove_Target;
    case V::MERGE: return mergeOpen ? CellAvState::AvForMerge : CellAvState::AvForMerge_NoScience;
    case V::MERGE_TARGET:
      return mergeOpen ? CellAvState::AvForMerge_Target : CellAvState::AvForMerge_Target_NoScience;
    case V::ENEMY: return CellAvState::AvForAttack;
    case V::ENEMY_TARGET: return CellAvState::AvForAttack_Target;
    case V::BONUS: return CellAvState::AvForBonus;
    case V::BONUS_TARGET: return CellAvState::AvForBonus_Target;
    case V::HEAL: return CellAvState::AvForHeal;
    case V::HEAL_TARGET: return CellAvState::AvForHeal_Target;
    case V::OIL: return CellAvState::AvForOilCapture;
    case V::OIL_TARGET: return CellAvState::AvForOilCapture_Target;
    case V::TOWN: return CellAvState::AvForTownCapture;
    case V::TOWN_TARGET: return CellAvState::AvForTownCapture_Target;
    case V::ANOMALY: return CellAvState::AvForAnomalyCapture;
    case V::ANOMALY_TARGET: return CellAvState::AvForAnomalyCapture_Target;
    default: return std::nullopt;  // START, NOT_MARKED, NOT_AV, FRIEND
  }
}

// The list each mark is swept into, -1 for none: [0] while merging is closed
// to the unit, [1] once it is open.
constexpr int kLowestMark = V::NOT_AV;
// Marks run from -2 to 208, which makes 211 entries with mark -2 at index 0. Numbers in between
// that are no mark get -1.
constexpr int kMarkSpan = V::ANOMALY_TARGET - kLowestMark + 1;
constexpr auto kListOfMark = [] {
  std::array<std::array<signed char, kMarkSpan>, 2> table{};
  for (int open = 0; open < 2; ++open) {
    for (int i = 0; i < kMarkSpan; ++i) {
      const auto state = StateOf(i + kLowestMark, open != 0);
      table[open][i] = state ? static_cast<signed char>(*state) : -1;
    }
  }
  return table;
}();

}  // namespace

// Keeps pointers to the grid and its cells, so the grid must outlive this object and its cells
// must stay in place. The neighbour masks depend only on positions and are built once; a corner
// cell gets 3 bits, an inner one 8.
GridPathFinderProcessor::GridPathFinderProcessor(const MapGrid& grid) : grid_(&grid) {
  for (Cell* c : grid.cellsList) {
    const int i = IndexOf(*c);
    cells_[i] = c;
    ForEachWithin(grid, *c, 1, [&](Cell& n, int dx, int dy) {
      if (dx != 0 || dy != 0) around_[i] |= CellBits{1} << IndexOf(n);
    });
  }
  Reset();
}

// On six rows, cell (1, 2) gets 1 * 6 + 2 = 8. AddToMarkedCells walks the field and cells_ side by
// side and depends on this order.
int GridPathFinderProcessor::IndexOf(const Cell& c) { return c.x() * Settings::gridY + c.y(); }

void GridPathFinderProcessor::Reset() {
  field.fill(V::NOT_MARKED);
  distances.fill(0);
}

GridPathFinderProcessor::Marking GridPathFinderProcessor::MakeMarking(const Unit& unit) const {
  Marking m{};
  m.unit = &unit;
  m.cell = unit.place.cell;
  m.side = UnitOwnerCommands::GetOwner(unit);
  m.race = unit.props.Race();
  m.perk = unit.props.Perk();
  m.level = unit.props.Level();
  m.speed = unit.props.Speed();
  m.attackDistance = unit.props.AttackDistance();
  m.isBase = UnitCommonCommands::HasMaxLevel(unit);
  m.isOpponent = m.side != UnitOwnerCommands::HumanSide();
  // Only a level-0 unit repairs.
  m.mayRepair = m.level == 0 && UnitCommonCommands::IsAvRepairPerk(unit);
  // Only a unit one level below the base is refused for the bases' count.
  m.basesCount = m.level == Settings::maxLevel - 1 ? PlayerCommonCommands::GetBasesCount(*m.side) : 0;
  m.next = m.isBase ? nullptr : &UnitsManager::Instance()->dictionary->GetSUnit(m.race, m.level + 1);
  for (int s = 0; s < kSurfaceCount; ++s) {
    m.mayStand[s] = UnitCommonCommands::MayStandOn(*unit.props.sUnit, *m.side, static_cast<SurfaceKinds>(s));
  }
  return m;
}

void GridPathFinderProcessor::MarkCells(const Unit& unit, MarkedCells& lists) {
  Reset();
  // The reset has already run, so a unit that is uncharged or off the board leaves a blank field,
  // not the marks of the previous unit.
  if (!unit.charge.IsCharged() || !unit.place.cell) return;
  const Marking m = MakeMarking(unit);
  MarkField(m);
  MarkFieldDistanceHealPerk(m);
  MarkFieldRocketAttackPerk(m);
  MarkDistanceAttack(m);
  MarkPlanesStartMove(m);
  MarkFieldWaterPowerRace(m);
  AddToMarkedCells(m, lists);
}

void GridPathFinderProcessor::MarkField(const Marking& m) {
  const Cell& start = *m.unit->place.cell;
  Mark(start) = V::START;
  Distance(start) = 0;
  // Breadth first, a whole step at a time: a cell's mark depends only on the
  // cell and its distance, so the cells of one step may go in any order. A
  // cell left unmarked is tried again from the next step, as a queue would.
  CellBits frontier = CellBits{1} << IndexOf(start);
  CellBits unmarked = ((CellBits{1} << (kCells - 1)) * 2 - 1) & ~frontier;
  for (int d = 1; frontier; ++d) {
    CellBits reach = 0;
    for (CellBits f = frontier; f; f &= f - 1) reach |= around_[std::countr_zero(f)];
    frontier = 0;
    for (CellBits r = reach & unmarked; r; r &= r - 1) {
      const int i = std::countr_zero(r);
      if (MarkCell(m, i, d)) frontier |= CellBits{1} << i;
      if (field[i] != V::NOT_MARKED) unmarked &= ~(CellBits{1} << i);
    }
  }
}

bool GridPathFinderProcessor::MarkCell(const Marking& m, const int i, const int d) {
  const Cell& c = *cells_[i];
  int& mark = field[i];
  const Unit* other = c.place.unit.get();
  if (other || !m.mayStand[static_cast<int>(c.surf.surface)]) {
    const bool friendly = other && other->props.Race() == m.race;
    if (other && !friendly && m.attackDistance >= 1) {
      const bool forest = c.surf.IsInvisible();
      mark = (m.attackDistance >= d && !forest) || (d <= 1 && forest) ? V::ENEMY : V::ENEMY_TARGET;
    } else if (!friendly) {
      mark = V::NOT_AV;  // closed ground, or an enemy it cannot strike: no distance
      return false;
    } else if (m.isBase || other->props.Level() != m.level) {
      mark = FriendMark(m, *other, d);
    } else {
      mark = MergeMark(m, c, d);
    }
    distances[i] = d;
    return false;
  }

  distances[i] = d;
  if (c.place.HasBonus()) {
    const bool refused = c.place.bonus == BonusKinds::Upgrade &&
                         (m.isBase || (m.level == Settings::maxLevel - 1 && m.basesCount >= Settings::maxBaseCount));
    if (refused) {
      mark = V::NOT_AV;
      return false;
    }
    mark = m.ByReach(V::BONUS, V::BONUS_TARGET, d);
  } else if (m.isOpponent && c.place.HasOilDerrick()) {
    mark = m.ByReach(V::OIL, V::OIL_TARGET, d);
  } else if (m.isOpponent && c.place.HasTown()) {
    mark = m.ByReach(V::TOWN, V::TOWN_TARGET, d);
  } else if (m.isOpponent && c.place.HasAnomaly()) {
    mark = m.ByReach(V::ANOMALY, V::ANOMALY_TARGET, d);
  } else {
    // For the human a site is an ordinary move: the capture follows from the placing.
    mark = m.ByReach(V::AV_FOR_MOVE, V::AV_FOR_MOVE_TARGET, d);
  }
  return true;
}

int GridPathFinderProcessor::FriendMark(const Marking& m, const Unit& f, int d) const {
  const bool hurt = f.power.IsHurted();
  if (m.isBase && hurt) {
    if (d == 1) return V::HEAL;
    // Left unmarked, so a shorter way round may still reach it.
    return m.perk == RacePerks::MovingBase ? V::HEAL_TARGET : V::NOT_MARKED;
  }
  // Speed plays no part in healing: a hurt friend 2 steps away is HEAL_TARGET even for a unit with
  // speed 3. The fallback FRIEND ends up in no list.
  if (m.level == 0 && m.mayRepair && f.props.Level() >= 1 && hurt) return d == 1 ? V::HEAL : V::HEAL_TARGET;
  return V::FRIEND;
}

int GridPathFinderProcessor::MergeMark(const Marking& m, const Cell& c, int d) const {
  // The merged unit will be of the next level, so that type's surfaces count, not those of the
  // unit being moved. The base count tested below is filled in for level 3 units, the ones whose
  // next level is 4.
  if (!m.next->IsAvSurf(c.surf.surface)) return V::NOT_AV;
  // A base only in the own half, and never a third one.
  if (m.next->level == Settings::maxLevel && (m.basesCount >= Settings::maxBaseCount || c.place.owner != m.side)) {
    return V::NOT_AV;
  }
  return m.ByReach(V::MERGE, V::MERGE_TARGET, d);
}

void GridPathFinderProcessor::MarkFieldDistanceHealPerk(const Marking& m) {
  if (m.perk != RacePerks::DistanceHeal || !m.isBase) return;
  // Covers a plain square, so hurt friends behind obstacles or 2 cells away, which the flood left
  // as FRIEND, unmarked or out of reach, become HEAL at distance 1.
  ForEachWithin(*grid_, *m.cell, 2, [&](Cell& c, int, int) {
    const Unit* f = c.place.unit.get();
    if (f && f->props.Race() == m.race && f->power.IsHurted()) {  // the base itself too
      Mark(c) = V::HEAL;
      Distance(c) = 1;
    }
  });
}

void GridPathFinderProcessor::MarkFieldRocketAttackPerk(const Marking& m) {
  if (!m.isBase || (m.perk != RacePerks::RocketBase && m.perk != RacePerks::WaterRace)) return;
  ForEachWithin(*grid_, *m.cell, 2, [&](Cell& c, int dx, int dy) {
    if (!HoldsEnemy(c, m.race)) return;
    if (IsAdjacent(dx, dy)) {
      Mark(c) = V::ENEMY;
      Distance(c) = 1;
    } else {
      // Replaces even an ENEMY mark from the flood and leaves the recorded distance alone.
      // MarkDistanceAttack runs next and may raise the cell to ENEMY again.
      Mark(c) = V::ENEMY_TARGET;
    }
  });
}

void GridPathFinderProcessor::MarkDistanceAttack(const Marking& m) {
  if (!UnitAttackCommands::IsDistanceUnit(*m.unit)) return;
  // Over units and closed ground alike; into a forest only from next to it.
  ForEachWithin(*grid_, *m.cell, m.attackDistance, [&](Cell& c, int dx, int dy) {
    if (!HoldsEnemy(c, m.race)) return;
    if (!c.surf.IsInvisible() || IsAdjacent(dx, dy)) {
      Mark(c) = V::ENEMY;
      // An enemy in range counts as 1 step away however far it stands. With range 3, one 3 cells
      // off in the open gets distance 1, while one hidden in a forest there becomes a later target
      // at distance 3.
      Distance(c) = 1;
    } else {
      Mark(c) = V::ENEMY_TARGET;
      Distance(c) = m.attackDistance;
    }
  });
}

void GridPathFinderProcessor::MarkPlanesStartMove(const Marking& m) {
  if (m.unit->props.Type() != UnitType::Planes) return;
  // Planes fly over anything: every cell within speed is one step away.
  ForEachWithin(*grid_, *m.cell, m.speed, [&](Cell& c, int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    const bool hiddenFar = c.surf.IsInvisible() && HoldsEnemy(c, m.race) && !IsAdjacent(dx, dy);
    MarkCell(m, IndexOf(c), hiddenFar ? 2 : 1);
  });
}

void GridPathFinderProcessor::MarkFieldWaterPowerRace(const Marking& m) {
  if (m.perk != RacePerks::WaterRace || m.cell->surf.surface != SurfaceKinds::Water) return;
  for (Cell* c : grid_->cellsList) {
    if (c->surf.surface != SurfaceKinds::Water || !c->place.IsTotallyFree()) continue;
    int& mark = Mark(*c);
    // From water, any totally free water cell becomes an ordinary move, however far away or cut
    // off. The distances stay as the earlier passes left them, so such a cell may show 0 or more
    // than the unit's speed.
    if (mark == V::NOT_MARKED || mark == V::NOT_AV || mark == V::AV_FOR_MOVE_TARGET) mark = V::AV_FOR_MOVE;
  }
}

void GridPathFinderProcessor::AddToMarkedCells(const Marking& m, MarkedCells& lists) const {
  const auto& listOf = kListOfMark[ScienceCommandsProcessor::IsAvMerge(*m.unit) ? 1 : 0];
  for (int i = 0; i < kCells; ++i) {
    const int list = listOf[static_cast<std::size_t>(field[i] - kLowestMark)];
    if (list >= 0) lists[list].push_back(cells_[i]);
  }
}

void GridPathFinderProcessor::MarkCellsForNewUnit(const Player& p, MarkedCells& lists) const {
  // Row 0 is home for the human side and row 5 for the opponent.
  const int row = &p == UnitOwnerCommands::HumanSide() ? 0 : Settings::gridY - 1;
  for (int x = 0; x < Settings::gridX; ++x) {
    Cell& c = *grid_->GetCell(x, row);
    // A reserved cell is about to get a unit from a merge or a creation.
    if (!c.place.HasUnit() && !c.place.HasBonus() && !c.place.isReserved) {
      // Sites are not tested, so a free home cell with a town on it is offered as well.
      lists[static_cast<int>(CellAvState::AvForMove)].push_back(&c);
    }
  }
}
