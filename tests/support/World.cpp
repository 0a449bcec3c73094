/*
 * Runs the game's scene on a fake device, with recorders placed between the rules and the services
 * they call. Build and TearDown are a pair: much of the wiring is in static pointers and manager
 * instances that outlive the engine, so TearDown has to clear them before another Build. Tests
 * then set up a position directly or start a battle through GameManager, and move time on with
 * advance.
 */
#include "tests/support/World.h"

#include "core/board/GridGeometry.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/DifManager.h"
#include "core/flow/MapManager.h"
#include "core/flow/PlayerManager.h"
#include "core/flow/RaceManager.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitPlaceCommands.h"
#include "engine/Canvas.h"
#include "engine/Random.h"
#include "engine/SceneRenderer.h"
#include "presentation/assets/AssetsManager.h"
#include "presentation/assets/GameArt.h"
#include "presentation/controls/DragController.h"
#include "presentation/controls/PopUpMessageTemplates.h"
#include "presentation/controls/PopUpMessageView.h"
#include "presentation/dialogs/DialogsManager.h"
#include "presentation/dialogs/DialogsSetup.h"
#include "presentation/effects/UnitAnimation.h"
#include "presentation/input/PlayerNewUnitDragProcessor.h"
#include "presentation/pools/PrefabsManager.h"
#include "presentation/screens/ScreenManager.h"
#include "presentation/screens/ScreenSetup.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/startup/StartLoader.h"
#include "presentation/tutorial/TutorialManager.h"
#include "presentation/views/BoardLayers.h"
#include "presentation/views/BoardTemplates.h"
#include "presentation/views/ViewRandom.h"
#include "progress/career/AchievManager.h"
#include "progress/career/AnalyticsProcessor.h"
#include "progress/save/SaveManager.h"
#include "tests/support/TestAIManager.h"

namespace {

// Records each effect and shows it as the game does.
class TeeEffects : public IEffectPlayer {
 public:
  TeeEffects(RecordingEffects& record, IEffectPlayer& show) : record_(&record), show_(&show) {}
  void Show(PrefabKinds effect, engine::GameObject& host) override {
    record_->Show(effect, host);
    show_->Show(effect, host);
  }

 private:
  RecordingEffects* record_;
  IEffectPlayer* show_;
};

}  // namespace

// Searches depth first and skips an inactive child with everything below it. The root itself is
// neither matched nor checked for being active; null means no match.
engine::GameObject* FindShown(const engine::GameObject& root, std::string_view name) {
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    engine::GameObject& c = root.Child(i);
    if (!c.activeSelf()) continue;
    if (c.name == name) return &c;
    if (engine::GameObject* inner = FindShown(c, name)) return inner;
  }
  return nullptr;
}

World::World(WorldOptions options) : options_(std::move(options)) { Build(options_.seed); }

World::~World() { TearDown(); }

// The data folder is left alone, so files saved before the restart are there for the new game to
// load. The recorders are emptied after TearDown, which also drops whatever was logged while the
// old game was being destroyed. The given seed is used for this build only; options_ keeps its
// own.
void World::Restart(std::uint64_t seed) {
  TearDown();
  sounds = {};
  effects = {};
  flow = {};
  analytics = {};
  Build(seed);
  // At start-up the loader reads it.
  if (!options_.startUp) SaveManager::Instance()->Load({});
}

