// The saved-state records: one tree of plain values that copies everything the
// game keeps between runs. Enums are stored as their values, sides as owner
// codes, cells as coordinates; no record points at a live object. Each record
// lists its fields once (Fields), in the order of the save file's elements.
#pragma once

#include <optional>
#include <vector>

class Cell;
class Player;
class Unit;
struct PlayerPerk;

namespace OwnerCode {
inline constexpr int kNone = 0;
inline constexpr int kOpponent = 1;
inline constexpr int kHuman = 2;
int Of(const Player* owner);
// The side of a code; any code but the two sides' is no owner.
Player* Side(int code);
}  // namespace OwnerCode

struct lCell {
  static constexpr const char* kXmlName = "lCell";
  int x = 0;
  int y = 0;
  int surf = 0;
  template <class V>
  void Fields(V& v) {
    v("x", x);
    v("y", y);
    v("surf", surf);
  }
};

struct lField {
  static constexpr const char* kXmlName = "lField";
  // Slot x * gridY + y; the coordinates never change.
  std::optional<std::vector<lCell>> cells;
  void Initialize();
  void SetupFromCurrentState();
  template <class V>
  void Fields(V& v) {
    v("cells", cells);
  }
};

struct lUnit {
  static constexpr const char* kXmlName = "lUnit";
  int x = 0;
  int y = 0;
  int race = 0;  // not read back: a unit takes its side's race
  int level = 0;
  int power = 0;  // stored, without terrain or science bonus
  bool isActive = false;
  bool isSkippedTurn = false;
  bool isCharged = false;
  void Setup(const Unit& unit);
  void Reset() { isActive = false; }
  template <class V>
  void Fields(V& v) {
    v("x", x);
    v("y", y);
    v("race", race);
    v("level", level);
    v("power", power);
    v("isActive", isActive);
    v("isSkippedTurn", isSkippedTurn);
    v("isCharged", isCharged);
  }
};

struct lPlayer {
  static constexpr const char* kXmlName = "lPlayer";
  std::optional<std::vector<lUnit>> units;  // packed in the side's list order
  int race = 0;
  int energyCounter = 0;
  int enemyCounter = 0;
  int lastKilledUnit = -1;
  void Initialize();
  void Setup(const Player& side);
  void Reset();
  template <class V>
  void Fields(V& v) {
    v("units", units);
    v("race", race);
    v("energyCounter", energyCounter);
    v("enemyCounter", enemyCounter);
    v("lastKilledUnit", lastKilledUnit);
  }
};

struct lBonus {
  static constexpr const char* kXmlName = "lBonus";
  bool isActive = false;
  int x = 0;
  int y = 0;
  int bonus = 0;
  void Setup(const Cell& cell);
  void Reset() { isActive = false; }
  template <class V>
  void Fields(V& v) {
    v("isActive", isActive);
    v("x", x);
    v("y", y);
    v("bonus", bonus);
  }
};

struct lBonuses {
  static constexpr const char* kXmlName = "lBonuses";
  static constexpr int kProbSlots = 10;
  std::optional<std::vector<lBonus>> bonuses;  // packed in cell-list order
  // Slot k: the generation accumulator of bonus kind k.
  std::optional<std::vector<int>> bonusProbs = std::vector<int>(kProbSlots);
  void Initialize();
  void SetupFromCurrentState();
  template <class V>
  void Fields(V& v) {
    v("bonuses", bonuses);
    v("bonusProbs", bonusProbs);
  }
};

struct lLevel {
  static constexpr const char* kXmlName = "lLevel";
  int builderStrategy = 0;  // LevelBuildStrategy, whose order is not GameModes'
  std::optional<std::vector<float>> wavePars;
  void SetupFromCurrentState();
  template <class V>
  void Fields(V& v) {
    v("builderStrategy", builderStrategy);
    v("wavePars", wavePars);
  }
};

struct lDerrick {
  static constexpr const char* kXmlName = "lDerrick";
  bool isActive = false;
  bool isCaptured = false;
  int stepsTillCapture = 0;
  int x = 0;
  int y = 0;
  int player = 0;  // owner code
  void Setup(const Cell& cell);
  void Reset() { isActive = false; }
  template <class V>
  void Fields(V& v) {
    v("isActive", isActive);
    v("isCaptured", isCaptured);
    v("stepsTillCapture", stepsTillCapture);
    v("x", x);
    v("y", y);
    v("player", player);
  }
};

struct lDerricks {
  static constexpr const char* kXmlName = "lDerricks";
  std::optional<std::vector<lDerrick>> derricks;  // packed in cell-list order
  void Initialize();
  void SetupFromCurrentState();
  template <class V>
  void Fields(V& v) {
    v("derricks", derricks);
  }
};

struct lTown {
  static constexpr const char* kXmlName = "lTown";
  bool isActive = false;
  bool isCaptured = false;
  int stepsTillCapture = 0;
  int x = 0;
  int y = 0;
  int player = 0;  // owner code
  int level = 0;
  void Setup(const Cell& cell);
  void Reset() { isActive = false; }
  template <class V>
  void Fields(V& v) {
    v("isActive", isActive);
    v("isCaptured", isCaptured);
    v("stepsTillCapture", stepsTillCapture);
    v("x", x);
    v("y", y);
    v("player", player);
    v("level", level);
  }
};

struct lTowns {
  static constexpr const char* kXmlName = "lTowns";
  std::optional<std::vector<lTown>> towns;  // packed in cell-list order
  void Initialize();
  void SetupFromCurrentState();
  template <class V>
  void Fields(V& v) {
    v("towns", towns);
  }
};

