// The game's scene, built by code in one place: what an editor would hold.
// The pictures' holders, the board's view and its helpers, the camera, the
// pools, the managers block in start-up order, the dialogs' canvas, the
// sound, and the seven screens. The game and the headless test world build
// the same scene; only the opponent's manager and the audio and drawing
// backends differ.
#pragma once

#include <functional>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "presentation/views/BoardArt.h"

class AIManager;
class MapGridView;
class ScreenManager;
class LoadingScreen;
class StartLoader;
class UnitAnimProc;
class UnitEffectPlayer;

struct GameSceneOptions {
  // Adds the opponent's manager to the block; the game's own when empty.
  std::function<AIManager&(engine::GameObject& managersBlock)> addAIManager;
  // Opens the loading screen, whose start (at the next frame) runs the
  // loader; otherwise no screen is open and no manager is initialised.
  bool startLoading = true;
  // Idle, the board moves as on screen; Still, it shows no motion and no
  // floating labels (battles in tests).
  BoardMotion motion = BoardMotion::Idle;
};

struct GameScene {
  engine::Camera* camera = nullptr;
  engine::GameObject* content = nullptr;  // the holders, the board and its helpers
  engine::GameObject* managersBlock = nullptr;
  MapGridView* gridView = nullptr;
  UnitAnimProc* animProc = nullptr;
  UnitEffectPlayer* effects = nullptr;  // what animProc shows effects with
  ScreenManager* screenManager = nullptr;
  LoadingScreen* loadingScreen = nullptr;
  StartLoader* startLoader = nullptr;
};

GameScene BuildGameScene(engine::Scene& scene, const GameSceneOptions& options = {});
