// The sound block as the scene holds it: the effects source, the clips, the
// manager, and the music with its two sources and its themes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "presentation/sound/SoundManager.h"

inline constexpr std::array<const char*, 3> kMainThemePaths = {"music/theme1.wav", "music/theme2.wav",
                                                               "music/theme3.wav"};

// Every sound file the block reads: the effects and jingles, then the themes.
std::vector<std::string> AllSoundPaths();

// Builds the block under the managers' object, its clips loaded through the
// engine's audio device; the loader initialises the manager with the others.
SoundManager& AddSoundManager(engine::GameObject& managers);
