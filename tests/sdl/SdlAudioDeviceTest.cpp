/*
 * Runs the SDL audio device against SDL's own "dummy" and "disk" drivers, so no sound card is
 * needed. The driver is picked through an environment variable, which therefore has to be set
 * before a device is made. Most tests share a folder holding a short sound of constant level and a
 * broken one, with the engine's resource roots pointing at it. Playback advances on another
 * thread, so the tests poll the device until a state is reached and then check times, log lines or
 * the samples written out. The last test leaves that folder aside and loads the sounds made by the
 * build.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Wav.h"
#include "presentation/sound/SoundSetup.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace {

// Half of it is 4000 and twice it 16000. Both fit a 16-bit sample without clipping, so each level
// in the mix can be told from the others.
constexpr std::int16_t kLevel = 8000;
constexpr int kRate = 44100;

// The mixer runs on its own thread: wait for it, never for a set time.
bool WaitFor(const std::function<bool()>& done) {
  // The limit only ends a wait that would go on for ever; a passing test leaves as soon as the
  // condition holds. The condition is asked at least once and perhaps many times, so a lambda
  // passed in may gather values as it goes.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A block of constant level: mixed levels show volume and overlap exactly.
class SdlAudioTest : public ::testing::Test {
 protected:
  SdlAudioTest() {
    std::filesystem::create_directories(folder.path() / "sounds");
    // 44100 / 5 = 8820 samples, which is 0.2 s. The folder has to exist before the file is
    // written.
    engine::WriteWav(folder.path() / "sounds" / "Block.wav", std::vector<std::int16_t>(kRate / 5, kLevel), kRate);
    std::ofstream(folder.path() / "sounds" / "Broken.wav") << "not a sound";
    engine::Resources::SetRoots({folder.path()});
  }
  // The roots are global. This body runs before the folder member is destroyed, so they never
  // point at a deleted folder.
  ~SdlAudioTest() override { engine::Resources::SetRoots({}); }

  TempFolder folder;
};

TEST_F(SdlAudioTest, LoadsClipsWithTheirLengthAndNamesTheOnesItCannot) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  engine::SdlAudioDevice device;
  EXPECT_EQ(device.driver(), "dummy");
  const engine::AudioClip clip = device.Load("sounds/Block.wav");
  EXPECT_EQ(clip.path, "sounds/Block.wav");
  EXPECT_NEAR(clip.length, 0.2f, 1e-4);
  // A file that is not there and one that cannot be decoded end alike: a runtime_error whose text
  // holds the path asked for.
  for (const char* bad : {"sounds/Missing.wav", "sounds/Broken.wav"}) {
    try {
      device.Load(bad);
      ADD_FAILURE() << bad << " loaded";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
    }
  }
}

TEST_F(SdlAudioTest, AVoicePlaysItsClipToTheEndOrUntilStopped) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  engine::SdlAudioDevice device;
  const engine::AudioClip clip = device.Load("sounds/Block.wav");
  const engine::VoiceId voice = device.OpenVoice();
  device.Play(voice, clip, 1.0f, false);
  EXPECT_TRUE(device.IsPlaying(voice));
  float last = 0;
  bool monotonic = true;
  ASSERT_TRUE(WaitFor([&] {
    const float t = device.Time(voice);
    // The time may not run backwards, except to 0: the clip can end between two polls, and an
    // ended voice reports 0. That is why the highest value is kept apart in last.
    monotonic = monotonic && (t >= last || t == 0) && t <= clip.length;
    last = std::max(last, t);
    return !device.IsPlaying(voice);
  }));
  EXPECT_TRUE(monotonic);
  EXPECT_GT(last, 0.0f);
  EXPECT_EQ(device.Time(voice), 0.0f);

  device.Play(voice, clip, 1.0f, true);
  // This time Stop() ends the voice, so the test first waits until the time has moved, which shows
  // that it was really playing.
  ASSERT_TRUE(WaitFor([&] { return device.Time(voice) > 0; }));
  device.Stop(voice);
  EXPECT_FALSE(device.IsPlaying(voice));
  device.CloseVoice(voice);
}

// A theme is read when it plays, and read again when it plays after nothing
// played it for a while; another clip playing meanwhile leaves it playing.
TEST_F(SdlAudioTest, ALongClipPlaysWheneverItIsPlayedAgain) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  // 15 s of a constant level: more than a megabyte on disk.
  engine::WriteWav(folder.path() / "sounds" / "Theme.wav", std::vector<std::int16_t>(15 * kRate, kLevel), kRate);
  engine::SdlAudioDevice device;
  const engine::AudioClip theme = device.Load("sounds/Theme.wav");
  EXPECT_NEAR(theme.length, 15.0f, 1e-3);
  const engine::AudioClip block = device.Load("sounds/Block.wav");
  const engine::VoiceId music = device.OpenVoice(), effects = device.OpenVoice();
  // The second round plays the clip after a Stop() without loading it again. In each round the
  // short clip starts and stops on its own voice, and the long one must not notice.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    device.Play(music, theme, 1.0f, false);
    device.Play(effects, block, 1.0f, false);
    device.Stop(effects);
    EXPECT_TRUE(device.IsPlaying(music));
    ASSERT_TRUE(WaitFor([&] { return device.Time(music) > 0.05f; }));
    device.Stop(music);
    EXPECT_FALSE(device.IsPlaying(music));
  }
  std::filesystem::remove(folder.path() / "sounds" / "Theme.wav");
  EXPECT_THROW(device.Play(music, theme, 1.0f, false), std::runtime_error) << "it is read again, from its file";
}

TEST_F(SdlAudioTest, WithoutASoundDeviceItRunsSilentOnTheDummyDriverAndSaysSoOnce) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  std::vector<std::string> lines;
  // The sink is in place before the device opens and is put back after the inner block has
  // destroyed it, so a line logged at either end would be counted. It holds a reference to lines
  // and must not outlive it.
  auto previous = engine::Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  {
    auto device = engine::OpenSdlAudio();
    EXPECT_EQ(dynamic_cast<engine::SdlAudioDevice&>(*device).driver(), "dummy");
    device->PlayOneShot(device->Load("sounds/Block.wav"), 1.0f);
  }
  engine::Log::SetSink(previous);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("silent"), std::string::npos) << lines[0];
}

// The disk driver writes the mix to a file: a voice at half volume, then two
// one-shots at once.
TEST_F(SdlAudioTest, TheMixHoldsVoicesAtTheirVolumeAndOneShotsOverlapping) {
  const std::filesystem::path out = folder.path() / "mix.raw";
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", out.string());
  {
    engine::SdlAudioDevice device;
    ASSERT_EQ(device.driver(), "disk");
    const engine::AudioClip clip = device.Load("sounds/Block.wav");
    const engine::VoiceId voice = device.OpenVoice();
    device.Play(voice, clip, 0.5f, false);
    ASSERT_TRUE(WaitFor([&] { return !device.IsPlaying(voice); }));
    device.PlayOneShot(clip, 1.0f);
    // The two calls may fall on either side of a mixing buffer's edge. The second sound then
    // starts later, and single-level samples appear before and after the overlap.
    device.PlayOneShot(clip, 1.0f);
    // The one-shots are given no voice that could be asked. This clip is as long as theirs and
    // starts after them, so it does not end before they do.
    device.Play(voice, clip, 0.0f, false);  // silent, but marks when the one-shots end
    ASSERT_TRUE(WaitFor([&] { return !device.IsPlaying(voice); }));
  }
  std::ifstream in(out, std::ios::binary);
  std::vector<std::int16_t> mix;
  for (std::int16_t s; in.read(reinterpret_cast<char*>(&s), 2);) mix.push_back(s);
  ASSERT_FALSE(mix.empty());
  int half = 0, doubled = 0, other = 0;
  for (std::int16_t s : mix) {
    // Expected are 0 for silence, 4000 for the voice at half volume, 8000 for a one-shot alone and
    // 16000 for both together. Anything else counts as other and fails the test.
    if (s == kLevel / 2) ++half;
    else if (s == kLevel * 2) ++doubled;
    else if (s != 0 && s != kLevel) ++other;
  }
  // Mono, as the clips are: one sample a frame. The level can step at a
  // mixing buffer's edge.
  EXPECT_NEAR(half, kRate / 5, 1024);
  // Full overlap would give 8820 doubled samples. Half of that, 4410, is enough, which leaves room
  // for the late start of the second one-shot.
  EXPECT_GT(doubled, kRate / 10);
  EXPECT_EQ(other, 0);
}

// What the build synthesised, read by SDL_mixer as the game reads it.
TEST(SdlAudioAssets, EveryClipTheGameAsksForLoadsWithItsLength) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  const std::filesystem::path assets = ORVANTA_BUILD_ASSETS_DIR;
  // Set before the sound manager is added and cleared before it is initialised. The comparison
  // below uses full paths under assets and needs no roots.
  engine::Resources::SetRoots({assets});
  engine::Engine engine(std::make_unique<engine::FakeDevice>(), engine::OpenSdlAudio());
  SoundManager& manager = AddSoundManager(engine.scene().CreateObject("Managers"));
  engine::Resources::SetRoots({});
  manager.Initialize();
  std::vector<engine::AudioClip> clips = manager.mainTheme->mainThemes;
  for (const auto& [sound, clip] : manager.soundAssets->sounds) clips.push_back(clip);
  // The themes plus 22 sounds: adding or removing a sound means changing this number. It keeps the
  // loop from passing on a list that has come up short.
  ASSERT_EQ(clips.size(), kMainThemePaths.size() + 22);
  for (const engine::AudioClip& clip : clips) {
    const auto info = engine::ReadWavInfo(assets / clip.path);
    ASSERT_TRUE(info) << clip.path;
    // Two independent readings are compared: the length the device reported and the one worked out
    // from the file's own WAV header.
    EXPECT_NEAR(clip.length, info->seconds(), 1e-3) << clip.path;
  }
  manager.Play(Sounds::Boom);
}

}  // namespace
