/*
 * Gathers the file paths of the UiArt sprites into a list by reading them from the constants
 * themselves, so a path is spelled only in the header.
 */
#include "presentation/assets/UiArt.h"

namespace UiArt {

std::vector<std::string> Paths() {
  std::vector<std::string> out;
  // The list is kept by hand: a sprite added to the header appears in the result only once its
  // address is added here. Pointers spare copying each sprite just to read its path.
  for (const engine::Sprite* s : {&kPanel,       &kPanelTransparent, &kCard,       &kTab,          &kButton,
                                  &kButtonGreen, &kButtonRed,        &kClose,      &kYes,          &kNo,
                                  &kArrowLeft,   &kArrowRight,       &kSkullOn,    &kSkullOff,     &kIconOil,
                                  &kIconCitizen, &kIconAnomaly,      &kParamPower, &kParamAttack,  &kParamMove,
                                  &kParamRange,  &kBonusPlus,        &kBonusMinus, &kLogo,         &kMenuButton,
                                  &kLangLeft,    &kLangRight,        &kSoundOn,    &kSoundOff,     &kIconTitles,
                                  &kIconPrivacy, &kRaceCard,         &kXpBarBack,  &kXpBarFill,    &kXpBarGain,
                                  &kMenuIcon,    &kPerksIcon,        &kGoalKills,  &kGoalDerricks, &kGoalPeople,
                                  &kMenuButtonRed, &kRibbon,         &kPlate}) {
    out.push_back(s->path);
  }
  return out;
}

}  // namespace UiArt
