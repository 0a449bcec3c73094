#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/SafeFileWriter.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SafeFileWriterTest : public ::testing::Test {
 protected:
  bool Write(std::string_view content) { return engine::SafeFileWriter::Write(file, content, error); }
  bool OnlyTheFileIsLeft() const {
    return std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()) == 1;
  }

  TempFolder folder;
  fs::path file = folder.path() / "save.xml";
  std::string error;
};

TEST_F(SafeFileWriterTest, CreatesAndReplacesTheWholeFile) {
  ASSERT_TRUE(Write("a long first text\n")) << error;
  EXPECT_EQ(Contents(file), "a long first text\n");
  ASSERT_TRUE(Write("short\n")) << error;
  EXPECT_EQ(Contents(file), "short\n");
  EXPECT_TRUE(OnlyTheFileIsLeft());
  EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(SafeFileWriterTest, AFailureToCreateTheTemporaryFileKeepsTheOldFile) {
  ASSERT_TRUE(Write("old\n"));
  // Something in the way of the temporary name.
  fs::create_directories(folder.path() / "save.xml.tmp" / "inside");
  EXPECT_FALSE(Write("new\n"));
  EXPECT_NE(error.find("save.xml.tmp"), std::string::npos) << error;
  EXPECT_EQ(Contents(file), "old\n");
}

TEST_F(SafeFileWriterTest, AWriteThatRunsOutOfSpaceKeepsTheOldFileAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(Write("the old file, whole\n"));
  // A file size limit makes the write fail part-way, as a full disk would.
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  small.rlim_cur = 8;
  auto* previous = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = Write(std::string(4096, 'n'));
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, previous);

  EXPECT_FALSE(written);
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_EQ(Contents(file), "the old file, whole\n");
  EXPECT_TRUE(OnlyTheFileIsLeft());
}

TEST_F(SafeFileWriterTest, AFolderThatCannotBeWrittenKeepsTheOldFile) {
  ASSERT_TRUE(Write("old\n"));
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  EXPECT_FALSE(Write("new\n"));
  EXPECT_EQ(Contents(file), "old\n");
}

TEST_F(SafeFileWriterTest, AMissingFolderIsAFailure) {
  EXPECT_FALSE(engine::SafeFileWriter::Write(folder.path() / "gone" / "save.xml", "x", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
