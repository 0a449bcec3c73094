/*
 * Assembles the sound objects and loads their clips at once, but leaves the manager uninitialised,
 * so its clip map is still empty on return.
 */
#include "presentation/sound/SoundSetup.h"

#include "engine/Engine.h"

SoundManager& AddSoundManager(engine::GameObject& managers) {
  engine::Scene& scene = managers.scene();
  engine::IAudioDevice& device = engine::audio();

  auto& sound = scene.CreateObject("Sound", &managers);
  // SoundManager::Initialize finds this source with GetComponent, so it sits on the manager's own
  // object, apart from the two music sources.
  sound.AddComponent<engine::AudioSource>();
  auto& assets = sound.AddComponent<SoundAssets>();
  assets.LoadClips(device);

  auto& music = scene.CreateObject("Music", &sound);
  auto& theme = music.AddComponent<MainThemeProcessor>();
  for (const char* path : kMainThemePaths) theme.mainThemes.push_back(device.Load(path));
  theme.players = {&music.AddComponent<engine::AudioSource>(), &music.AddComponent<engine::AudioSource>()};
  // Needed before the manager initialises, since that calls SwitchSound, which dereferences
  // curPlayer.
  theme.curPlayer = theme.players[0];
  theme.fadeTime = 3.0f;
  theme.maxVolume = 0.6f;

  auto& manager = sound.AddComponent<SoundManager>();
  manager.soundAssets = &assets;
  manager.mainTheme = &theme;
  return manager;
}

std::vector<std::string> AllSoundPaths() {
  std::vector<std::string> paths = SoundAssets::ClipPaths();
  paths.insert(paths.end(), kMainThemePaths.begin(), kMainThemePaths.end());
  return paths;
}
