/*
 * Checks the lookup of resource files across an ordered list of root folders, including the
 * refusal of paths that are no file inside them.
 */
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(first.path() / "ui");
    std::filesystem::create_directories(second.path() / "ui");
    std::ofstream(second.path() / "ui" / "panel.svg") << "<svg/>";
    std::ofstream(first.path() / "ui" / "both.svg") << "<svg/>";
    std::ofstream(second.path() / "ui" / "both.svg") << "<svg/>";
    // Order decides: both.svg exists in both roots and the first one wins, while panel.svg is
    // found by going on to the second.
    engine::Resources::SetRoots({first.path(), second.path()});
  }
  // The roots are static, so they are emptied before the temporary folders disappear.
  void TearDown() override { engine::Resources::SetRoots({}); }
  TempFolder first, second;
};

TEST_F(ResourcesTest, FindsTheFirstRootHoldingTheFile) {
  EXPECT_EQ(engine::Resources::Find("ui/panel.svg"), second.path() / "ui" / "panel.svg");
  EXPECT_EQ(engine::Resources::Find("ui/both.svg"), first.path() / "ui" / "both.svg");
}

TEST_F(ResourcesTest, RefusesWhatLeavesTheRoots) {
  // "ui" exists in both roots but is a folder, so existence alone is not enough.
  for (const char* p : {"", "ui", "ui/missing.svg", "/etc/passwd", "../ui/panel.svg", "ui/../../x"}) {
    EXPECT_FALSE(engine::Resources::Find(p)) << p;
  }
  EXPECT_THROW(engine::Resources::Require("ui/missing.svg"), std::runtime_error);
}

}  // namespace
