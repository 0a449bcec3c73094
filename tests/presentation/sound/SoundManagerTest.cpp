/*
 * Runs the sound manager and its main theme processor on a null audio device and checks what that
 * device recorded. Each record has a path, a voice and a time: voice 0 marks a one-shot effect and
 * any other voice marks music, so the two helpers below split one shared list. Music needs both
 * Initialize and the saved setting, in that order, and then a frame to start in. Tests that name
 * exact themes script the random draws, while the others rely on each theme having the same
 * length.
 */
#include "presentation/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "presentation/sound/SoundSetup.h"
#include "progress/save/SaveManager.h"
#include "tests/support/World.h"

namespace {

// Seconds given to each theme, so the next cross-fade falls due at 20 minus the fade time
// whichever theme is drawn.
constexpr float kThemeLength = 20.0f;

// The cast is to a reference, so any other kind of audio device throws std::bad_cast here instead
// of giving null.
engine::NullAudioDevice& NullAudio() { return dynamic_cast<engine::NullAudioDevice&>(engine::audio()); }

// The music started so far, in order: plays on a voice, not one-shots.
std::vector<std::string> MusicPlayed() {
  std::vector<std::string> out;
  for (const auto& p : NullAudio().played) {
    if (p.voice != 0) out.push_back(p.path);
  }
  return out;
}

std::size_t EffectsPlayed() {
  std::size_t n = 0;
  for (const auto& p : NullAudio().played) n += p.voice == 0 ? 1 : 0;
  return n;
}

// The lengths are registered before the manager exists, so no theme can start without one.
SoundManager& AddSoundBlock(engine::Scene& scene) {
  for (const char* path : kMainThemePaths) NullAudio().SetLength(path, kThemeLength);
  return AddSoundManager(scene.CreateObject("Managers"));
}

class SoundTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared: the manager needs the engine's scene, and
  // the theme reference is taken from the manager. Keep engine, manager and theme in that order
  // below.
  SoundTest() : manager(AddSoundBlock(engine.scene())), theme(*manager.mainTheme) { engine::Random::Seed(7); }
  // The random script is shared static state. Draws a test leaves unused, as the empty-list test
  // does, would otherwise reach the next test.
  ~SoundTest() override { engine::Random::ClearScript(); }

  // As start-up does: the manager initialised, then the saved setting applied.
  void Start(bool savedSound = true) {
    manager.Initialize();
    manager.SetSound(savedSound);
  }
  void advance(float seconds) { engine.Advance(seconds); }
  void frame() { engine.RunFrameMicros(engine.scheduler().FrameMicros()); }
  // Plays frames until a cross-fade starts; returns the engine time it did.
  double AdvanceToCrossFade() {
    // The bound of 3600 frames, a minute at 60 frames a second, is three theme lengths, so a fade
    // that never comes fails the check below instead of hanging.
    for (int n = 0; n < 60 * 60 && !theme.isChangingPlayers; ++n) frame();
    EXPECT_TRUE(theme.isChangingPlayers);
    // The last record is the new theme only while no effect has been played since it started;
    // callers must keep to that.
    return NullAudio().played.back().time;
  }
  double now() { return engine.scheduler().Now(); }

  engine::Engine engine;
  SoundManager& manager;
  MainThemeProcessor& theme;
};

TEST_F(SoundTest, EveryEffectPlaysItsOwnClipOnceThroughTheGamesPort) {
  Start();
  const std::vector<std::pair<Sounds, const char*>> table = {
      {Sounds::Click, "Click"},         {Sounds::Boom, "Boom"},
      {Sounds::NewUnit, "NewUnit"},     {Sounds::Merge, "Merge"},
      {Sounds::Heal, "Heal"},           {Sounds::Upgrade, "Upgrade"},
      {Sounds::Move, "Move"},           {Sounds::Resources, "Resources"},
      {Sounds::Wave, "Wave"},           {Sounds::Recharge, "Recharge"},
      {Sounds::Downgrade, "Downgrade"}, {Sounds::Logo, "Logo"},
      {Sounds::LevelWin1, "LevelWin1"}, {Sounds::LevelWin2, "LevelWin2"},
      {Sounds::BattleResult, "BattleResult"}, {Sounds::LevelLose1, "LevelLose1"},
      {Sounds::LevelLose2, "LevelLose2"}, {Sounds::OilCaptured, "OilCaptured"},
      {Sounds::NewPerk, "NewPerk"},     {Sounds::CareerWin, "CareerWin"},
      {Sounds::GetAnomaly, "GetAnomaly"}, {Sounds::NewAnomaly, "NewAnomaly"},
  };
  ASSERT_EQ(GameSounds::player, &manager);
  for (const auto& [sound, name] : table) {
    // No frame runs after Start in this test, so music cannot add a record between the two counts.
    const std::size_t before = NullAudio().played.size();
    GameSounds::Play(sound);
    ASSERT_EQ(NullAudio().played.size(), before + 1) << name;
    EXPECT_EQ(NullAudio().played.back().path, std::string("sounds/") + name + ".wav");
    EXPECT_EQ(NullAudio().played.back().voice, 0u) << "effects are one-shots";
  }
  // Through the port, None is silently ignored, but asking the assets for its clip throws. The
  // total also shows that no effect played twice.
  GameSounds::Play(Sounds::None);
  EXPECT_EQ(EffectsPlayed(), table.size());
  EXPECT_THROW(manager.soundAssets->GetClip(Sounds::None), std::out_of_range);
}