void World::Build(std::uint64_t seed) {
  const WorldOptions& options = options_;
  auto device = std::make_unique<engine::FakeDevice>();
  device->locale = options.locale;
  device->dataPath = dataFolder.path();
  engine_ = std::make_unique<engine::Engine>(std::move(device));
  engine::Random::ClearScript();
  engine::Random::Seed(seed);
  // Derived from the test's seed so that a run repeats, yet differs from the seed above: 7 gives
  // 55434.
  engine::SystemRandom::SetDefaultSeed(seed * 7919 + 1);
  ViewRandom::Reset();
  GameSounds::player = &sounds;
  // Subscribed before the scene is built, so broadcasts sent during the build are logged too.
  flowListeners_ = std::make_unique<engine::Subscriptions>(engine_->bus());
  flow.Listen(*flowListeners_);
  AnalyticsProcessor::service = &analytics;
  engine_->input().screen = {1000, 1000};
  finger_ = std::make_unique<SimPointer>(*engine_);

  GameSceneOptions sceneOptions;
  sceneOptions.addAIManager = [](engine::GameObject& block) -> AIManager& {
    return block.AddComponent<TestAIManager>();
  };
  sceneOptions.startLoading = options.startUp;
  sceneOptions.motion = options.motion;
  scene_ = BuildGameScene(engine_->scene(), sceneOptions);
  gridView = scene_.gridView;
  // The tee sits between the animation code and the scene's own player, so each effect passed to
  // it is recorded and then shown.
  effectsTee_ = std::make_unique<TeeEffects>(effects, *scene_.effects);
  scene_.animProc->effects = effectsTee_.get();
  // In a start-up run the steps below are skipped: managers are not initialized here and the flow
  // ports are not pointed at the recorder. StartUp then advances the frames until the main menu is
  // open.
  if (options.startUp) return;

  // The board in view.
  scene_.camera->transform().SetLocalPosition(ScreenSetup::kMapView.position);
  scene_.camera->orthographicSize = 5;
  for (engine::IManager* m : scene_.managersBlock->GetComponentsInChildren<engine::IManager>(true)) m->Initialize();
  // Over the services the managers installed.
  sounds.next = SoundManager::Instance();
  GameSounds::player = &sounds;
  if (options.recordFlow) {
    flow.Install();
  } else {
    // Only the dialogs are recorded here; the save, career, wins and analytics ports stay as the
    // managers' initialization left them.
    FlowPorts::dialogs = &flow;
  }
  // Comes last, so the game's own dialogs replace the recorder whichever branch ran above.
  if (options.dialogs) FlowPorts::dialogs = DialogsManager::Instance();
}

// Gives false when the loader reports a failure or when the limit runs out before the main menu is
// the current screen.
bool World::StartUp(float limit) {
  const float step = 0.1f;
  for (float t = 0; t < limit; t += step) {
    if (scene_.startLoader && scene_.startLoader->failure) return false;
    const ScreenManager* screens = ScreenManager::Instance();
    if (screens && screens->currentScreen && screens->currentScreen->kind == DialogScreenKinds::MainMenu) return true;
    advance(step);
  }
  return false;
}

void World::OpenScreen(DialogScreenKinds kind) { ScreenManager::Instance()->OpenScreen(kind); }

void World::Render() {
  renderer.SetOutputSize(engine_->input().screen);
  engine::SceneRenderer().Render(engine_->scene(), renderer);
}

// Renders first, then takes the centre of the control's local rect to world space: x = -50 with
// width 100 gives local x = 0, wherever the pivot lies.
engine::Vec3 World::MiddleOf(const engine::GameObject& control) {
  Render();
  const engine::Rect r = control.GetComponent<engine::UIRect>()->rect();
  return control.transform().TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
}

void World::Tap(const engine::GameObject& control) { finger_->Tap(MiddleOf(control)); }

// The listeners go before the engine because they are subscribed to its bus, and the finger
// because it points at the engine. The effects tee goes after the engine, since the scene's
// animation code holds a pointer to it. Ports and instances are reset once no scene object is left
// to use them.
void World::TearDown() {
  flowListeners_.reset();
  finger_.reset();
  engine_.reset();
  scene_ = {};
  effectsTee_.reset();
  FlowPorts::Reset();
  engine::IManager::ResetAllInstances();
  GameSounds::player = nullptr;
  AnalyticsProcessor::service = nullptr;
  engine::Random::ClearScript();
  engine::SystemRandom::ClearDefaultSeed();
}

// Stops at any state other than AITurn, so a battle that has ended returns as well. Reaching the
// limit gives no sign; callers must look at the state themselves.
void World::AdvanceToHumanTurn(float limit) {
  for (float t = 0; t < limit; t += 0.05f) {
    const GameStates s = GameManager::Instance()->state;
    if (s != GameStates::AITurn) return;
    advance(0.05f);
  }
}

