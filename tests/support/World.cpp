#include "tests/support/World.h"

#include "core/board/GridGeometry.h"
#include "core/flow/BonusManager.h"
#include "core/flow/DifManager.h"
#include "core/flow/EventsCheckManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/MapManager.h"
#include "core/flow/PerksManager.h"
#include "core/flow/PlayerManager.h"
#include "core/flow/RaceManager.h"
#include "core/flow/ScienceManager.h"
#include "core/flow/SurfaceManager.h"
#include "core/flow/TownsManager.h"
#include "core/flow/UnitsManager.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitPlaceCommands.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "presentation/assets/AssetsManager.h"
#include "presentation/assets/GameArt.h"
#include "presentation/controls/PopUpMessageTemplates.h"
#include "presentation/controls/PopUpMessageView.h"
#include "presentation/dialogs/DialogsSetup.h"
#include "presentation/pools/PrefabsManager.h"
#include "presentation/tutorial/TutorialManager.h"
#include "presentation/controls/DragController.h"
#include "presentation/effects/UnitAnimation.h"
#include "presentation/input/PlayerNewUnitDragProcessor.h"
#include "presentation/views/BoardLayers.h"
#include "presentation/views/BoardTemplates.h"
#include "presentation/views/ViewRandom.h"
#include "progress/career/AchievManager.h"
#include "progress/career/AnalyticsProcessor.h"
#include "progress/career/CareerManager.h"
#include "progress/career/MissonsManager.h"
#include "progress/save/SaveManager.h"
#include "tests/support/TestAIManager.h"
#include "text/LangManager.h"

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

World::World(WorldOptions options) : options_(std::move(options)) { Build(options_.seed); }

World::~World() { TearDown(); }

void World::Restart(std::uint64_t seed) {
  TearDown();
  sounds = {};
  effects = {};
  flow = {};
  analytics = {};
  Build(seed);
  SaveManager::Instance()->Load({});
}