// Two Booms in one frame must give two records: a repeat neither replaces nor swallows the first.
TEST_F(SoundTest, EffectsInTheSameFrameOverlap) {
  Start();
  manager.Play(Sounds::Boom);
  manager.Play(Sounds::Boom);
  manager.Play(Sounds::NewUnit);
  ASSERT_EQ(EffectsPlayed(), 3u);
  EXPECT_EQ(NullAudio().Count("sounds/Boom.wav"), 2);
}

TEST_F(SoundTest, ADelayedEffectPlaysLaterUnlessSoundIsSwitchedOffMeanwhile) {
  Start();
  const double start = now();
  manager.Play(Sounds::Logo, 0.2f);
  EXPECT_EQ(EffectsPlayed(), 0u);
  advance(0.2f);
  ASSERT_EQ(NullAudio().Count("sounds/Logo.wav"), 1);
  EXPECT_NEAR(NullAudio().played.back().time, start + 0.2, 1e-6);

  // Sound is on again well before the 0.2 s are over, so checking the setting only when the delay
  // ends would still play the clip. Switching off has to cancel the pending effect itself.
  manager.Play(Sounds::Logo, 0.2f);
  manager.SwitchSound(false);
  manager.SwitchSound(true);
  advance(1.0f);
  EXPECT_EQ(NullAudio().Count("sounds/Logo.wav"), 1);
}

// Headless play skips the frames in which nothing moves: the music needs
// none between its fades, yet the next fade starts when it would have.
TEST_F(SoundTest, BetweenFadesTheMusicNeedsNoFrames) {
  // Counts the frames the scheduler really ran, which can be far fewer than the seconds suggest
  // when idle frames are skipped.
  const auto framesIn = [&](float seconds) {
    const auto before = engine.scheduler().Frame();
    advance(seconds);
    return engine.scheduler().Frame() - before;
  };
  Start();
  frame();
  ASSERT_EQ(MusicPlayed().size(), 1u);
  const double started = now();
  // Stops half a second before the fade is due, so the whole stretch lies between fades.
  EXPECT_LE(framesIn(kThemeLength - theme.fadeTime - 0.5f), 2u);
  const double fadeStart = AdvanceToCrossFade();
  EXPECT_GT(fadeStart - started, kThemeLength - theme.fadeTime);
  // The fade starts on the first frame past the due time, so it may be late by one frame of 1/60
  // s, plus a little rounding.
  EXPECT_LT(fadeStart - started, kThemeLength - theme.fadeTime + 1.0 / 60 + 1e-6);
  EXPECT_GE(framesIn(theme.fadeTime / 2), 50u) << "the fade runs frame by frame";

  manager.SwitchSound(false);
  EXPECT_LE(framesIn(60.0f), 2u);
  manager.SwitchSound(true);
  frame();
  EXPECT_TRUE(theme.curPlayer->isPlaying());
}

TEST_F(SoundTest, NothingPlaysWithSoundOff) {
  Start(false);
  EXPECT_FALSE(manager.IsSound());
  // The loop ends at NewAnomaly, so a sound added after it in the enum is not covered until this
  // bound moves.
  for (int s = 0; s <= static_cast<int>(Sounds::NewAnomaly); ++s) GameSounds::Play(static_cast<Sounds>(s));
  manager.Play(Sounds::Click, 0.1f);
  advance(60.0f);
  EXPECT_TRUE(NullAudio().played.empty());
  // Even a direct call, past the manager, must respect the setting.
  theme.PlayMainTheme();
  EXPECT_TRUE(MusicPlayed().empty());
}

