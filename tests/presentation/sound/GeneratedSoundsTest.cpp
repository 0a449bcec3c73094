// The sounds the build synthesises: every clip the game asks for is there,
// loud enough, clean, and as long as its moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Wav.h"
#include "presentation/sound/SoundSetup.h"
#include "tests/support/TempFolder.h"

namespace {

// Checks the sound files in the build's asset folder at three levels. ExpectClean reads a file and
// holds its length and the levels from Measure against fixed limits; another test loads the clips
// through the sound manager and compares their lengths with the files. The last one runs the
// generator again into a temporary folder and compares the bytes.
const std::filesystem::path kAssets = ORVANTA_BUILD_ASSETS_DIR;

// Values are in sample units, where full scale is 32768; peak is the largest distance from zero in
// either direction.
struct Level {
  int peak = 0;
  double rms = 0, mean = 0;
};

// Needs at least one sample, because both averages divide by the size.
Level Measure(const std::vector<std::int16_t>& s) {
  Level l;
  double squares = 0, sum = 0;
  for (std::int16_t x : s) {
    l.peak = std::max(l.peak, std::abs(static_cast<int>(x)));
    // Summed as double: two full-scale squares of 2^30 each would already overflow a 32-bit int.
    squares += static_cast<double>(x) * x;
    sum += x;
  }
  l.rms = std::sqrt(squares / static_cast<double>(s.size()));
  l.mean = sum / static_cast<double>(s.size());
  return l;
}

// Full scale is 32768; -1 dBFS is about 29200.
void ExpectClean(const std::string& path, float minSeconds, float maxSeconds) {
  SCOPED_TRACE(path);
  const auto wav = engine::ReadWav(kAssets / path);
  // A failed ASSERT leaves only this function, before wav is dereferenced, and the caller's loop
  // goes on to the next file.
  ASSERT_TRUE(wav) << "missing or not 16-bit PCM";
  EXPECT_TRUE(wav->info.sampleRate == 44100 || wav->info.sampleRate == 22050) << wav->info.sampleRate;
  EXPECT_GE(wav->info.seconds(), minSeconds);
  EXPECT_LE(wav->info.seconds(), maxSeconds);
  const Level l = Measure(wav->samples);
  EXPECT_LT(l.peak, 32767) << "clips";
  // 26000 is about -2 dBFS, which leaves some room below the target of 29200.
  EXPECT_GT(l.peak, 26000) << "normalised to about -1 dBFS";
  // -30 dBFS is 32768 * 10^(-1.5), about 1036.
  EXPECT_GT(l.rms, 1036) << "RMS over -30 dBFS";
  EXPECT_LT(std::abs(l.mean), 164) << "no DC offset";
  EXPECT_LT(std::abs(wav->samples.front()), 100) << "fades in";
  EXPECT_LT(std::abs(wav->samples.back()), 100) << "fades out";
}

TEST(GeneratedSounds, EveryEffectIsCleanAndFitsItsMoment) {
  // Longest allowed, in seconds: a click is over at once, a unit's move is a
  // quick slide, the jingles fit the sequences that play them.
  auto longest = [](Sounds s) {
    switch (s) {
      case Sounds::Click: return 0.1f;
      case Sounds::Move: return 0.5f;
      case Sounds::Resources:
      case Sounds::Recharge: return 1.0f;
      case Sounds::Logo:
      case Sounds::LevelWin1:
      case Sounds::LevelWin2:
      case Sounds::BattleResult:
      case Sounds::LevelLose1: return 4.0f;
      case Sounds::CareerWin: return 5.0f;
      default: return 2.5f;
    }
  };
  // Relies on the enum values running without gaps from Click to NewAnomaly; a sound added outside
  // that range is not covered.
  for (int i = static_cast<int>(Sounds::Click); i <= static_cast<int>(Sounds::NewAnomaly); ++i) {
    const auto s = static_cast<Sounds>(i);
    ExpectClean(SoundAssets::ClipPath(s), s == Sounds::Click ? 0.02f : 0.2f, longest(s));
  }
}

TEST(GeneratedSounds, ThemesAreCleanAndHalfAMinuteOrMore) {
  for (const char* theme : kMainThemePaths) ExpectClean(theme, 30.0f, 90.0f);
}

TEST(GeneratedSounds, TheGameLoadsEveryClipItAsksFor) {
  engine::Engine engine;
  // The roots are shared by the whole process, so they are set just for this call and emptied
  // again; the clip files must be found inside it.
  engine::Resources::SetRoots({kAssets});
  SoundManager& manager = AddSoundManager(engine.scene().CreateObject("Managers"));
  engine::Resources::SetRoots({});
  manager.Initialize();
  for (int i = static_cast<int>(Sounds::Click); i <= static_cast<int>(Sounds::NewAnomaly); ++i) {
    const auto s = static_cast<Sounds>(i);
    const auto info = engine::ReadWavInfo(kAssets / SoundAssets::ClipPath(s));
    ASSERT_TRUE(info) << SoundAssets::ClipPath(s);
    EXPECT_FLOAT_EQ(manager.soundAssets->GetClip(s).length, info->seconds()) << SoundAssets::ClipPath(s);
  }
  for (const engine::AudioClip& theme : manager.mainTheme->mainThemes) EXPECT_GE(theme.length, 30.0f) << theme.path;
}

// Binary mode keeps the bytes as they are; a file that cannot be opened gives an empty string.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(GeneratedSounds, TheGeneratorWritesTheSameBytesEveryTime) {
  TempFolder again;
  // Both paths are quoted, since either may contain spaces.
  const std::string command = std::string("\"") + ORVANTA_SOUNDGEN + "\" \"" + again.path().string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<std::string> files = {kMainThemePaths.begin(), kMainThemePaths.end()};
  for (int i = static_cast<int>(Sounds::Click); i <= static_cast<int>(Sounds::NewAnomaly); ++i) {
    files.push_back(SoundAssets::ClipPath(static_cast<Sounds>(i)));
  }
  // A plain true or false keeps a mismatch from printing whole binary files; the name is enough.
  for (const std::string& f : files) EXPECT_TRUE(Bytes(again.path() / f) == Bytes(kAssets / f)) << f;
}

}  // namespace