Player& World::human() { return *PlayerManager::Instance()->player; }
Player& World::opponent() { return *IAIManager::Instance()->player; }
MapGrid& World::grid() { return *MapManager::Instance()->grid; }
// The cell pointer is dereferenced unchecked, so x and y must lie on the board. Put and SetSurface
// rely on this too.
Cell& World::cell(int x, int y) { return *grid().GetCell(x, y); }

void World::SetupSides(RaceKinds humanRace, RaceKinds enemyRace, GameModes mode, DifKinds dif) {
  const RaceDictionary& races = *RaceManager::Instance()->dictionary;
  GameModeManager::Instance()->CurrentMode = mode;
  DifManager::Instance()->Setup(dif);
  human().OnStartNewGame(races.GetSRace(humanRace), mode);
  opponent().OnStartNewGame(races.GetSRace(enemyRace), mode);
  // The lower half belongs to the human: with 6 rows, y = 0 to 2 are the human's and 3 to 5 the
  // opponent's.
  for (Cell* c : grid().cellsList) c->place.owner = c->y() < Settings::gridY / 2 ? &human() : &opponent();
}

// Sets the state straight to the human's turn without calling StartNewGame, so a test can place
// its own units. StartBattle takes the game's own way in.
void World::SetupBattle(RaceKinds humanRace, RaceKinds enemyRace, GameModes mode, DifKinds dif) {
  SetupSides(humanRace, enemyRace, mode, dif);
  GameModeManager::Instance()->Setup(mode, GameModeTypes::OneBattle);
  GameManager::Instance()->state = GameStates::PlayerTurn;
}

void World::StartBattle(GameModes mode, GameModeTypes type, DifKinds dif, RaceKinds humanRace, RaceKinds enemyRace) {
  const RaceDictionary& races = *RaceManager::Instance()->dictionary;
  GameManager::Instance()->StartNewGame(races.GetSRace(humanRace), races.GetSRace(enemyRace), dif, mode, type);
}

Unit& World::Put(Player& side, int level, int x, int y) {
  return UnitPlaceCommands::CreateNew(side, cell(x, y), level);
}

void World::SetSurface(int x, int y, SurfaceKinds surface) { cell(x, y).surf.Setup(surface); }

void World::DestroyAll(Player& side) {
  // Loops over a copy, because destroying a unit may change the side's list and invalidate the
  // iterators.
  const std::vector<UnitPtr> all = side.units.units;
  for (const UnitPtr& u : all) UnitCommonCommands::DestroyUnit(*u);
}

void World::SpendAll(Player& side) {
  for (const UnitPtr& u : side.units.units) UnitCommonCommands::SpendCharge(*u);
}

// The collider that takes the press is on the slot, while the drag moves the child figure, so the
// slot stays in place. Controller and processor must each point at the other, and drops look only
// at the Cells layer.
engine::GameObject& World::AddNewUnitSlot(engine::Vec3 at) {
  engine::Scene& scene = engine_->scene();
  auto& slot = scene.CreateObject("NewUnitSlot");
  slot.transform().SetLocalPosition(at);
  slot.AddComponent<engine::BoxCollider2D>().size = {1, 1};
  auto& figure = scene.CreateObject("Figure", &slot);
  auto& controller = slot.AddComponent<DragController>();
  auto& processor = slot.AddComponent<PlayerNewUnitDragProcessor>();
  processor.controller = &controller;
  controller.dragProcessor = &processor;
  controller.dragTransform = &figure.transform();
  controller.draggedPlaceMask = BoardLayers::Cells;
  return slot;
}

// Looks only at the board's direct, active children, and reports positions in world space.
std::vector<World::ShownLabel> World::Labels() const {
  std::vector<ShownLabel> out;
  const engine::GameObject& board = gridView->gameObject();
  for (std::size_t i = 0; i < board.ChildCount(); ++i) {
    const engine::GameObject& child = board.Child(i);
    const auto* label = child.GetComponent<PopUpMessageView>();
    if (label && child.activeSelf()) out.push_back({label->kind, label->value->text(), child.transform().position()});
  }
  return out;
}
