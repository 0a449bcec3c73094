// The interface pictures the dialogs and controls show. Paths are relative to
// assets/; every one is in GameArt::AllResourcePaths.
#pragma once

#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace UiArt {

// Being inline, each constant here is one object shared by all the files that include this header,
// so the addresses Paths() walks are those of the very sprites the views use. A new constant needs
// its own entry in that function's list.
inline const engine::Sprite kPanel{"ui/panel.svg"};
inline const engine::Sprite kPanelTransparent{"ui/panel_transparent.svg"};
inline const engine::Sprite kCard{"ui/card.svg"};
inline const engine::Sprite kTab{"ui/tab.svg"};
inline const engine::Sprite kButton{"ui/button.svg"};
// The coloured buttons are pictures of their own. A tint would not last on a picture driven by
// SimpleButton: a press sets its colour to 0.9 grey and the release sets it to white, whatever it
// was before.
inline const engine::Sprite kButtonGreen{"ui/button_green.svg"};
inline const engine::Sprite kButtonRed{"ui/button_red.svg"};
inline const engine::Sprite kClose{"ui/close.svg"};
inline const engine::Sprite kYes{"ui/yes.svg"};
inline const engine::Sprite kNo{"ui/no.svg"};
inline const engine::Sprite kArrowLeft{"ui/arrow_left.svg"};
inline const engine::Sprite kArrowRight{"ui/arrow_right.svg"};
inline const engine::Sprite kSkullOn{"ui/skull_on.svg"};
inline const engine::Sprite kSkullOff{"ui/skull_off.svg"};
inline const engine::Sprite kIconOil{"ui/icon_oil.svg"};
inline const engine::Sprite kIconCitizen{"ui/icon_citizen.svg"};
inline const engine::Sprite kIconAnomaly{"ui/icon_anomaly.svg"};
inline const engine::Sprite kParamPower{"ui/param_power.svg"};
inline const engine::Sprite kParamAttack{"ui/param_attack.svg"};
inline const engine::Sprite kParamMove{"ui/param_move.svg"};
inline const engine::Sprite kParamRange{"ui/param_range.svg"};
// The folder does not follow from the constant's name or from this namespace: these two lie in
// board/ and kLogo in screens/. Moving a file means changing its string here.
inline const engine::Sprite kBonusPlus{"board/bonus_plus.svg"};
inline const engine::Sprite kBonusMinus{"board/bonus_minus.svg"};
inline const engine::Sprite kLogo{"screens/logo.svg"};
// The menus' own.
inline const engine::Sprite kMenuButton{"ui/menu_button.svg"};
// The warning's: giving a battle up.
inline const engine::Sprite kMenuButtonRed{"ui/menu_button_red.svg"};
// A screen's title over the backdrop, and a value's plate.
inline const engine::Sprite kRibbon{"ui/ribbon.svg"};
inline const engine::Sprite kPlate{"ui/plate.svg"};
inline const engine::Sprite kLangLeft{"ui/lang_left.svg"};
inline const engine::Sprite kLangRight{"ui/lang_right.svg"};
inline const engine::Sprite kSoundOn{"ui/sound_on.svg"};
inline const engine::Sprite kSoundOff{"ui/sound_off.svg"};
inline const engine::Sprite kIconTitles{"ui/icon_titles.svg"};
inline const engine::Sprite kIconPrivacy{"ui/icon_privacy.svg"};
inline const engine::Sprite kRaceCard{"ui/race_card.svg"};
// A fill shown by a progress bar with barWidth set is cut through uvRect, measured from the
// picture's left edge, so such a picture has to be drawn for the full bar.
inline const engine::Sprite kXpBarBack{"ui/xp_bar_bg.svg"};
inline const engine::Sprite kXpBarFill{"ui/xp_bar_fill.svg"};
inline const engine::Sprite kXpBarGain{"ui/xp_bar_gain.svg"};
// From here to the end the pictures come from hud/.
inline const engine::Sprite kMenuIcon{"hud/button_menu.svg"};
inline const engine::Sprite kPerksIcon{"hud/button_perks.svg"};
inline const engine::Sprite kGoalKills{"hud/goal_kills.svg"};
inline const engine::Sprite kGoalDerricks{"hud/goal_derricks.svg"};
inline const engine::Sprite kGoalPeople{"hud/goal_people.svg"};

// Each path above once.
std::vector<std::string> Paths();

}  // namespace UiArt
