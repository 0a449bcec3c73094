/*
 * Builds the scene in one pass: the camera, the picture holders, the board and its helpers, then
 * the managers, the dialogs and the screens. The order follows the pointers: an object is made
 * before the one that is handed its address, and the few links that run the other way are set as
 * soon as both ends exist. GameScene carries plain pointers into the scene, so it is of use only
 * while the scene lives. BuildGameScene itself initialises no manager; its last step may open the
 * loading screen.
 */
#include "presentation/GameScene.h"

#include <memory>

#include "ai/targets/AIManager.h"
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
#include "presentation/assets/AssetsManager.h"
#include "presentation/assets/GameArt.h"
#include "presentation/controls/PopUpMessageTemplates.h"
#include "presentation/dialogs/DialogsSetup.h"
#include "presentation/pools/PrefabsManager.h"
#include "presentation/screens/ScreenManager.h"
#include "presentation/screens/career/CareerScreenBuilder.h"
#include "presentation/screens/finish/FinishScreenBuilder.h"
#include "presentation/screens/finishcareer/FinishScreenCareerBuilder.h"
#include "presentation/screens/loading/LoadingScreenBuilder.h"
#include "presentation/screens/mainmenu/MainMenuScreenBuilder.h"
#include "presentation/screens/map/MapScreenBuilder.h"
#include "presentation/screens/selectrace/SelectRaceScreenBuilder.h"
#include "presentation/sound/SoundSetup.h"
#include "presentation/startup/StartLoader.h"
#include "presentation/tutorial/TutorialCursorSetup.h"
#include "presentation/tutorial/TutorialManager.h"
#include "presentation/effects/UnitAnimation.h"
#include "presentation/views/BoardTemplates.h"
#include "presentation/views/CellView.h"
#include "presentation/views/MapGridView.h"
#include "presentation/views/UnitView.h"
#include "progress/career/AchievManager.h"
#include "progress/career/CareerManager.h"
#include "progress/career/MissonsManager.h"
#include "progress/save/SaveManager.h"
#include "text/LangManager.h"
#include "text/LangManagerViewLocalizator.h"

namespace {

// What the holders show: every picture of the game, filled from the generated files.
struct Holders {
  // Plain pointers to components on the content object, kept just long enough to hand each to its
  // manager.
  SurfaceAssets* surfaces;
  UnitAssets* units;
  RanksAssets* ranks;
  PerksAssets* perks;
  ScienceAssets* sciences;
  BonusAssets* bonuses;
  DifAssets* difs;
  GameModeAssets* modes;
  AssetsAI* ai;
  AssetsColors* colors;
};

// The overload of GameArt::Fill is picked by the holder's type, so a new holder type needs its own
// overload before this compiles.
template <class H>
H& AddHolder(engine::GameObject& content) {
  auto& holder = content.AddComponent<H>();
  GameArt::Fill(holder);
  return holder;
}

// Filled by position: the entries must stand in the order of the fields of Holders. Braces
// evaluate left to right, so the components are also added in that order.
Holders AddHolders(engine::GameObject& content) {
  return {&AddHolder<SurfaceAssets>(content), &AddHolder<UnitAssets>(content), &AddHolder<RanksAssets>(content),
          &AddHolder<PerksAssets>(content),   &AddHolder<ScienceAssets>(content), &AddHolder<BonusAssets>(content),
          &AddHolder<DifAssets>(content),     &AddHolder<GameModeAssets>(content), &AddHolder<AssetsAI>(content),
          &AddHolder<AssetsColors>(content)};
}

// The pool parks its objects under the managers block, which outlives screens.
PrefabsManager& AddPrefabsManager(engine::GameObject& block, std::shared_ptr<const BoardArt> board) {
  auto& prefabs = block.AddComponent<PrefabsManager>();
  auto& poolObject = block.scene().CreateObject("Pool", &block);
  // Far off the screen: a figure on its way back is parked there, still shown.
  poolObject.transform().SetLocalPosition({1000, 1000, 0});
  prefabs.prefabsPool = &poolObject.AddComponent<PrefabsPool>();
  prefabs.tempPrefabObjects = &poolObject.AddComponent<TempPrefabObjectsFactory>();
  prefabs.assets = &poolObject.AddComponent<PrefabsAssets>();
  // The pool and the manager share one PrefabsAssets. It must be set before the templates below,
  // since the pop-up ones are added through `prefabs.assets`.
  prefabs.prefabsPool->assets = prefabs.assets;
  RegisterBoardTemplates(prefabs, std::move(board));
  AddPopUpMessageTemplates(*prefabs.assets);
  return prefabs;
}

// `loading` is an out parameter: the caller reads it afterwards to find the loader and to open the
// screen.
void AddScreens(ScreenManager& manager, const ScreenSetup::Context& c, engine::GameObject& block,
                LoadingScreen*& loading) {
  // Built ahead of the list because it needs the managers block as well as the context, and
  // because the list takes its address.
  loading = &BuildLoadingScreen(c, block);
  manager.screens = {&BuildCareerScreen(c),       &BuildFinishScreen(c), loading,
                     &BuildMainMenuScreen(c),      &BuildMapScreen(c),    &BuildSelectRaceScreen(c),
                     &BuildFinishScreenCareer(c)};
}

}  // namespace

