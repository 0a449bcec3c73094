// The start-up loader: managers one at a time, at least 0.2 s each, the bar
// at (i + 2) / n, the save read after the last one, the fade-out and the main
// menu; a manager that cannot start ends start-up instead of a wait for
// ever. First on a small rig of stand-in managers, then the game's own
// start-up from a fresh data folder.
#include "presentation/startup/StartLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SceneRenderer.h"
#include "presentation/assets/ScreenArt.h"
#include "presentation/screens/ScreenManager.h"
#include "presentation/screens/loading/LoadingScreenBuilder.h"
#include "presentation/screens/mainmenu/MainMenuScreenBuilder.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundSetup.h"
#include "progress/career/CareerManager.h"
#include "progress/save/SaveManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"
#include "text/LangManager.h"

namespace {

using ::testing::HasSubstr;

// Notes when it was initialised and whether it claimed to have an instance then.
class StandInManager : public engine::IManager {
 public:
  std::vector<double>* initialisedAt = nullptr;
  bool hadInstance = false;

  void Initialize() override {
    isloaded = false;
    hadInstance = hadInstance || HasInstance();
    initialisedAt->push_back(gameObject().scene().scheduler().Now());
    isloaded = true;
  }
};

class BrokenManager : public engine::IManager {
 public:
  void Initialize() override { throw std::runtime_error("its pictures are missing"); }
};

// The loading screen and the main menu under a screen manager, a save
// manager, the managers the menu reads, and a managers block of stand-ins;
// the services are initialised by hand, outside the block, so the block may
// be empty.
struct LoaderRig {
  LoaderRig() : engine(Device(data)) {
    engine::Scene& scene = engine.scene();
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
    auto& services = scene.CreateObject("Services");
    save = &services.AddComponent<SaveManager>();
    screens = &services.AddComponent<ScreenManager>();
    screens->scaleProcessor = &services.AddComponent<CanvasAutoScaleProcessor>();
    menuReads = {&services.AddComponent<LangManager>(), &services.AddComponent<GameManager>(),
                 &AddSoundManager(services)};
    auto& career = services.AddComponent<CareerManager>();
    career.ranksAssets = &services.AddComponent<RanksAssets>();
    menuReads.push_back(&career);
    block = &scene.CreateObject("Managers");
    const ScreenSetup::Context c{&scene, &camera, &scene.CreateObject("Screens"), screens->scaleProcessor};
    loading = &BuildLoadingScreen(c, *block);
    menu = &BuildMainMenuScreen(c);
    screens->screens = {loading, menu};
    loader = loading->GetComponent<StartLoader>();
  }

  static std::unique_ptr<engine::IDevice> Device(const TempFolder& folder) {
    auto d = std::make_unique<engine::FakeDevice>();
    d->dataPath = folder.path();
    return d;
  }

  void AddStandIns(int n) {
    for (int i = 0; i < n; ++i) block->AddComponent<StandInManager>().initialisedAt = &initialisedAt;
  }
  // Start-up as the game runs it: the services ready, the loading screen shown.
  void Start() {
    save->Initialize();
    for (engine::IManager* m : menuReads) m->Initialize();
    screens->Initialize();
    loading->gameObject().SetActive(true);
  }
  bool MenuOpen() const { return screens->currentScreen == menu; }
  // Frames until the fade-out starts (the save has been read); its time.
  double AdvanceToSaveRead(float limit = 30) {
    for (float t = 0; t < limit && !loading->smoothly->isClose && !MenuOpen(); t += 0.05f) engine.Advance(0.05f);
    return engine.scheduler().Now();
  }
  float BarTarget() const { return loading->barView->newTarget.x; }
  float BarAt(int cur, int max) const { return IProgressBarView::FillCoord(loading->barView->maxLeft, cur, max); }
  bool Quit() const { return dynamic_cast<engine::FakeDevice&>(engine::device()).quit; }