void World::Build(std::uint64_t seed) {
  const WorldOptions& options = options_;
  auto device = std::make_unique<engine::FakeDevice>();
  device->locale = options.locale;
  device->dataPath = dataFolder.path();
  engine_ = std::make_unique<engine::Engine>(std::move(device));
  engine::Random::ClearScript();
  engine::Random::Seed(seed);
  engine::SystemRandom::SetDefaultSeed(seed * 7919 + 1);
  ViewRandom::Reset();
  GameSounds::player = &sounds;
  flowListeners_ = std::make_unique<engine::Subscriptions>(engine_->bus());
  flow.Listen(*flowListeners_);
  AnalyticsProcessor::service = &analytics;

  engine::Scene& scene = engine_->scene();

  // What the scene would hold: the pictures, the board view, the unit
  // helpers, then the managers block in scene order.
  auto& content = scene.CreateObject("Content");
  auto& surfaces = content.AddComponent<SurfaceAssets>();
  auto& unitAssets = content.AddComponent<UnitAssets>();
  // Where the screens keep it: their canvases in front of the board.
  auto& camera = scene.CreateObject("Camera");
  camera.transform().SetLocalPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>().orthographicSize = 5;
  engine_->input().screen = {1000, 1000};
  auto art = std::make_shared<BoardArt>();
  GameArt::Fill(*art);
  art->motion = options.motion;
  gridView = &AddBoardView(scene.CreateObject("Board", &content), art);
  IMapGridView* board = gridView;
  auto& builder = content.AddComponent<UnitBuilder>();
  auto& destroyer = content.AddComponent<UnitsViewDestroyer>();
  auto& animProc = content.AddComponent<UnitAnimProc>();
  auto& glide = scene.CreateObject("Glide", &content);
  animProc.moving = &glide.AddComponent<UnitMovingAnim>();
  glide.SetActive(false);
  effectsTee_ = std::make_unique<TeeEffects>(effects, content.AddComponent<UnitEffectPlayer>());
  animProc.effects = effectsTee_.get();
  auto& winLose = content.AddComponent<WinLoseProcessor>();
  auto& bonusBuilder = content.AddComponent<BonusBuilder>();
  auto& ranks = content.AddComponent<RanksAssets>();
  auto& perkPictures = content.AddComponent<PerksAssets>();
  auto& sciencePictures = content.AddComponent<ScienceAssets>();
  auto& bonusPictures = content.AddComponent<BonusAssets>();
  auto& difPictures = content.AddComponent<DifAssets>();
  auto& modeIcons = content.AddComponent<GameModeAssets>();
  auto& aiPictures = content.AddComponent<AssetsAI>();
  auto& resultColors = content.AddComponent<AssetsColors>();
  GameArt::Fill(surfaces);
  GameArt::Fill(unitAssets);
  GameArt::Fill(ranks);
  GameArt::Fill(perkPictures);
  GameArt::Fill(sciencePictures);
  GameArt::Fill(bonusPictures);
  GameArt::Fill(difPictures);
  GameArt::Fill(modeIcons);
  GameArt::Fill(aiPictures);
  GameArt::Fill(resultColors);

  auto& block = scene.CreateObject("Managers");
  block.AddComponent<LangManager>();
  // The pool parks its objects under the managers block, which outlives screens.
  auto& prefabs = block.AddComponent<PrefabsManager>();
  auto& poolObject = scene.CreateObject("Pool", &block);
  // Far off the screen: a figure on its way back is parked there, still shown.
  poolObject.transform().SetLocalPosition({1000, 1000, 0});
  prefabs.prefabsPool = &poolObject.AddComponent<PrefabsPool>();
  prefabs.tempPrefabObjects = &poolObject.AddComponent<TempPrefabObjectsFactory>();
  prefabs.assets = &poolObject.AddComponent<PrefabsAssets>();
  prefabs.prefabsPool->assets = prefabs.assets;
  RegisterBoardTemplates(prefabs, art);
  AddPopUpMessageTemplates(*prefabs.assets);
  builder.pool = prefabs.prefabsPool;
  destroyer.pool = prefabs.prefabsPool;
  auto& assetsManager = block.AddComponent<AssetsManager>();
  assetsManager.colors = &resultColors;
  assetsManager.ai = &aiPictures;
  block.AddComponent<DifManager>().assets = &difPictures;
  block.AddComponent<EventsCheckManager>();
  block.AddComponent<GameManager>().winLoseProcessor = &winLose;
  block.AddComponent<GameModeManager>().assets = &modeIcons;
  block.AddComponent<LevelManager>();
  block.AddComponent<SurfaceManager>().assets = &surfaces;
  block.AddComponent<MapManager>().gridView = board;
  block.AddComponent<PerksManager>().assets = &perkPictures;
  block.AddComponent<PlayerManager>();
  block.AddComponent<TestAIManager>();
  block.AddComponent<RaceManager>();
  block.AddComponent<ScienceManager>().scienceAssets = &sciencePictures;
  auto& units = block.AddComponent<UnitsManager>();
  units.assets = &unitAssets;
  units.builder = &builder;
  units.destroyer = &destroyer;
  units.animProc = &animProc;
  auto& bonusManager = block.AddComponent<BonusManager>();
  bonusManager.builder = &bonusBuilder;
  bonusManager.assets = &bonusPictures;
  block.AddComponent<TownsManager>();
  block.AddComponent<TutorialManager>();
  block.AddComponent<MissonsManager>();
  block.AddComponent<CareerManager>().ranksAssets = &ranks;
  block.AddComponent<AchievManager>();
  block.AddComponent<SaveManager>();
  if (options.dialogs) DialogsSetup::AddDialogsManager(block);

  for (engine::IManager* m : block.GetComponentsInChildren<engine::IManager>(true)) m->Initialize();
  // Over the services the progress managers installed.
  if (options.recordFlow) {
    flow.Install();
  } else {
    FlowPorts::dialogs = &flow;
  }
  if (options.dialogs) FlowPorts::dialogs = DialogsManager::Instance();
}

void World::TearDown() {
  flowListeners_.reset();
  engine_.reset();
  effectsTee_.reset();
  FlowPorts::Reset();
  engine::IManager::ResetAllInstances();
  GameSounds::player = nullptr;
  AnalyticsProcessor::service = nullptr;
  engine::Random::ClearScript();
  engine::SystemRandom::ClearDefaultSeed();
}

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
Cell& World::cell(int x, int y) { return *grid().GetCell(x, y); }

void World::SetupSides(RaceKinds humanRace, RaceKinds enemyRace, GameModes mode, DifKinds dif) {
  const RaceDictionary& races = *RaceManager::Instance()->dictionary;
  GameModeManager::Instance()->CurrentMode = mode;
  DifManager::Instance()->Setup(dif);
  human().OnStartNewGame(races.GetSRace(humanRace), mode);
  opponent().OnStartNewGame(races.GetSRace(enemyRace), mode);
  for (Cell* c : grid().cellsList) c->place.owner = c->y() < Settings::gridY / 2 ? &human() : &opponent();
}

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
  const std::vector<UnitPtr> all = side.units.units;
  for (const UnitPtr& u : all) UnitCommonCommands::DestroyUnit(*u);
}

void World::SpendAll(Player& side) {
  for (const UnitPtr& u : side.units.units) UnitCommonCommands::SpendCharge(*u);
}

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
