/*
 * Tests sound playback without real output, and the WAV reader and writer beneath it. The fixture
 * runs an engine on the null audio device, which logs what was started and measures time on the
 * engine's simulated clock, so advancing the engine is what makes a clip progress or end. Sources
 * are driven through their public calls and checked either on themselves or through the device's
 * log and voice ids. The WAV tests at the end work on files in a temporary folder.
 */
#include "engine/Audio.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Wav.h"
#include "tests/support/TempFolder.h"

namespace {

class AudioTest : public ::testing::Test {
 protected:
  // The sounds folder has to exist before a test writes into it, since opening an output file does
  // not create directories.
  AudioTest() {
    std::filesystem::create_directories(assets.path() / "sounds");
    engine::Resources::SetRoots({assets.path()});
  }
  // The resource roots are shared by the whole process, so they are cleared here, before the
  // temporary folder goes away and the next test starts.
  ~AudioTest() override { engine::Resources::SetRoots({}); }

  // Casting to a reference throws std::bad_cast if the engine runs on another device, which fails
  // the test instead of passing on a null pointer.
  engine::NullAudioDevice& device() { return dynamic_cast<engine::NullAudioDevice&>(engine.audio()); }
  // Registers the length first, because Load copies it into the returned clip's length.
  engine::AudioClip Clip(const std::string& path, float length) {
    device().SetLength(path, length);
    return device().Load(path);
  }
  engine::AudioSource& Source(engine::GameObject* parent = nullptr) {
    return engine.scene().CreateObject("Source", parent).AddComponent<engine::AudioSource>();
  }

  TempFolder assets;
  engine::Engine engine;
};

TEST_F(AudioTest, ClipLengthComesFromTheFileThenTheTestThenTheDefault) {
  // 11025 mono samples at 22050 per second last 0.5 s, which must beat the 9 s registered for the
  // same path.
  engine::WriteWav(assets.path() / "sounds" / "Half.wav", std::vector<std::int16_t>(11025), 22050);
  device().SetLength("sounds/Half.wav", 9);  // the file's header wins
  device().SetLength("sounds/Set.wav", 2.5f);
  device().defaultLength = 0.75f;
  struct Case {
    const char* path;
    float length;
  };
  for (const Case& c : {Case{"sounds/Half.wav", 0.5f}, Case{"sounds/Set.wav", 2.5f}, Case{"sounds/None.wav", 0.75f}}) {
    const engine::AudioClip clip = device().Load(c.path);
    EXPECT_EQ(clip.path, c.path);
    EXPECT_FLOAT_EQ(clip.length, c.length) << c.path;
  }
}

TEST_F(AudioTest, AClipThatIsNoWavStopsTheLoadNamingIt) {
  // The temporary stream closes at the end of this statement, so the text is on disk before Load
  // reads it.
  std::ofstream(assets.path() / "sounds" / "Broken.wav") << "not a sound";
  try {
    device().Load("sounds/Broken.wav");
    FAIL() << "a broken clip loaded";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("sounds/Broken.wav"), std::string::npos) << e.what();
  }
}

