// The sound effects and jingles, and the one door the rules play them through.
// The sound manager of the screens installs itself here; headless, a recorder
// or nothing listens.
#pragma once

enum class Sounds {
  None = 0,
  Click = 1,
  Boom = 2,
  NewUnit = 3,
  Merge = 4,
  Heal = 5,
  Upgrade = 6,
  Move = 7,
  Resources = 8,
  Wave = 9,
  Recharge = 10,
  Downgrade = 11,
  Logo = 12,
  LevelWin1 = 13,
  LevelWin2 = 14,
  BattleResult = 15,
  LevelLose1 = 16,
  LevelLose2 = 17,
  OilCaptured = 18,
  NewPerk = 19,
  CareerWin = 20,
  GetAnomaly = 21,
  NewAnomaly = 22,
};

class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  virtual void Play(Sounds sound) = 0;
  // The player's sound switch, saved with the game.
  virtual bool IsSound() const = 0;
  virtual void SetSound(bool on) = 0;
};

struct GameSounds {
  static inline ISoundPlayer* player = nullptr;
  static void Play(Sounds sound) {
    if (player) player->Play(sound);
  }
};