// The sound is on from the manager's start, but the player may have saved it
// off: the music waits for the saved setting.
TEST_F(SoundTest, MusicWaitsForTheSavedSetting) {
  advance(1.0f);
  manager.Initialize();
  EXPECT_TRUE(manager.IsSound());
  advance(5.0f);
  EXPECT_TRUE(MusicPlayed().empty());

  // Sound already reads as on here, yet this call is what releases the music. SetSound must
  // therefore not return early when the value is unchanged.
  manager.SetSound(true);
  frame();
  ASSERT_EQ(MusicPlayed().size(), 1u);
  EXPECT_TRUE(theme.curPlayer->isPlaying());
  EXPECT_FLOAT_EQ(theme.curPlayer->volume(), theme.maxVolume);
}

TEST_F(SoundTest, ThemesFollowInTheOrderDrawn) {
  // Draws are zero-based indexes into the theme list: 2 gives theme3, 0 gives theme1, and 1 twice
  // gives theme2 twice, so an immediate repeat is allowed.
  engine::Random::Script({2, 0, 1, 1});
  Start();
  // Each theme follows the last after its length less the fade, so three such spans reach the
  // fourth theme; the extra second absorbs frame rounding.
  advance(3 * (kThemeLength - theme.fadeTime) + 1.0f);
  EXPECT_EQ(MusicPlayed(),
            (std::vector<std::string>{"music/theme3.wav", "music/theme1.wav", "music/theme2.wav", "music/theme2.wav"}));
  EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
}

TEST_F(SoundTest, ANewThemeStartsWhenTheOldOneHasLessThanTheFadeLeft) {
  Start();
  frame();
  engine::AudioSource* first = theme.curPlayer;
  const double started = now();
  const double fadeStart = AdvanceToCrossFade();
  EXPECT_GT(fadeStart - started, kThemeLength - theme.fadeTime);
  EXPECT_LT(fadeStart - started, kThemeLength - theme.fadeTime + 1.0 / 60 + 1e-6);
  // The players swap roles as the fade starts: the old theme moves to secPlayer still at full
  // volume, and the new one becomes curPlayer at zero.
  EXPECT_EQ(theme.secPlayer, first);
  EXPECT_NE(theme.curPlayer, first);
  EXPECT_FLOAT_EQ(theme.curPlayer->volume(), 0.0f);
  EXPECT_FLOAT_EQ(theme.secPlayer->volume(), theme.maxVolume);
}

// Volumes cross linearly, measured by the new theme's playback time.
TEST_F(SoundTest, TheCrossFadeIsLinearOverTheNewThemesFirstSeconds) {
  Start();
  const double fadeStart = AdvanceToCrossFade();
  engine::AudioSource* in = theme.curPlayer;
  engine::AudioSource* out = theme.secPlayer;
  const float max = theme.maxVolume;
  for (float t : {0.5f, 1.25f, 2.0f, 2.9f}) {
    // Each step aims at an absolute time from the fade's start, so frame rounding does not add up
    // over the four samples. Halfway through the fade, both volumes would be half the maximum.
    advance(static_cast<float>(fadeStart + t - now()));
    EXPECT_NEAR(in->volume(), t / theme.fadeTime * max, 1e-4) << t;
    EXPECT_NEAR(out->volume(), max - t / theme.fadeTime * max, 1e-4) << t;
    EXPECT_TRUE(out->isPlaying()) << t;
  }
  advance(static_cast<float>(fadeStart + theme.fadeTime - now()));
  EXPECT_FALSE(theme.isChangingPlayers);
  EXPECT_FALSE(out->enabled());
  EXPECT_FALSE(out->isPlaying());
  EXPECT_FLOAT_EQ(in->volume(), max);
  EXPECT_EQ(theme.curPlayer, in);
}

TEST_F(SoundTest, SwitchingOffAndOnRestartsARandomThemeAtFullVolume) {
  // Index 0 gives theme1 at the start and index 2 gives theme3 after the switch, which shows that
  // a new theme is drawn rather than the old one resumed.
  engine::Random::Script({0, 2});
  Start();
  advance(5.0f);
  engine::AudioSource* source = theme.curPlayer;
  manager.SwitchSound(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->mute());
  // Longer than a whole theme, so a follow-up still pending from before the switch would show up
  // here.
  advance(30.0f);
  EXPECT_EQ(MusicPlayed().size(), 1u);

  manager.SwitchSound(true);
  EXPECT_FALSE(source->mute());
  frame();
  EXPECT_EQ(MusicPlayed(), (std::vector<std::string>{"music/theme1.wav", "music/theme3.wav"}));
  EXPECT_EQ(theme.curPlayer, source);
  EXPECT_FLOAT_EQ(source->volume(), theme.maxVolume);
  EXPECT_LT(source->time(), 0.1f) << "from the start, not where it stopped";
}

