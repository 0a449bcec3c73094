// The marks the path finder leaves on each cell while it classifies the board
// for one unit; the `_TARGET` marks are for what lies beyond this turn's speed.
#pragma once

struct GridPathValues {
  static constexpr int START = 0;
  static constexpr int AV_FOR_MOVE = 77;
  static constexpr int AV_FOR_MOVE_TARGET = 88;
  static constexpr int NOT_MARKED = -1;
  static constexpr int NOT_AV = -2;
  static constexpr int ENEMY = 100;
  static constexpr int ENEMY_TARGET = 101;
  static constexpr int MERGE = 102;
  static constexpr int MERGE_TARGET = 103;
  static constexpr int BONUS = 104;
  static constexpr int BONUS_TARGET = 105;
  static constexpr int FRIEND = 107;
  static constexpr int HEAL = 201;
  static constexpr int HEAL_TARGET = 202;
  static constexpr int OIL = 203;
  static constexpr int OIL_TARGET = 204;
  static constexpr int TOWN = 205;
  static constexpr int TOWN_TARGET = 206;
  static constexpr int ANOMALY = 207;
  static constexpr int ANOMALY_TARGET = 208;
};
