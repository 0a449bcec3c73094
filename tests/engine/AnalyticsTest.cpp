/*
 * Checks that desktop analytics events end up as timestamped lines in analytics.log, and that a
 * failed write does not reach the caller.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Analytics.h"
#include "tests/support/TempFolder.h"

namespace {

std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(DesktopAnalytics, AppendsOneTimedLinePerEventToTheLocalLog) {
  TempFolder folder;
  {
    engine::DesktopAnalytics analytics(folder.path());
    analytics.CustomEvent("CareerMissionWin: 3");
  }
  // A second instance on the same folder must append; truncating would lose the first line.
  engine::DesktopAnalytics again(folder.path());
  again.CustomEvent("TrainingMissionFail: Cities\nsecond line");

  const auto lines = Lines(folder.path() / "analytics.log");
  ASSERT_EQ(lines.size(), 2u);
  // 2024-05-01T12:00:00Z, then a tab and the name.
  EXPECT_EQ(lines[0].size(), 21 + std::string("CareerMissionWin: 3").size());
  EXPECT_EQ(lines[0][10], 'T');
  // The first 19 characters are the changing date and time, so the comparison starts at the Z.
  EXPECT_EQ(lines[0].substr(19), "Z\tCareerMissionWin: 3");
  EXPECT_EQ(lines[1].substr(19), "Z\tTrainingMissionFail: Cities second line");
}

TEST(DesktopAnalytics, AnUnwritableLogDoesNotStopTheGame) {
  TempFolder folder;
  // This subfolder is not created, so the log cannot be opened there.
  engine::DesktopAnalytics analytics(folder.path() / "missing");
  EXPECT_NO_THROW(analytics.CustomEvent("CareerMissionFail: 1"));
}

}  // namespace