TEST_F(AudioTest, ASourcePlaysItsClipOnTheSimulatedClockUntilItEnds) {
  auto& source = Source();
  source.clip = Clip("music/a.wav", 2.0f);
  source.SetVolume(0.5f);
  engine.Advance(1.0f);
  source.Play();
  ASSERT_EQ(device().played.size(), 1u);
  EXPECT_EQ(device().played[0].path, "music/a.wav");
  EXPECT_FLOAT_EQ(device().played[0].volume, 0.5f);
  // The log holds the clock time of the start, 1.0 after the advance above, not a position within
  // the clip.
  EXPECT_DOUBLE_EQ(device().played[0].time, 1.0);
  EXPECT_FLOAT_EQ(source.clipLength(), 2.0f);

  engine.Advance(1.5f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 1.5f);
  // Brings the total to exactly the clip's 2 s. The end counts as finished, and the position
  // returns to 0.
  engine.Advance(0.5f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

TEST_F(AudioTest, PlayRestartsTheClipAndALoopWrapsAround) {
  auto& source = Source();
  source.clip = Clip("music/a.wav", 2.0f);
  source.Play();
  engine.Advance(1.5f);
  source.Play();
  EXPECT_FLOAT_EQ(source.time(), 0.0f);

  source.loop = true;
  source.Play();
  // Two full rounds of 2 s and one second more, so the position is 1.
  engine.Advance(5.0f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 1.0f);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, VolumeAndMuteReachTheVoiceWhilePlaying) {
  auto& source = Source();
  source.clip = Clip("music/a.wav", 10.0f);
  source.Play();
  const engine::VoiceId voice = device().played.back().voice;
  source.SetVolume(0.25f);
  EXPECT_FLOAT_EQ(device().Volume(voice), 0.25f);
  source.SetMute(true);
  EXPECT_FLOAT_EQ(device().Volume(voice), 0.0f);
  // Mute silences the voice but leaves the source's own volume alone, which is how unmuting can
  // bring 0.25 back.
  EXPECT_FLOAT_EQ(source.volume(), 0.25f);
  source.SetMute(false);
  EXPECT_FLOAT_EQ(device().Volume(voice), 0.25f);
  // Volume is clamped to the range 0 to 1.
  source.SetVolume(3.0f);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
  source.SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(source.volume(), 0.0f);
}

TEST_F(AudioTest, OneShotsOverlapAndOutliveStop) {
  auto& source = Source();
  source.SetVolume(0.8f);
  const engine::AudioClip click = Clip("sounds/Click.wav", 0.1f);
  source.PlayOneShot(click);
  source.PlayOneShot(click, 0.5f);
  source.PlayOneShot(Clip("sounds/Boom.wav", 1.0f));
  source.Stop();
  ASSERT_EQ(device().played.size(), 3u);
  EXPECT_EQ(device().Count("sounds/Click.wav"), 2);
  // A one-shot's scale multiplies the source volume: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(device().played[1].volume, 0.4f);
  for (const auto& p : device().played) {
    // One-shots are logged with voice 0, so there is no id through which they could be stopped or
    // changed later.
    EXPECT_EQ(p.voice, 0u);
    EXPECT_DOUBLE_EQ(p.time, 0.0);
  }
}

// A source that is not live plays nothing, and going dark stops it.
TEST_F(AudioTest, DisabledOrInactiveSourcesAreSilent) {
  auto& holder = engine.scene().CreateObject("Holder");
  auto& source = Source(&holder);
  source.clip = Clip("music/a.wav", 10.0f);
  const engine::AudioClip click = Clip("sounds/Click.wav", 0.1f);

  // Covers both ways of not being live: the component disabled on its own, then the parent object
  // inactive while the component is enabled.
  source.SetEnabled(false);
  source.Play();
  source.PlayOneShot(click);
  source.SetEnabled(true);
  holder.SetActive(false);
  source.Play();
  source.PlayOneShot(click);
  EXPECT_TRUE(device().played.empty());

  holder.SetActive(true);
  source.Play();
  holder.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  holder.SetActive(true);
  source.Play();
  source.SetEnabled(false);
  EXPECT_FALSE(source.isPlaying());

  source.SetEnabled(true);
  source.SetMute(true);
  // A muted source does not start a one-shot at all, rather than starting it at volume 0.
  source.PlayOneShot(click);
  EXPECT_EQ(device().Count("sounds/Click.wav"), 0);
}

TEST_F(AudioTest, ADestroyedSourceFallsSilent) {
  auto& source = Source();
  source.clip = Clip("music/a.wav", 10.0f);
  source.Play();
  // The voice id is saved first so that the check below does not touch the source after it is
  // destroyed. The frame in between lets the destruction take effect.
  const engine::VoiceId voice = device().played.back().voice;
  engine.scene().Destroy(source.gameObject());
  engine.RunFrame(0.016f);
  EXPECT_FALSE(device().IsPlaying(voice));
}

TEST(EngineAudio, TheEngineUsesTheDeviceItIsGivenAndTheCurrentEngineIsReached) {
  // Declared before the engines so that it outlives the device built on it.
  engine::Scheduler clock;
  auto given = std::make_unique<engine::NullAudioDevice>(clock);
  // Taken before the pointer is moved into the engine, to compare addresses afterwards.
  engine::IAudioDevice* raw = given.get();
  engine::Engine outer;
  EXPECT_NE(dynamic_cast<engine::NullAudioDevice*>(&engine::audio()), nullptr);
  {
    engine::Engine inner(std::make_unique<engine::FakeDevice>(), std::move(given));
    EXPECT_EQ(&engine::audio(), raw);
  }
  // With the inner engine gone, the global access falls back to the outer one.
  EXPECT_EQ(&engine::audio(), &outer.audio());
}

TEST(Wav, WhatIsWrittenReadsBack) {
  TempFolder folder;
  // Includes both ends of the 16-bit range. Six samples in two channels make three frames.
  const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
  ASSERT_TRUE(engine::WriteWav(folder.path() / "s.wav", samples, 44100, 2));
  const auto wav = engine::ReadWav(folder.path() / "s.wav");
  ASSERT_TRUE(wav);
  EXPECT_EQ(wav->samples, samples);
  EXPECT_EQ(wav->info.sampleRate, 44100);
  EXPECT_EQ(wav->info.channels, 2);
  EXPECT_EQ(wav->info.frames, 3u);
  EXPECT_FALSE(engine::ReadWavInfo(folder.path() / "missing.wav"));
}

// Files from other tools carry extra chunks before the samples.
TEST(Wav, SkipsChunksItDoesNotKnowAndRefusesWhatIsNotPcm) {
  TempFolder folder;
  auto file = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
    return folder.path() / name;
  };
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes inside the text. Without it, the conversion to std::string
  // would stop at the first one.
  const std::string fmt = "fmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0"s;
  const std::string data = "data\x04\0\0\0\x01\0\x02\0"s;
  const std::string list = "LIST\x03\0\0\0abc\0"s;  // odd size, padded
  // The unknown chunk stands before the samples, so the reader must step over it, padding byte
  // included, to find the data.
  const auto info = engine::ReadWavInfo(file("list.wav", "RIFF\0\0\0\0WAVE"s + fmt + list + data));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->frames, 2u);
  EXPECT_EQ(info->sampleRate, 44100);

  // Changes a copy, because the next case needs the accepted header again. Index 8 is the first
  // byte after the chunk's four-letter id and four-byte size.
  std::string floatFmt = fmt;
  floatFmt[8] = 3;
  EXPECT_FALSE(engine::ReadWavInfo(file("float.wav", "RIFF\0\0\0\0WAVE"s + floatFmt + data)));
  EXPECT_FALSE(engine::ReadWavInfo(file("nodata.wav", "RIFF\0\0\0\0WAVE"s + fmt)));
  EXPECT_FALSE(engine::ReadWavInfo(file("text.wav", "hello")));
}

}  // namespace