GameScene BuildGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  GameScene out;

  auto& cameraObject = scene.CreateObject("Camera");
  out.camera = &cameraObject.AddComponent<engine::Camera>();
  out.camera->backgroundColor = ScreenSetup::kVeilColour;
  // Position and size come from the same constant and belong together: the camera starts with a
  // view away from the board.
  cameraObject.transform().SetLocalPosition(ScreenSetup::kAwayFromBoard.position);
  out.camera->orthographicSize = ScreenSetup::kAwayFromBoard.size;

  // The pictures, the board's view, the unit helpers.
  auto& content = scene.CreateObject("Content");
  out.content = &content;
  const Holders art = AddHolders(content);
  // One BoardArt is shared by the board's view and the pool's templates, so both have the same
  // pictures and motion. It is completed here before either receives it; the pool's side takes it
  // as const.
  auto board = std::make_shared<BoardArt>();
  GameArt::Fill(*board);
  board->motion = options.motion;
  out.gridView = &AddBoardView(scene.CreateObject("Board", &content), board);
  auto& builder = content.AddComponent<UnitBuilder>();
  auto& destroyer = content.AddComponent<UnitsViewDestroyer>();
  out.animProc = &content.AddComponent<UnitAnimProc>();
  // The moving animation has an object of its own, so that it can be switched off without taking
  // the rest of the content with it. It starts inactive.
  auto& glide = scene.CreateObject("Glide", &content);
  out.animProc->moving = &glide.AddComponent<UnitMovingAnim>();
  glide.SetActive(false);
  out.effects = &content.AddComponent<UnitEffectPlayer>();
  // The same player that the caller gets as `out.effects`.
  out.animProc->effects = out.effects;
  auto& winLose = content.AddComponent<WinLoseProcessor>();
  auto& bonusBuilder = content.AddComponent<BonusBuilder>();

  // The managers block in start-up order; only the map needs another before it (the surfaces).
  auto& block = scene.CreateObject("Managers");
  out.managersBlock = &block;
  auto& lang = block.AddComponent<LangManager>();
  lang.viewLocalizator = &block.AddComponent<LangManagerViewLocalizator>();
  PrefabsManager& prefabs = AddPrefabsManager(block, board);
  // The builder and the destroyer were added before the pool existed, so they get it only now.
  // Both must use the same pool, the one the manager holds.
  builder.pool = prefabs.prefabsPool;
  destroyer.pool = prefabs.prefabsPool;
  auto& assetsManager = block.AddComponent<AssetsManager>();
  // Only the colours and the evil states go through AssetsManager; the other holders are handed
  // straight to the manager that uses them.
  assetsManager.colors = art.colors;
  assetsManager.ai = art.ai;
  block.AddComponent<DifManager>().assets = art.difs;
  block.AddComponent<EventsCheckManager>();
  block.AddComponent<GameManager>().winLoseProcessor = &winLose;
  block.AddComponent<GameModeManager>().assets = art.modes;
  block.AddComponent<LevelManager>();
  block.AddComponent<SurfaceManager>().assets = art.surfaces;
  block.AddComponent<MapManager>().gridView = out.gridView;
  block.AddComponent<PerksManager>().assets = art.perks;
  block.AddComponent<PlayerManager>();
  // An empty std::function tests false. A supplied one must add its manager to the block itself;
  // the reference it returns is not used. It runs at this point so that the opponent's manager
  // keeps its place in the start-up order, between the players and the races.
  if (options.addAIManager) {
    options.addAIManager(block);
  } else {
    block.AddComponent<AIManager>();
  }
  block.AddComponent<RaceManager>();
  block.AddComponent<ScienceManager>().scienceAssets = art.sciences;
  auto& units = block.AddComponent<UnitsManager>();
  units.assets = art.units;
  units.builder = &builder;
  units.destroyer = &destroyer;
  units.animProc = out.animProc;
  auto& bonusManager = block.AddComponent<BonusManager>();
  bonusManager.builder = &bonusBuilder;
  bonusManager.assets = art.bonuses;
  block.AddComponent<TownsManager>();
  // The manager is added to the block while the argument is evaluated, so it takes its place in
  // the order here, while the cursor is given the content object.
  TutorialCursorSetup::AddTutorialCursor(content, block.AddComponent<TutorialManager>());
  block.AddComponent<MissonsManager>();
  block.AddComponent<CareerManager>().ranksAssets = art.ranks;
  block.AddComponent<AchievManager>();
  block.AddComponent<SaveManager>();
  DialogsManager& dialogs = DialogsSetup::AddDialogsManager(block);

  // The screens, each from its own builder, and their manager.
  auto& screens = block.AddComponent<ScreenManager>();
  out.screenManager = &screens;
  // Must be set before the context below, which copies this pointer for the screen builders.
  screens.scaleProcessor = &block.AddComponent<CanvasAutoScaleProcessor>();
  // The dialogs' canvas does not come from a screen builder, so its scaler joins the list by hand.
  screens.scaleProcessor->scalers.push_back(DialogsSetup::DialogsCanvas(dialogs).GetComponent<engine::CanvasScaler>());
  auto& screensRoot = scene.CreateObject("Screens");
  lang.viewLocalizator->parents.push_back(&screensRoot);
  // A local that ends with this function: a builder may copy the pointers out of it but must not
  // keep a reference to it.
  const ScreenSetup::Context context{&scene, out.camera, &screensRoot, screens.scaleProcessor};
  AddScreens(screens, context, block, out.loadingScreen);
  // Found through the loading screen, so this has to follow AddScreens, which sets
  // `out.loadingScreen`.
  out.startLoader = out.loadingScreen->GetComponent<StartLoader>();

  AddSoundManager(block);

  // Comes last, so that the managers, the dialogs, the screens and the sound are all in place
  // before the loading screen becomes active.
  if (options.startLoading) out.loadingScreen->gameObject().SetActive(true);
  return out;
}