// Only the current source is switched: the old theme plays out at the volume
// it had reached, and the fade completes once sound is back.
TEST_F(SoundTest, SwitchingOffDuringACrossFadeLetsTheOldThemeFinish) {
  Start();
  const double fadeStart = AdvanceToCrossFade();
  engine::AudioSource* in = theme.curPlayer;
  engine::AudioSource* out = theme.secPlayer;
  // Stops 1.5 s into the fade, with both themes sounding.
  advance(static_cast<float>(fadeStart + 1.5 - now()));
  const float reached = out->volume();
  manager.SwitchSound(false);
  EXPECT_FALSE(in->isPlaying());
  advance(0.5f);
  EXPECT_TRUE(out->isPlaying());
  // The fade is measured by the new theme's playback, which is stopped, so the old volume holds
  // still and isChangingPlayers stays set.
  EXPECT_FLOAT_EQ(out->volume(), reached);
  EXPECT_TRUE(theme.isChangingPlayers);

  manager.SwitchSound(true);
  advance(theme.fadeTime + 0.1f);
  EXPECT_FALSE(theme.isChangingPlayers);
  EXPECT_FALSE(out->enabled());
  EXPECT_TRUE(in->isPlaying());
  EXPECT_FLOAT_EQ(in->volume(), theme.maxVolume);
}

TEST_F(SoundTest, AOneThemeListFollowsItselfWithACrossFade) {
  // Cut down before Start, so the first draw already sees the one-theme list.
  theme.mainThemes = {theme.mainThemes[1]};
  Start();
  AdvanceToCrossFade();
  EXPECT_TRUE(theme.curPlayer->isPlaying());
  EXPECT_TRUE(theme.secPlayer->isPlaying());
  EXPECT_EQ(MusicPlayed(), (std::vector<std::string>{"music/theme2.wav", "music/theme2.wav"}));
  // Different voices show that the same clip overlaps itself on two sources instead of being
  // restarted on one.
  EXPECT_NE(NullAudio().played[0].voice, NullAudio().played[1].voice);
}

TEST_F(SoundTest, AnEmptyThemeListLeavesTheMusicSilentWithoutAnError) {
  theme.mainThemes.clear();
  // The one scripted draw is a probe: it must still be there at the end, since drawing from an
  // empty list has no valid index.
  engine::Random::Script({0});
  Start();
  advance(10.0f);
  EXPECT_NO_THROW(theme.PlayMainTheme());
  EXPECT_TRUE(MusicPlayed().empty());
  EXPECT_EQ(engine::Random::ScriptedLeft(), 1u) << "no theme drawn";
  manager.Play(Sounds::Click);
  EXPECT_EQ(EffectsPlayed(), 1u);
}

TEST_F(SoundTest, TheManagerLeavesTheGamesPortWhenItGoes) {
  Start();
  ASSERT_EQ(GameSounds::player, &manager);
  engine.scene().Destroy(manager.gameObject());
  // A whole frame runs before the checks, so they also hold if destruction is only carried out
  // during a frame.
  engine.RunFrame(0.016f);
  EXPECT_EQ(GameSounds::player, nullptr);
  EXPECT_EQ(SoundManager::Instance(), nullptr);
}

// The real start-up order: the managers, then the save read and applied.
class SoundAtStartUp : public ::testing::TestWithParam<bool> {};

TEST_P(SoundAtStartUp, TheMusicFollowsTheSavedSettingFromTheFirstFrame) {
  const bool saved = GetParam();
  World world;
  // The setting is saved before the real manager is created. That manager starts with sound on, so
  // in the false case only Load can turn it off.
  world.sounds.isSound = saved;
  SaveManager::Instance()->Save();

  SoundManager& manager = AddSoundBlock(world.engine().scene());
  manager.Initialize();
  world.advance(2.0f);
  EXPECT_TRUE(MusicPlayed().empty()) << "no music while loading";

  SaveManager::Instance()->Load({});
  EXPECT_EQ(manager.IsSound(), saved);
  world.advance(2.0f);
  EXPECT_EQ(MusicPlayed().size(), saved ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(SavedOnOrOff, SoundAtStartUp, ::testing::Bool());

}  // namespace
