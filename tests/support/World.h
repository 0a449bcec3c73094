// A fresh headless game for one test: the game's own scene (every manager,
// the game's pictures in the holders, the board's real views, the dialogs,
// the sound on the null audio device and the seven screens), every manager
// initialised in scene order, a simulated clock and seeded random. Destroying
// it resets every static instance, so nothing leaks into the next test.
//
// No screen is open: the board is in the camera's view, as the battle tests
// expect. OpenScreen shows one; with `startUp` the game starts as it does for
// a player, from the loading screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/Cell.h"
#include "core/flow/GameEnums.h"
#include "core/players/Player.h"
#include "engine/Analytics.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "presentation/GameScene.h"
#include "presentation/screens/DialogScreenKinds.h"
#include "presentation/views/BoardArt.h"
#include "presentation/views/CellView.h"
#include "presentation/views/MapGridView.h"
#include "presentation/views/UnitView.h"
#include "tests/support/FlowRecorders.h"
#include "tests/support/Recorders.h"
#include "tests/support/SimPointer.h"
#include "tests/support/TempFolder.h"

class MapGrid;

struct WorldOptions {
  std::uint64_t seed = 1;
  std::string locale = "en_US.UTF-8";
  // `flow` stands in for the save, the career, the wins and the analytics;
  // off, the progress managers serve them and a battle saves to the data
  // folder, counts its wins and reports its result by itself.
  bool recordFlow = true;
  // The real dialogs on their canvas, serving the flow's dialogs port in place
  // of the recorder.
  bool dialogs = false;
  // The game's start-up: the loading screen opens and, as the world is
  // advanced, its loader initialises the managers, reads the save and opens
  // the main menu (StartUp plays it through). The game's own services then
  // serve the flow: no recorder is installed over them.
  bool startUp = false;
  // Still, the board shows no motion and no floating labels (see BoardMotion);
  // Idle, it moves as on screen.
  BoardMotion motion = BoardMotion::Still;
};

// The first object of that name under `root` that is shown, depth first.
engine::GameObject* FindShown(const engine::GameObject& root, std::string_view name);

class World {
 public:
  explicit World(WorldOptions options = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // The game closed and started again on this device: every manager and
  // recorder made afresh, the random seeded with `seed`, then the save in the
  // data folder read and restored as at start-up.
  void Restart(std::uint64_t seed);

  engine::Engine& engine() { return *engine_; }
  void advance(float seconds) { engine_->Advance(seconds); }
  // Whole frames of time, with no sliver of a frame at the end.
  void advanceFrames(int frames) { engine_->AdvanceMicros(frames * engine_->scheduler().FrameMicros()); }
  // The scene as it was built: the camera, the screens, the loader.
  GameScene& scene() { return scene_; }

  // Plays the start-up until the main menu is open or the loader has
  // stopped, at most `limit` seconds; true when the main menu opened.
  bool StartUp(float limit = 60.0f);
  // Shows the screen of `kind` as the game switches to it.
  void OpenScreen(DialogScreenKinds kind);
  // One frame drawn on `renderer`, sized to the screen: canvases are fitted
  // and laid out, so their controls can be pressed.
  void Render();
  // Where the middle of a built control (an object with a UIRect) lies in
  // the world, after a frame drawn so that it is laid out.
  engine::Vec3 MiddleOf(const engine::GameObject& control);
  // A tap there.
  void Tap(const engine::GameObject& control);
  // Plays time until the human may act again (or the battle is decided), at
  // most `limit` seconds.
  void AdvanceToHumanTurn(float limit = 30.0f);

  Player& human();
  Player& opponent();
  MapGrid& grid();
  Cell& cell(int x, int y);

  // Both sides ready for a battle of `mode` without building a board: races
  // set, lists empty, the mode and difficulty current, territory marked.
  void SetupSides(RaceKinds humanRace, RaceKinds enemyRace, GameModes mode = GameModes::Survival,
                  DifKinds dif = DifKinds::Norm);
  // SetupSides, then the mode's rules as a new battle sets them, with the
  // human to move: a running battle on a board the test lays out.
  void SetupBattle(RaceKinds humanRace, RaceKinds enemyRace, GameModes mode, DifKinds dif = DifKinds::Norm);
  // A new battle as the selection or career screen starts it.
  void StartBattle(GameModes mode, GameModeTypes type = GameModeTypes::OneBattle, DifKinds dif = DifKinds::Norm,
                   RaceKinds humanRace = RaceKinds::Humans, RaceKinds enemyRace = RaceKinds::Robots);
  // A unit of `side` at `level` made and placed on (x, y) as the rules do.
  Unit& Put(Player& side, int level, int x, int y);
  void SetSurface(int x, int y, SurfaceKinds surface);
  // Every unit of `side` destroyed as the rules destroy one.
  void DestroyAll(Player& side);
  // Every unit of `side` spent: an opponent left so skips its next two turns.
  void SpendAll(Player& side);
  // The floating labels rising over the board now, in the order shown.
  struct ShownLabel {
    PrefabKinds kind;
    std::string text;
    engine::Vec3 at;  // where it stands in the world
  };
  std::vector<ShownLabel> Labels() const;
  // A stand-in for the HUD's new-unit slot at `at`: a collider, its drag
  // controller and processor, and the figure that follows the finger.
  engine::GameObject& AddNewUnitSlot(engine::Vec3 at);

  // The device's data folder, fresh for every test.
  TempFolder dataFolder;
  RecordingSounds sounds;
  // The effects asked for; each is also shown from the pool.
  RecordingEffects effects;
  // Installed as every service of the flow; logs the turn loop's broadcasts.
  RecordingFlow flow;
  engine::RecordingAnalytics analytics;
  // The board view: a cell view per cell with its drop target, and unit views
  // that can be pressed and dragged.
  MapGridView* gridView = nullptr;
  // What Render draws on; it keeps the frame's draw list.
  engine::NullRenderer renderer;

 private:
  void Build(std::uint64_t seed);
  void TearDown();

  WorldOptions options_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Subscriptions> flowListeners_;
  GameScene scene_;
  std::unique_ptr<SimPointer> finger_;
  std::unique_ptr<IEffectPlayer> effectsTee_;
};
