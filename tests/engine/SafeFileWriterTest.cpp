/*
 * Saves go through SafeFileWriter into a temporary folder, and the results on disk are compared
 * with the promise that a save either replaces the whole file or leaves the old one intact. One
 * group of tests makes a save fail and then looks at the old content and the error text. The
 * parameterised group puts an entry at the temporary name save.xml.tmp and expects the next save
 * to get past it. Both follow the same order: a first good save, then the obstacle, then the save
 * under test.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/Log.h"
#include "engine/SafeFileWriter.h"
#include "tests/support/LockedFolder.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A file that is missing or cannot be opened reads as an empty string, so comparing with non-empty
// text also proves that the file exists.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SafeFileWriterTest : public ::testing::Test {
 protected:
  bool Write(std::string_view content) { return engine::SafeFileWriter::Write(file, content, error); }
  // Counts entries of any kind and does not look at names, so it belongs next to a check of the
  // file's content.
  bool OnlyTheFileIsLeft() const {
    return std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()) == 1;
  }

  // Must stay above file, whose initialiser calls folder.path().
  TempFolder folder;
  fs::path file = folder.path() / "save.xml";
  std::string error;
};

TEST_F(SafeFileWriterTest, CreatesAndReplacesTheWholeFile) {
  // The first text is longer than the second, 18 bytes against 6, so writing over the old file
  // without shortening it would leave a visible tail.
  ASSERT_TRUE(Write("a long first text\n")) << error;
  EXPECT_EQ(Contents(file), "a long first text\n");
  ASSERT_TRUE(Write("short\n")) << error;
  EXPECT_EQ(Contents(file), "short\n");
  EXPECT_TRUE(OnlyTheFileIsLeft());
  EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(SafeFileWriterTest, AFailureToCreateTheTemporaryFileKeepsTheOldFile) {
  ASSERT_TRUE(Write("old\n"));
  // Something in the way of the temporary name that cannot be cleared.
  fs::create_directories(folder.path() / "save.xml.tmp" / "inside");
  // Where the lock has no effect the save could succeed, so the test is skipped there rather than
  // failed. As a local, the lock is destroyed before the fixture's folder.
  LockedFolder lock(folder.path());
  if (!lock.locked()) GTEST_SKIP() << "the folder cannot be locked here";
  EXPECT_FALSE(Write("new\n"));
  EXPECT_NE(error.find("save.xml.tmp"), std::string::npos) << error;
  EXPECT_EQ(Contents(file), "old\n");
  EXPECT_TRUE(fs::is_directory(folder.path() / "save.xml.tmp" / "inside"));
}

TEST_F(SafeFileWriterTest, AWriteThatRunsOutOfSpaceKeepsTheOldFileAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(Write("the old file, whole\n"));
  // A file size limit makes the write fail part-way, as a full disk would.
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  // Only the soft limit is lowered. The hard limit stays, so an unprivileged process can raise the
  // soft one again afterwards.
  small.rlim_cur = 8;
  // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit return an error
  // that the writer can report.
  auto* previous = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // 4096 bytes against a limit of 8. The result is stored and checked later, because the limit
  // holds for the whole process and has to be lifted before anything else writes.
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
  LockedFolder lock(folder.path());
  if (!lock.locked()) GTEST_SKIP() << "the folder cannot be locked here";
  EXPECT_FALSE(Write("new\n"));
  EXPECT_EQ(Contents(file), "old\n");
}

TEST_F(SafeFileWriterTest, AMissingFolderIsAFailure) {
  // The writer is not expected to create the missing parent folder.
  EXPECT_FALSE(engine::SafeFileWriter::Write(folder.path() / "gone" / "save.xml", "x", error));
  EXPECT_FALSE(error.empty());
}

// Something left or planted at the temporary name: it is cleared and the
// save goes through; what it pointed at or held is kept.
struct Planted {
  // Also becomes the test's name, so it must be unique in the table and hold just letters, digits
  // or underscores.
  const char* name;
  // Plants the entry at `tmp` in `folder`; false when this system cannot.
  std::function<bool(const fs::path& folder, const fs::path& tmp)> plant;
  // What must still be there afterwards.
  std::function<void(const fs::path& folder)> kept;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Planted. Failures then print the name instead of raw bytes.
void PrintTo(const Planted& p, std::ostream* os) { *os << p.name; }

class PlantedAtTheTemporaryName : public ::testing::TestWithParam<Planted> {};

// The stream is a temporary, closed at the end of the statement, so the text is in the file before
// the caller's next step.
void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST_P(PlantedAtTheTemporaryName, IsClearedAndTheSaveGoesThrough) {
  TempFolder folder;
  const fs::path file = folder.path() / "save.xml";
  const fs::path tmp = folder.path() / "save.xml.tmp";
  std::string error;
  ASSERT_TRUE(engine::SafeFileWriter::Write(file, "old\n", error)) << error;
  if (!GetParam().plant(folder.path(), tmp)) GTEST_SKIP() << "cannot be planted here";

  ASSERT_TRUE(engine::SafeFileWriter::Write(file, "new\n", error)) << error;
  EXPECT_EQ(Contents(file), "new\n");
  // symlink_status does not follow links, so a planted link renamed onto save.xml would fail here
  // even if it led to a regular file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
  // A plain exists(tmp) follows links and would report a dangling one as gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(tmp)));
  GetParam().kept(folder.path());
  // And the next save finds the name free.
  ASSERT_TRUE(engine::SafeFileWriter::Write(file, "newer\n", error)) << error;
  EXPECT_EQ(Contents(file), "newer\n");
}

void NothingElse(const fs::path&) {}

const Planted kPlanted[] = {
    {"AStaleTemporaryFile",
     [](const fs::path&, const fs::path& tmp) {
       Put(tmp, "half a save");
       return true;
     },
     NothingElse},
    {"AReadOnlyFile",
     [](const fs::path&, const fs::path& tmp) {
       Put(tmp, "read-only");
       // The mode bars an ordinary owner from opening the file for writing, but removing it
       // depends on the folder's permissions.
       return ::chmod(tmp.c_str(), 0400) == 0;
     },
     NothingElse},
    {"AFileOfAnotherUser",
     [](const fs::path&, const fs::path& tmp) {
       // For an ordinary user chown fails, the function returns false and the case is skipped.
       Put(tmp, "theirs");
       // Only root can give a file away.
       return ::chown(tmp.c_str(), 65534, 65534) == 0 && ::chmod(tmp.c_str(), 0444) == 0;
     },
     NothingElse},
    {"ALinkToAFile",
     [](const fs::path& folder, const fs::path& tmp) {
       // Writing through the link would overwrite this text.
       Put(folder / "target", "not the save's");
       fs::create_symlink(folder / "target", tmp);
       return true;
     },
     [](const fs::path& folder) { EXPECT_EQ(Contents(folder / "target"), "not the save's"); }},
    {"ALinkToNowhere",
     [](const fs::path& folder, const fs::path& tmp) {
       // Opening the link to create a file would make "nowhere" appear.
       fs::create_symlink(folder / "nowhere", tmp);
       return true;
     },
     [](const fs::path& folder) { EXPECT_FALSE(fs::exists(folder / "nowhere")); }},
    {"ALinkToAFolder",
     [](const fs::path& folder, const fs::path& tmp) {
       fs::create_directory(folder / "elsewhere");
       Put(folder / "elsewhere" / "inside", "kept");
       fs::create_directory_symlink(folder / "elsewhere", tmp);
       return true;
     },
     [](const fs::path& folder) { EXPECT_EQ(Contents(folder / "elsewhere" / "inside"), "kept"); }},
    // Opening a pipe to write waits for a reader that never comes.
    {"APipe", [](const fs::path&, const fs::path& tmp) { return ::mkfifo(tmp.c_str(), 0600) == 0; }, NothingElse},
    {"AnEmptyFolder", [](const fs::path&, const fs::path& tmp) { return fs::create_directory(tmp); },
     [](const fs::path& folder) { EXPECT_FALSE(fs::exists(folder / "save.xml.tmp.stale")); }},
    {"AFolderWithFiles",
     [](const fs::path&, const fs::path& tmp) {
       // A folder with content cannot simply be removed, so it is expected under
       // save.xml.tmp.stale with its tree whole. The empty folder above leaves no such entry.
       fs::create_directories(tmp / "deeper");
       Put(tmp / "deeper" / "a file", "kept");
       return true;
     },
     [](const fs::path& folder) { EXPECT_EQ(Contents(folder / "save.xml.tmp.stale" / "deeper" / "a file"), "kept"); }},
};

INSTANTIATE_TEST_SUITE_P(Entries, PlantedAtTheTemporaryName, ::testing::ValuesIn(kPlanted),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SafeFileWriterTest, EachFolderMovedAsideKeepsItsOwnNameAndIsLogged) {
  std::vector<std::string> log;
  const engine::Log::Sink previous = engine::Log::SetSink([&log](std::string_view line) { log.emplace_back(line); });
  // Each round blocks the temporary name with a new folder. The first is moved to .stale, and the
  // second finds that taken and gets .stale.1.
  for (const char* mark : {"first", "second"}) {
    fs::create_directory(folder.path() / "save.xml.tmp");
    Put(folder.path() / "save.xml.tmp" / "mark", mark);
    EXPECT_TRUE(Write(mark)) << error;
  }
  // Restored before the checks, since a failing ASSERT returns early and the sink holds a
  // reference to the local log.
  engine::Log::SetSink(previous);
  EXPECT_EQ(Contents(folder.path() / "save.xml.tmp.stale" / "mark"), "first");
  EXPECT_EQ(Contents(folder.path() / "save.xml.tmp.stale.1" / "mark"), "second");
  EXPECT_EQ(Contents(file), "second");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[1].find("save.xml.tmp.stale.1"), std::string::npos) << log[1];
  EXPECT_EQ(log[1].find(folder.path().string()), std::string::npos) << "only the names: " << log[1];
}

}  // namespace
