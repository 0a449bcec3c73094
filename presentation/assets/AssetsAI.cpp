#include "presentation/assets/AssetsAI.h"

#include "text/LSM.h"

namespace {

// A negative state wraps to a huge index, which at() refuses as well.
std::size_t Index(int i) { return static_cast<std::size_t>(i); }

}  // namespace

const engine::Sprite& AssetsAI::Get_sAIEvilState(int i) const { return s_AIEvilStates.at(Index(i)); }

const engine::Color& AssetsAI::Get_cAIEvilState(int i) const { return c_AIEvilStates.at(Index(i)); }

const std::string& AssetsAI::Get_tAIEvilState(int i) const { return LSM::S(t_AIEvilStates.at(Index(i))); }
