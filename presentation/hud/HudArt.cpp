/*
 * Collects the paths of the HUD's and the overlay's pictures from a list of pointers to their
 * sprites.
 */
#include "presentation/hud/HudArt.h"

namespace HudArt {

std::vector<std::string> Paths() {
  std::vector<std::string> out;
  // Kept by hand: a sprite added to the header needs an entry here too, or its path is left out.
  for (const engine::Sprite* s :
       {&kBand,          &kEnergyBarBack,   &kEnergyBarFill,  &kSlotOn,         &kSlotOff,      &kTurnPlayer,
        &kTurnEnemy,     &kAIBarBack,       &kAIBarFill,      &kWaveIcon,       &kScienceButton, &kScienceButtonNew,
        &kScienceBarBack, &kScienceBarFill, &kGoalKills,      &kGoalDerricks,   &kGoalPeople,   &kGoalTactics,
        &kButtonTutorial, &kButtonMenu,     &kButtonPerks,    &kPerkPanel,      &kMapBackground, &kOverlayBackdrop,
        &kWinBanner,     &kWinStar,         &kLoseBanner,     &kLoseCrack}) {
    out.push_back(s->path);
  }
  return out;
}

}  // namespace HudArt
