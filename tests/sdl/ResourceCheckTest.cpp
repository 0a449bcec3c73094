// Start-up's check of every picture and sound the game may ask for, on a
// copy of the game's folders with one file taken away or spoilt.
#include "engine/sdl/ResourceCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "presentation/assets/GameArt.h"
#include "presentation/sound/SoundSetup.h"
#include "tests/sdl/support/Screenshots.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

enum class Spoil { Nothing, Remove, Garble, CutShort };

struct Case {
  const char* what;
  std::string file;  // relative to the folders; in what is said when the check fails
  Spoil how;
};

// rfind with position 0 can match only at the start, which makes it a prefix test. The result is
// empty when no path lies in the folder.
std::string FirstUnder(const std::string& folder) {
  for (const std::string& p : GameArt::AllResourcePaths()) {
    if (p.rfind(folder, 0) == 0) return p;
  }
  return {};
}

TEST(ResourceCheck, FindsTheOneFileMissingOrSpoiltAndNamesIt) {
  const Case cases[] = {
      {"every file whole", "", Spoil::Nothing},
      {"a unit's picture deleted", "UnitAnims/Humans/1/Human1.svg", Spoil::Remove},
      {"an effect's picture spoilt", FirstUnder("effects/"), Spoil::Garble},
      {"a sound deleted", "sounds/Boom.wav", Spoil::Remove},
      {"a sound that is no sound", "sounds/Click.wav", Spoil::Garble},
      {"a theme cut short", "music/theme2.wav", Spoil::CutShort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, so that one spoilt file does not carry over into the next.
    TempFolder copy;
    const fs::path pictures = copy.path() / "pictures", built = copy.path() / "built";
    fs::copy(ORVANTA_SOURCE_ASSETS_DIR, pictures, fs::copy_options::recursive);
    fs::copy(ORVANTA_BUILD_ASSETS_DIR, built, fs::copy_options::recursive);
    // The file is looked for among the pictures first and otherwise taken to be a built one, so a
    // case need not say which folder holds it.
    const fs::path spoilt = (fs::exists(pictures / c.file) ? pictures : built) / c.file;
    switch (c.how) {
      case Spoil::Nothing: break;
      case Spoil::Remove: ASSERT_TRUE(fs::remove(spoilt)); break;
      // The stream is a temporary and closes at the end of the statement, so the text is on disk
      // before the check starts.
      case Spoil::Garble: std::ofstream(spoilt, std::ios::trunc) << "this is not what it says"; break;
      // The start of the file stays intact, and only the sound data falls short of the length its
      // header gives.
      case Spoil::CutShort: fs::resize_file(spoilt, fs::file_size(spoilt) / 2); break;
    }
    // Declared after the copy, so the roots are put back before the folder is deleted.
    shots::ScopedRoots roots({pictures, built});
    const engine::sdl::ResourceCheck check(GameArt::AllResourcePaths(), AllSoundPaths());
    const std::optional<std::string> fault = check.Wait();
    EXPECT_TRUE(check.Done());
    // Once Wait() has returned, the check counts as done and Fault() repeats the same answer.
    EXPECT_EQ(check.Fault(), fault);
    if (c.how == Spoil::Nothing) {
      EXPECT_EQ(fault, std::nullopt);
      continue;
    }
    ASSERT_TRUE(fault.has_value());
    EXPECT_NE(fault->find(c.file), std::string::npos) << *fault;
    EXPECT_EQ(fault->find('\n'), std::string::npos) << "one line: " << *fault;
  }
}

}  // namespace
