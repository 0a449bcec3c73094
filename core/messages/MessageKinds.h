// The channels of the event bus, each with its argument list. Every sender
// and listener names its channel through these constants.
#pragma once

#include <vector>

#include "core/board/BoardEnums.h"
#include "core/flow/GameEnums.h"
#include "core/perks/PerksKinds.h"
#include "engine/Bus.h"

// The channels carry these as pointers, so forward declarations are enough and the header does not
// pull in their class definitions.
class Cell;
class Player;
class Unit;

namespace MessageKinds {

using engine::Channel;
using CellList = const std::vector<Cell*>&;

inline constexpr Channel<Unit*> ON_UNIT_DRAG{"ON_UNIT_DRAG"};
inline constexpr Channel<Unit*> ON_UNIT_DROP{"ON_UNIT_DROP"};
inline constexpr Channel<Unit*, int> ON_UNIT_POWER_CHANGE{"ON_UNIT_POWER_CHANGE"};
inline constexpr Channel<> ON_NEW_UNIT_DRAG_NOT_AV{"ON_NEW_UNIT_DRAG_NOT_AV"};
inline constexpr Channel<> ON_NEW_UNIT_DRAG{"ON_NEW_UNIT_DRAG"};
inline constexpr Channel<> ON_NEW_UNIT_DROP{"ON_NEW_UNIT_DROP"};
inline constexpr Channel<> FINISH_TURN{"FINISH_TURN"};
// DropUnit sends this after a merge, an attack or a bonus, just before it schedules the delayed
// finish; moves, heals and skips end the turn without it.
inline constexpr Channel<> PRE_FINISH_PLAYER_TURN{"PRE_FINISH_PLAYER_TURN"};
// A listener here hears the end of either side's turn and, as the message has no arguments, must
// learn from elsewhere whose it was.
inline constexpr Channel<> ON_ENDTURN_PLAYER{"ON_ENDTURN_PLAYER"};
// The same channel as ON_ENDTURN_PLAYER.
inline constexpr Channel<> ON_ENDTURN_AI{"ON_ENDTURN_PLAYER"};
inline constexpr Channel<> ON_ENEMY_DIE{"ON_ENEMY_DIE"};
inline constexpr Channel<> ON_ENEMY_DIE_ON_HIS_TER{"ON_ENEMY_DIE_ON_HIS_TER"};
inline constexpr Channel<> ON_ENEMY_COUNTER_CHANGE{"ON_ENEMY_COUNTER_CHANGE"};
inline constexpr Channel<> ON_ENEMY_COLLECT_RES{"ON_ENEMY_COLLECT_RES"};
inline constexpr Channel<> ON_PLAYER_ENERGY_CHANGE{"ON_PLAYER_ENERGY_CHANGE"};
// Sent for both sides once their turn steps have run; the pointer tells whether the human or the
// opponent is starting.
inline constexpr Channel<Player*> ON_PLAYER_START_TURN{"ON_PLAYER_START_TURN"};
// Anomaly growth arrives here too, so a listener has to look at the cell to tell the two apart.
// For a town, the new level or the new town is already in place when this is sent, but the cell's
// view is not yet updated.
inline constexpr Channel<Cell*> ON_TOWN_GROWTH{"ON_TOWN_GROWTH"};
inline constexpr Channel<Cell*, int> ON_TOWN_DOWN{"ON_TOWN_DOWN"};
// The same channel as ON_TOWN_GROWTH.
inline constexpr Channel<Cell*> ON_ANOMALY_GROWTH{"ON_TOWN_GROWTH"};
inline constexpr Channel<Cell*> ON_ANOMALY_DOWN{"ON_ANOMALY_DOWN"};
inline constexpr Channel<Cell*, int> ON_ANOMALY_GET{"ON_ANOMALY_GET"};
inline constexpr Channel<Player*> ON_SCIENCE_COUNTER_UP{"ON_SCIENCE_COUNTER_UP"};
inline constexpr Channel<> ON_SCIENCE_COUNTER_CHANGE{"ON_SCIENCE_COUNTER_CHANGE"};
inline constexpr Channel<Player*> ON_NEW_SCIENCE_SELECT{"ON_NEW_SCIENCE_SELECT"};
// It carries no data, so listeners read the state themselves. The human's turn sends it after the
// side's turn steps, the opponent's before them.
inline constexpr Channel<> UPDATE_INTERFACE{"UPDATE_INTERFACE"};
inline constexpr Channel<> UPDATE_ENEMY_COUNTER{"UPDATE_ENEMY_COUNTER"};
inline constexpr Channel<> ON_OIL_CAPTURE{"ON_OIL_CAPTURE"};
inline constexpr Channel<> ON_TOWN_CAPTURE{"ON_TOWN_CAPTURE"};
inline constexpr Channel<> ON_ANOMALY_CAPTURE{"ON_ANOMALY_CAPTURE"};
// LevelManager listens here and passes the action to the battle's rules, if there are any.
inline constexpr Channel<LevelActionKinds> ON_LEVEL_ACTION{"ON_LEVEL_ACTION"};
inline constexpr Channel<> ON_OPEN_UNIT_INFO{"ON_OPEN_UNIT_INFO"};
inline constexpr Channel<> ON_SCREEN_CHANGE{"ON_SCREEN_CHANGE"};
inline constexpr Channel<> OPEN_FINISH_SCREEN{"OPEN_FINISH_STRING"};
inline constexpr Channel<CheckEventsType> ON_CHECK_EVENT{"ON_CHECK_EVENT"};
inline constexpr Channel<CheckEventsType> ON_CHECK_EVENT_FINISH{"ON_CHECK_EVENT_FINISH"};
inline constexpr Channel<> ON_PERK_USE{"ON_PERK_USE"};
inline constexpr Channel<PerksKinds> ON_PERK_TARGET_BUTTON_PRESS{"ON_PERK_TARGET_BUTTON_PRESS"};
inline constexpr Channel<PerksKinds> ON_PERK_TARGET_BUTTON_UNPRESS{"ON_PERK_TARGET_BUTTON_UNPRESS"};
// The cells travel as a const reference to the sender's list, so a listener that needs them later
// must copy them.
inline constexpr Channel<CellList, CellAvState> ON_PERK_TARGET_CHOSE{"ON_PERK_TARGET_CHOSE"};
inline constexpr Channel<> ON_PERK_TARGET_OFF{"ON_PERK_TARGET_OFF"};
inline constexpr Channel<> SWITCHOFF_PERK_TARGET_SELECT{"SWITCHOFF_PERK_TARGET_SELECT"};

}  // namespace MessageKinds
