/*
 * Checks the desktop analytics log: one timed line for each event, appended to analytics.log in
 * the folder given to the object. The tests write through DesktopAnalytics and then look at the
 * file itself or, where nothing may be written, at the lines sent to the engine's log. The last
 * test swaps the process-wide log sink for its own and has to put the former one back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Analytics.h"
#include "engine/Log.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  // The newline is dropped from each line, and a file that cannot be opened gives an empty list,
  // which the size check then catches.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(DesktopAnalytics, AppendsOneTimedLinePerEventToTheLocalLog) {
  TempFolder folder;
  {
    // The inner scope ends this object before another opens the same folder, so the second event
    // shows that an existing log is extended and not replaced.
    engine::DesktopAnalytics analytics(folder.path());
    analytics.CustomEvent("CareerMissionWin: 3");
  }
  engine::DesktopAnalytics again(folder.path());
  // The newline inside the name is expected back as a space, so that one event stays one line.
  again.CustomEvent("TrainingMissionFail: Cities\nsecond line");

  const auto lines = Lines(folder.path() / "analytics.log");
  ASSERT_EQ(lines.size(), 2u);
  // 2024-05-01T12:00:00Z, then a tab and the name.
  EXPECT_EQ(lines[0].size(), 21 + std::string("CareerMissionWin: 3").size());
  EXPECT_EQ(lines[0][10], 'T');
  // The date and time take 19 characters, so position 19 is the Z, followed by the tab and the
  // name.
  EXPECT_EQ(lines[0].substr(19), "Z\tCareerMissionWin: 3");
  EXPECT_EQ(lines[1].substr(19), "Z\tTrainingMissionFail: Cities second line");
}

TEST(DesktopAnalytics, AnUnwritableLogDoesNotStopTheGame) {
  TempFolder folder;
  engine::DesktopAnalytics analytics(folder.path() / "missing");
  EXPECT_NO_THROW(analytics.CustomEvent("CareerMissionFail: 1"));
}

// Whatever stands at the log's name that is not a regular file: the event
// is not written, nothing waits, nothing behind a link changes, and the log
// says so once.
TEST(DesktopAnalytics, ALogThatIsNotARegularFileIsNotWrittenThrough) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    const char* kind;
    std::function<void(const fs::path& folder, const fs::path& log)> make;
  };
  const Case cases[] = {
      {"a link to another file", "a link",
       [](const fs::path& folder, const fs::path& log) {
         std::ofstream(folder / "elsewhere") << "not the game's\n";
         fs::create_symlink(folder / "elsewhere", log);
       }},
      {"a link to nowhere", "a link",
       [](const fs::path& folder, const fs::path& log) { fs::create_symlink(folder / "nowhere", log); }},
      // Opening a pipe to write waits for a reader that never comes.
      {"a pipe", "a pipe", [](const fs::path&, const fs::path& log) { ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0); }},
      {"a folder", "a folder", [](const fs::path&, const fs::path& log) { fs::create_directory(log); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    c.make(folder.path(), folder.path() / "analytics.log");
    std::vector<std::string> log;
    const engine::Log::Sink previous =
        engine::Log::SetSink([&log](std::string_view line) { log.emplace_back(line); });
    {
      engine::DesktopAnalytics analytics(folder.path());
      analytics.CustomEvent("CareerMissionWin: 3");
      analytics.CustomEvent("CareerMissionWin: 4");
    }
    // The sink holds a reference to the local list, so the previous one returns before any check
    // that could leave the function early.
    engine::Log::SetSink(previous);
    // Two events were sent, yet a single complaint is expected.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("analytics.log"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find(c.kind), std::string::npos) << log[0];
    if (fs::exists(folder.path() / "elsewhere")) {
      EXPECT_EQ(testfiles::Contents(folder.path() / "elsewhere"), "not the game's\n");
    }
    // Writing through the dangling link would have created its target.
    EXPECT_FALSE(fs::exists(folder.path() / "nowhere"));
  }
}

}  // namespace
