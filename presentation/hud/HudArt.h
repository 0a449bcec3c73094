// The battle map's pictures: the HUD's bands, bars, buttons and counters,
// the map's backdrop and the win and loss overlay. Paths are relative to
// assets/; every one is in GameArt::AllResourcePaths.
#pragma once

#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace HudArt {

// Serves both bands: the builder turns it upside down for the bottom one. Being inline, these
// constants are one object across the program, so Paths can point at them.
inline const engine::Sprite kBand{"hud/hud_band.svg"};
// A bar's back and fill are drawn at the same size and stretched to it, so their outlines should
// match.
inline const engine::Sprite kEnergyBarBack{"hud/energy_bar_bg.svg"};
inline const engine::Sprite kEnergyBarFill{"hud/energy_bar_fill.svg"};
// The new unit slot is built with the off picture and is given both to switch between.
inline const engine::Sprite kSlotOn{"hud/slot_on.svg"};
inline const engine::Sprite kSlotOff{"hud/slot_off.svg"};
inline const engine::Sprite kTurnPlayer{"hud/turn_player.svg"};
inline const engine::Sprite kTurnEnemy{"hud/turn_enemy.svg"};
inline const engine::Sprite kAIBarBack{"hud/ai_bar_bg.svg"};
inline const engine::Sprite kAIBarFill{"hud/ai_bar_fill.svg"};
// Used three ways in the opponent's counter: as its button, as the level icon and as the four
// count icons.
inline const engine::Sprite kWaveIcon{"hud/wave_icon.svg"};
inline const engine::Sprite kScienceButton{"hud/science_button.svg"};
inline const engine::Sprite kScienceButtonNew{"hud/science_button_new.svg"};
inline const engine::Sprite kScienceBarBack{"hud/science_bar_bg.svg"};
inline const engine::Sprite kScienceBarFill{"hud/science_bar_fill.svg"};
inline const engine::Sprite kGoalKills{"hud/goal_kills.svg"};
inline const engine::Sprite kGoalDerricks{"hud/goal_derricks.svg"};
inline const engine::Sprite kGoalPeople{"hud/goal_people.svg"};
inline const engine::Sprite kGoalTactics{"hud/goal_tactics.svg"};
inline const engine::Sprite kButtonTutorial{"hud/button_tutorial.svg"};
inline const engine::Sprite kButtonMenu{"hud/button_menu.svg"};
// Opens the perk panel, and also fills the panel's five slots when they are built.
inline const engine::Sprite kButtonPerks{"hud/button_perks.svg"};
inline const engine::Sprite kPerkPanel{"hud/perk_panel.svg"};

inline const engine::Sprite kMapBackground{"screens/map_background.svg"};
inline const engine::Sprite kOverlayBackdrop{"screens/overlay_backdrop.svg"};
inline const engine::Sprite kWinBanner{"screens/win_banner.svg"};
inline const engine::Sprite kWinStar{"screens/win_star.svg"};
inline const engine::Sprite kLoseBanner{"screens/lose_banner.svg"};
inline const engine::Sprite kLoseCrack{"screens/lose_crack.svg"};

// Each path above once.
std::vector<std::string> Paths();

}  // namespace HudArt
