// The pictures, colours and names of the opponent's five evil states.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "text/LocalStrings.h"

class AssetsAI : public engine::Component {
 public:
  static constexpr int kEvilStates = 5;

  // Set by the scene, one per state.
  std::vector<engine::Sprite> s_AIEvilStates;
  std::vector<engine::Color> c_AIEvilStates;
  const std::array<LocalStrings, kEvilStates> t_AIEvilStates{
      LocalStrings::Label_AI_EvilState0, LocalStrings::Label_AI_EvilState1, LocalStrings::Label_AI_EvilState2,
      LocalStrings::Label_AI_EvilState3, LocalStrings::Label_AI_EvilState4};

  // A state outside 0..4, or one the scene left out, throws std::out_of_range.
  const engine::Sprite& Get_sAIEvilState(int i) const;
  const engine::Color& Get_cAIEvilState(int i) const;
  // In the current language.
  const std::string& Get_tAIEvilState(int i) const;
};
