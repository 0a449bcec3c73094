/*
 * Turns rows of text tokens into a board and turns a path finder's cell lists back into text of
 * the same shape. SketchBoard checks the row count first, then takes each row in two passes,
 * surfaces before occupants. A token it cannot read throws std::invalid_argument, and cells set up
 * before that point keep their changes. Text rows run from the top down while y grows upward, so
 * both directions flip y.
 */
#include "tests/support/BoardSketch.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/board/GridPathFinder.h"
#include "core/board/MapGrid.h"
#include "tests/support/World.h"

namespace {

[[noreturn]] void Bad(std::string_view token) { throw std::invalid_argument("bad board token: " + std::string(token)); }

constexpr std::string_view kSurfaces = ".~^of";

// The default covers '.' as well as a token with no surface letter, such as "h0", which then
// stands on Ground. The token must not be empty.
SurfaceKinds SurfaceOf(std::string_view token) {
  switch (token[0]) {
    case '~': return SurfaceKinds::Water;
    case '^': return SurfaceKinds::Mountains;
    case 'o': return SurfaceKinds::Oil;
    case 'f': return SurfaceKinds::Forest;
    default: return SurfaceKinds::Ground;
  }
}

void PutOccupant(World& world, Cell& cell, std::string_view token) {
  // "fe1-" starts with a surface letter, so "e1-" is left as the occupant; "h0" does not, so the
  // whole token is. A bare "~" leaves nothing to place.
  const std::string_view what = kSurfaces.find(token[0]) == std::string_view::npos ? token : token.substr(1);
  if (what.empty()) return;
  if (what[0] == 'h' || what[0] == 'e') {
    if (what.size() < 2 || what[1] < '0' || what[1] > '4') Bad(token);
    Unit& u = world.Put(what[0] == 'h' ? world.human() : world.opponent(), what[1] - '0', cell.x(), cell.y());
    if (what.size() == 3 && what[2] == '-') {
      u.power.power -= 1;
    } else if (what.size() != 2) {
      Bad(token);
    }
    return;
  }
  if (what.size() != 1) Bad(token);
  switch (what[0]) {
    case 'D': cell.place.CreateDerrick(); break;
    case 'T': cell.place.CreateTown(); break;
    case 'N': cell.place.CreateAnomaly(); break;
    case 'U': cell.place.bonus = BonusKinds::Upgrade; break;
    case 'B': cell.place.bonus = BonusKinds::Heal; break;
    case 'P': cell.place.bonus = BonusKinds::NewUnit; break;
    case 'E': cell.place.bonus = BonusKinds::Resources; break;
    case 'S': cell.place.bonus = BonusKinds::Science; break;
    case 'R': cell.place.Resevre(); break;
    default: Bad(token);
  }
}

char LetterOf(CellAvState s) {
  // Indexed by the enum's value, so the letters must stay in the order of CellAvState: value 2
  // gives 'J'.
  static constexpr char kLetters[kCellAvStateCount + 1] = "MAJBHmajbhOoTtXxNn";
  return kLetters[static_cast<int>(s)];
}

}  // namespace

void SketchBoard(World& world, const std::vector<std::string_view>& rows) {
  if (rows.size() != Settings::gridY) throw std::invalid_argument("a board has 6 rows");
  int y = Settings::gridY - 1;
  for (std::string_view row : rows) {
    std::istringstream in{std::string(row)};
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) tokens.push_back(t);
    if (tokens.size() != Settings::gridX) throw std::invalid_argument("a row has 5 cells: " + std::string(row));
    // Surfaces first: a unit's power reads the water around it.
    for (int x = 0; x < Settings::gridX; ++x) world.SetSurface(x, y, SurfaceOf(tokens[x]));
    for (int x = 0; x < Settings::gridX; ++x) PutOccupant(world, world.cell(x, y), tokens[x]);
    --y;
  }
}

std::string MarksPicture(const GridPathFinder& finder) {
  // Cell x sits at column 2 * x with a blank between neighbours, so 5 cells make a row of 9
  // characters.
  std::vector<std::string> rows(Settings::gridY, std::string(2 * Settings::gridX - 1, ' '));
  for (int y = 0; y < Settings::gridY; ++y) {
    for (int x = 0; x < Settings::gridX; ++x) rows[y][2 * x] = '.';
  }
  for (int s = 0; s < kCellAvStateCount; ++s) {
    for (const Cell* c : finder.markedCells[s]) {
      char& letter = rows[c->y()][2 * c->x()];
      // The first list to hold a cell writes its letter; a second finds something other than '.'
      // and writes '?', which then stays.
      letter = letter == '.' ? LetterOf(static_cast<CellAvState>(s)) : '?';
    }
  }
  std::string out;
  for (int y = Settings::gridY - 1; y >= 0; --y) out += rows[y] + (y > 0 ? "\n" : "");
  return out;
}

std::string Picture(const std::vector<std::string_view>& rows) {
  std::string out;
  for (std::string_view row : rows) out += std::string(row) + "\n";
  // Drops the last newline, since MarksPicture puts none after its bottom row.
  if (!out.empty()) out.pop_back();
  return out;
}