  TempFolder data;
  engine::Engine engine;
  SaveManager* save = nullptr;
  ScreenManager* screens = nullptr;
  std::vector<engine::IManager*> menuReads;
  engine::GameObject* block = nullptr;
  LoadingScreen* loading = nullptr;
  MainMenuScreen* menu = nullptr;
  StartLoader* loader = nullptr;
  std::vector<double> initialisedAt;
};

class ManagersBlock : public ::testing::TestWithParam<int> {};

TEST_P(ManagersBlock, LoadOneAtATimeAndTheMenuOpensAfterTheSaveAndTheFadeOut) {
  const int n = GetParam();
  LoaderRig rig;
  rig.AddStandIns(n);
  rig.Start();
  const float empty = rig.BarTarget();
  const double saveRead = rig.AdvanceToSaveRead();

  ASSERT_EQ(rig.initialisedAt.size(), static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double previous = i == 0 ? 0 : rig.initialisedAt[static_cast<std::size_t>(i - 1)];
    // Two waits of 0.1 s before each, and the next one starts within a poll of the last.
    EXPECT_GE(rig.initialisedAt[static_cast<std::size_t>(i)] - previous, 0.2 - 1e-6) << i;
    EXPECT_LE(rig.initialisedAt[static_cast<std::size_t>(i)] - previous, 0.3 + 1e-6) << i;
  }
  for (engine::IManager* m : rig.block->GetComponents<engine::IManager>()) {
    EXPECT_FALSE(static_cast<StandInManager*>(m)->hadInstance) << "every manager waits the second 0.1 s";
  }
  EXPECT_GE(saveRead, 0.2 * n - 1e-6);
  EXPECT_LE(saveRead, 0.3 * n + 0.1);
  // Empty: the bar is never given a value; otherwise it heads for full.
  EXPECT_EQ(rig.BarTarget(), n == 0 ? empty : rig.BarAt(1, 1));
  EXPECT_FALSE(rig.MenuOpen()) << "the fade-out comes first";

  rig.engine.Advance(1.1f);
  EXPECT_TRUE(rig.MenuOpen());
  EXPECT_EQ(rig.menu->dialogFrom, rig.loading);
  EXPECT_FALSE(rig.loading->gameObject().activeSelf());
  EXPECT_EQ(rig.loading->content, nullptr) << "shown once: its content is destroyed";
}

INSTANTIATE_TEST_SUITE_P(EmptyOneOrFour, ManagersBlock, ::testing::Values(0, 1, 4));

class StartLoaderTest : public ::testing::Test, protected LoaderRig {};

TEST_F(StartLoaderTest, TheBarShowsTwoAheadOfTheManagersLoaded) {
  AddStandIns(3);
  Start();
  for (int i = 0; i < 3; ++i) {
    while (initialisedAt.size() <= static_cast<std::size_t>(i)) engine.Advance(0.05f);
    engine.Advance(0.1f);  // the loader's next poll
    EXPECT_EQ(BarTarget(), BarAt(i + 2, 3)) << "after manager " << i;
  }
}

TEST_F(StartLoaderTest, AManagerThatCannotStartEndsStartUpNamingIt) {
  std::vector<std::string> log;
  const engine::Log::Sink previous = engine::Log::SetSink([&log](std::string_view line) { log.emplace_back(line); });
  AddStandIns(1);
  block->AddComponent<BrokenManager>();
  AddStandIns(1);
  Start();
  engine.Advance(5);
  engine::Log::SetSink(previous);

  ASSERT_TRUE(loader->failure);
  EXPECT_THAT(loader->failure->manager, HasSubstr("BrokenManager"));
  EXPECT_EQ(loader->failure->error, "its pictures are missing");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_THAT(log[0], HasSubstr("BrokenManager"));
  EXPECT_THAT(log[0], HasSubstr("its pictures are missing"));
  EXPECT_EQ(initialisedAt.size(), 1u) << "nothing after it starts";
  EXPECT_EQ(BarTarget(), BarAt(2, 3)) << "the bar stops where the first left it";
  EXPECT_FALSE(loading->smoothly->isClose);
  EXPECT_FALSE(MenuOpen());
  EXPECT_EQ(engine.scheduler().RunningCount(), 0u) << "nothing is left waiting";
}

TEST_F(StartLoaderTest, TheBackKeyDoesNothingWhileLoadingAndLeavesFromTheMenu) {
  AddStandIns(3);
  Start();
  engine.Advance(0.45f);
  engine.input().BackKey();
  engine.Advance(0.05f);
  EXPECT_FALSE(Quit());
  EXPECT_TRUE(loading->gameObject().activeSelf());
  const double saveRead = AdvanceToSaveRead();
  EXPECT_NEAR(saveRead, 0.9, 0.06) << "start-up keeps its pace";
  engine.Advance(1.1f);
  ASSERT_TRUE(MenuOpen());

  engine.input().BackKey();
  engine.Advance(0.05f);
  EXPECT_TRUE(Quit()) << "the main menu's back key leaves the game on the desktop";
}

// ---- the game's own start-up ----

WorldOptions StartingUp() {
  WorldOptions o;
  o.startUp = true;
  return o;
}

engine::NullAudioDevice& NullAudio() { return dynamic_cast<engine::NullAudioDevice&>(engine::audio()); }

std::size_t MusicPlays() {
  std::size_t n = 0;
  for (const auto& p : NullAudio().played) n += p.voice != 0 ? 1 : 0;
  return n;
}

TEST(GameStartUp, FromAFreshFolderEveryManagerStartsAndTheMenuOpensWithTheMusic) {
  World world(StartingUp());
  const std::size_t managers = world.scene().managersBlock->GetComponentsInChildren<engine::IManager>(true).size();
  const SmoothlyShowControl& fade = *world.scene().loadingScreen->smoothly;
  // Frame by frame: the save is read in the frame the fade-out starts.
  engine::Engine& engine = world.engine();
  while (!fade.isClose) engine.RunFrameMicros(engine.scheduler().FrameMicros());
  const double saveRead = world.engine().scheduler().Now();
  EXPECT_GE(saveRead, 0.2 * static_cast<double>(managers));
  EXPECT_EQ(MusicPlays(), 0u) << "no music while loading";

  ASSERT_TRUE(world.StartUp());
  for (engine::IManager* m : world.scene().managersBlock->GetComponentsInChildren<engine::IManager>(true)) {
    EXPECT_TRUE(m->isloaded);
  }
  EXPECT_GE(world.engine().scheduler().Now(), saveRead + 1.0) << "the menu waits for the fade-out";
  EXPECT_EQ(GameManager::Instance()->state, GameStates::NoGame);
  EXPECT_EQ(CareerManager::Instance()->career.exp, 0);
  EXPECT_GE(MusicPlays(), 1u) << "sound is on in a first run";
}

TEST(GameStartUp, TheMusicWaitsForTheSaveAndStaysOffWhenItWasSwitchedOff) {
  TempFolder folder;
  {
    World first;
    first.sounds.SetSound(false);
    SaveManager::Instance()->Save();
    std::filesystem::copy(first.dataFolder.path() / "save.xml", folder.path() / "save.xml");
  }
  World world(StartingUp());
  std::filesystem::copy(folder.path() / "save.xml", world.dataFolder.path() / "save.xml");
  ASSERT_TRUE(world.StartUp());
  world.advance(1);
  EXPECT_EQ(MusicPlays(), 0u);
  EXPECT_FALSE(SoundManager::Instance()->isSound());
}

// A file that does not read back (garbage, or another device's) is a first
// run; it is kept as it is until the first save moves it aside.
TEST(GameStartUp, ASaveThatFailsItsChecksStartsAFirstRunAndIsKeptAside) {
  for (const char* what : {"garbage", "another device"}) {
    SCOPED_TRACE(what);
    std::string text = "this is not a save\n";
    if (std::string(what) == "another device") {
      World other;
      CareerManager::Instance()->career.exp = 500;
      SaveManager::Instance()->Save();
      std::ifstream in(other.dataFolder.path() / "save.xml");
      std::stringstream s;
      s << in.rdbuf();
      text = s.str();
    }
    WorldOptions o = StartingUp();
    World world(o);
    dynamic_cast<engine::FakeDevice&>(world.engine().device()).identifier = "99999999-8888-7777-6666-555555555555";
    const auto file = world.dataFolder.path() / "save.xml";
    std::ofstream(file) << text;
    ASSERT_TRUE(world.StartUp());
    EXPECT_EQ(CareerManager::Instance()->career.exp, 0);
    EXPECT_EQ(GameManager::Instance()->state, GameStates::NoGame);
    std::ifstream kept(file);
    std::stringstream s;
    s << kept.rdbuf();
    EXPECT_EQ(s.str(), text) << "nothing is written over it at start-up";

    world.StartBattle(GameModes::Survival);
    EXPECT_TRUE(std::filesystem::exists(world.dataFolder.path() / "save.xml.unreadable"));
  }
}

// The first frame already shows the loading screen's picture, not an empty
// window; then its bar fills from frame to frame.
TEST(GameStartUp, TheFirstFrameDrawsTheLoadingScreenAndItsBarMoves) {
  World world(StartingUp());
  world.engine().input().screen = {540, 960};
  world.advance(1.0f / 60);
  world.Render();
  bool backdrop = false;
  for (const engine::NullRenderer::Draw& d : world.renderer.draws()) {
    if (d.path() != ScreenArt::kLoadingBackground.path) continue;
    backdrop = d.color.a == 1 && d.rect.width >= 540 && d.rect.height >= 960;
  }
  EXPECT_TRUE(backdrop);

  const engine::Graphic& fill = *world.scene().loadingScreen->barView->energyValue;
  float shown = fill.size.x;
  int grew = 0;
  for (int step = 0; step < 10; ++step) {
    world.advance(0.5f);
    grew += fill.size.x > shown ? 1 : 0;
    shown = fill.size.x;
  }
  EXPECT_GE(grew, 8) << "the bar fills as the managers load";
}

}  // namespace