struct lAchievs {
  static constexpr const char* kXmlName = "lAchievs";
  static constexpr int kSlots = 20;
  std::optional<std::vector<int>> wins;  // slot k: the wins with race k
  void Initialize() { wins = std::vector<int>(kSlots); }
  void SetupFromCurrentState();
  template <class V>
  void Fields(V& v) {
    v("wins", wins);
  }
};

struct lCareer {
  static constexpr const char* kXmlName = "lCareer";
  int rank = 0;
  int exp = 0;
  int mission = 0;
  void SetupFromCurrentState();
  template <class V>
  void Fields(V& v) {
    v("rank", rank);
    v("exp", exp);
    v("mission", mission);
  }
};

struct lCareerPerks {
  static constexpr const char* kXmlName = "lCareerPerks";
  static constexpr int kSlots = 5;
  std::optional<std::vector<int>> perks = std::vector<int>(kSlots);  // 0: an empty slot
  void Setup();
  template <class V>
  void Fields(V& v) {
    v("perks", perks);
  }
};

struct lPlayerPerk {
  static constexpr const char* kXmlName = "lPlayerPerk";
  bool isActive = false;  // still usable in this battle
  bool isPerk = false;    // the slot is in use
  int kind = 0;
  void Setup(const PlayerPerk& perk);
  void Reset() { isPerk = false; }
  template <class V>
  void Fields(V& v) {
    v("isActive", isActive);
    v("isPerk", isPerk);
    v("kind", kind);
  }
};

struct lPlayerPerks {
  static constexpr const char* kXmlName = "lPlayerPerks";
  static constexpr int kSlots = 5;
  std::optional<std::vector<lPlayerPerk>> perks = std::vector<lPlayerPerk>(kSlots);
  // An emptied slot keeps its last kind and isActive: only isPerk goes.
  void Setup();
  template <class V>
  void Fields(V& v) {
    v("perks", perks);
  }
};

struct lPlayerScience {
  static constexpr const char* kXmlName = "lPlayerScience";
  static constexpr int kSlots = 30;
  int counter = 0;
  std::optional<std::vector<int>> sciences;  // in the side's order; 0: an empty slot
  void Initialize();
  void SetupFromCurrentState(const Player& side);
  template <class V>
  void Fields(V& v) {
    v("counter", counter);
    v("sciences", sciences);
  }
};

struct lAnomaly {
  static constexpr const char* kXmlName = "lAnomaly";
  bool isActive = false;
  int stepsTillCapture = 0;
  int x = 0;
  int y = 0;
  int player = 0;  // owner code
  int level = 0;
  void Setup(const Cell& cell);
  void Reset() { isActive = false; }
  template <class V>
  void Fields(V& v) {
    v("isActive", isActive);
    v("stepsTillCapture", stepsTillCapture);
    v("x", x);
    v("y", y);
    v("player", player);
    v("level", level);
  }
};

struct lMapAnomalies {
  static constexpr const char* kXmlName = "lMapAnomalies";
  std::optional<std::vector<lAnomaly>> anomalies;  // packed in cell-list order
  void Initialize();
  void SetupFromCurrentState();
  template <class V>
  void Fields(V& v) {
    v("anomalies", anomalies);
  }
};

struct lScience {
  static constexpr const char* kXmlName = "lScience";
  std::optional<lPlayerScience> player;
  std::optional<lPlayerScience> enemy;
  std::optional<lMapAnomalies> anomalies;
  void Initialize();
  void SetupFromCurrentState();
  template <class V>
  void Fields(V& v) {
    v("player", player);
    v("enemy", enemy);
    v("anomalies", anomalies);
  }
};

struct lAIWaveCounter {
  static constexpr const char* kXmlName = "lAIWaveCounter";
  int evilState = 0;
  int maxValue = 0;
  int curValue = 0;
  int count = 0;
  int level = 0;
  void Setup();
  template <class V>
  void Fields(V& v) {
    v("evilState", evilState);
    v("maxValue", maxValue);
    v("curValue", curValue);
    v("count", count);
    v("level", level);
  }
};

// The root. The fields from `mode` to `science` but the wins, the career and
// the perks are the battle part: refreshed only while a battle runs.
struct lGameState {
  static constexpr const char* kXmlName = "lGameState";
  int gameState = 0;  // PlayerTurn or AITurn, else NoGame
  int local = 0;
  int difficult = 0;
  bool isSound = false;
  bool isTrainFinished = false;
  int mode = 0;
  int modeType = 0;
  int turn = 0;
  std::optional<lField> field;
  std::optional<lPlayer> player;
  std::optional<lPlayer> ai;
  std::optional<lBonuses> bonuses;
  std::optional<lLevel> level;
  std::optional<lDerricks> derricks;
  std::optional<lTowns> towns;
  std::optional<lAchievs> achievs;
  std::optional<lCareer> career;
  std::optional<lCareerPerks> careerPerks;
  std::optional<lPlayerPerks> playerPerks;
  std::optional<lScience> science;
  std::optional<lAIWaveCounter> aiWaveCounter;

  // Builds every child record with its full-length arrays, once per run.
  void Initialize();
  // Refills the tree from the live game; requires Initialize.
  void SetupFromCurrentState();
  void SaveGameState();

  template <class V>
  void Fields(V& v) {
    v("gameState", gameState);
    v("local", local);
    v("difficult", difficult);
    v("isSound", isSound);
    v("isTrainFinished", isTrainFinished);
    v("mode", mode);
    v("modeType", modeType);
    v("turn", turn);
    v("field", field);
    v("player", player);
    v("ai", ai);
    v("bonuses", bonuses);
    v("level", level);
    v("derricks", derricks);
    v("towns", towns);
    v("achievs", achievs);
    v("career", career);
    v("careerPerks", careerPerks);
    v("playerPerks", playerPerks);
    v("science", science);
    v("aiWaveCounter", aiWaveCounter);
  }
};
