/*
 * Checks that a save file is replaced whole or not at all, and that temporary files do not pile up
 * beside it. The fixture opens a temporary folder as a DataFolder and writes `save.xml` through
 * the one-step Write; tests about overlap or abandonment hold a SafeFileWriter themselves to
 * choose when, or whether, it commits. A table of planted entries puts files, links, pipes and
 * folders at temporary names, then runs a save, the start-up clean-up and another save. Results
 * are read back from the disk as file contents and as the list of names left.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/Log.h"
#include "engine/SafeFileWriter.h"
#include "tests/support/FileText.h"
#include "tests/support/LockedFolder.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using testfiles::Contents;
using testfiles::Put;

// Compares the exact set of names, so an extra file fails as much as a missing one. Both lists are
// sorted because a directory is read in no fixed order. The EXPECT prints the two lists, which the
// returned bool could not show the caller.
bool OnlyTheseAreLeft(const fs::path& folder, std::vector<std::string> names) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path().filename().string());
  std::sort(found.begin(), found.end());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(found, names);
  return found == names;
}

class SafeFileWriterTest : public ::testing::Test {
 protected:
  // Passes the fixture's `error`, so a test can read the message after a failed call.
  bool Write(std::string_view content) { return engine::SafeFileWriter::Write(data, "save.xml", content, error); }
  bool OnlyTheFileIsLeft() const { return OnlyTheseAreLeft(folder.path(), {"save.xml"}); }

  // Members are built in this order: the folder must exist before `data` opens it, and `file`
  // takes its path from it. Destruction runs backwards, so `data` goes before the folder does.
  TempFolder folder;
  engine::DataFolder data{folder.path()};
  fs::path file = folder.path() / "save.xml";
  std::string error;
};

TEST_F(SafeFileWriterTest, CreatesAndReplacesTheWholeFile) {
  ASSERT_TRUE(Write("a long first text\n")) << error;
  EXPECT_EQ(Contents(file), "a long first text\n");
  // Shorter than the first text on purpose: overwriting in place without cutting the file would
  // leave the tail of the longer one.
  ASSERT_TRUE(Write("short\n")) << error;
  EXPECT_EQ(Contents(file), "short\n");
  EXPECT_TRUE(OnlyTheFileIsLeft());
  // No bit for the group or for others may be set, whatever the umask of the process is.
  EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(SafeFileWriterTest, AFailureToCreateTheTemporaryFileKeepsTheOldFile) {
  ASSERT_TRUE(Write("old\n"));
  LockedFolder lock(folder.path());
  if (!lock.locked()) GTEST_SKIP() << "the folder cannot be locked here";
  EXPECT_FALSE(Write("new\n"));
  // Only the fixed beginning of the temporary name is matched, since its ending differs from
  // writer to writer.
  EXPECT_NE(error.find("cannot create save.xml.tmp."), std::string::npos) << error;
  EXPECT_EQ(error.find(folder.path().string()), std::string::npos) << "only the names: " << error;
  EXPECT_EQ(Contents(file), "old\n");
}

TEST_F(SafeFileWriterTest, AWriteThatRunsOutOfSpaceKeepsTheOldFileAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(Write("the old file, whole\n"));
  // A file size limit makes the write fail part-way, as a full disk would.
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  // 4096 bytes are to be written and 8 are allowed, so the failure comes after the temporary file
  // has been created. Only the soft limit is lowered; an ordinary process could not raise the hard
  // one again.
  small.rlim_cur = 8;
  // By default this signal ends the process. Ignored, it lets the write return an error that the
  // writer can report.
  auto* previous = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = Write(std::string(4096, 'n'));
  // Limit and signal are put back before any check, because both hold for the whole process and
  // would affect whatever the test program writes next.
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

TEST_F(SafeFileWriterTest, AFolderRemovedUnderTheWriterIsAFailure) {
  // Built while the folder still exists, so that only Commit meets the missing one.
  engine::SafeFileWriter writer(data, "save.xml");
  fs::remove_all(folder.path());
  EXPECT_FALSE(writer.Commit("x", error));
  EXPECT_FALSE(error.empty());
  // Puts a folder back at the path that `folder` goes on owning until the fixture ends.
  fs::create_directory(folder.path());
}

// Two writers of one file at once (two copies of the game, or two saves that
// overlap): each has a temporary file of its own, so each write lands whole
// and says so truly; the last to finish is the file.
TEST_F(SafeFileWriterTest, TwoWritersAtOnceNeverShareATemporaryFile) {
  ASSERT_TRUE(Write("old\n"));
  for (const bool firstFinishesFirst : {true, false}) {
    SCOPED_TRACE(firstFinishesFirst ? "first finishes first" : "second finishes first");
    // Both writers exist before either commits, so their temporary names are in use at the same
    // time.
    engine::SafeFileWriter first(data, "save.xml");
    engine::SafeFileWriter second(data, "save.xml");
    EXPECT_NE(first.temporaryName(), second.temporaryName());
    // The order of construction stays the same and only the order of the commits changes, so the
    // result cannot depend on which writer was built first.
    engine::SafeFileWriter& early = firstFinishesFirst ? first : second;
    engine::SafeFileWriter& late = firstFinishesFirst ? second : first;
    ASSERT_TRUE(early.Commit("the early writer's whole save\n", error)) << error;
    EXPECT_EQ(Contents(file), "the early writer's whole save\n");
    // Succeeds only if the early commit left this writer's own temporary file alone.
    ASSERT_TRUE(late.Commit("the late writer's whole save\n", error)) << error;
    EXPECT_EQ(Contents(file), "the late writer's whole save\n");
    EXPECT_FALSE(late.Commit("again", error)) << "once per writer";
  }
  EXPECT_TRUE(OnlyTheFileIsLeft());
}

TEST_F(SafeFileWriterTest, AWriterThatIsNotCommittedLeavesNothing) {
  ASSERT_TRUE(Write("old\n"));
  { engine::SafeFileWriter abandoned(data, "save.xml"); }
  // The writer above ended with its block and without a Commit, so clearing up was left to its
  // destructor.
  EXPECT_EQ(Contents(file), "old\n");
  EXPECT_TRUE(OnlyTheFileIsLeft());
}

// Something left or planted at a temporary name: the save goes through
// whatever it is, and what it pointed at or held is kept. Removing the
// leftovers at start-up takes only regular files, the game's own.
struct Planted {
  const char* name;
  // Plants the entry at `tmp` in `folder`; false when this system cannot.
  std::function<bool(const fs::path& folder, const fs::path& tmp)> plant;
  // What must still be there afterwards.
  std::function<void(const fs::path& folder)> kept;
  // Set for regular files only. Links, pipes and folders must still be there after
  // RemoveLeftovers.
  bool removedAtStart = false;
};

// GoogleTest finds this by the type's namespace and prints the name in place of the bytes of the
// struct.
void PrintTo(const Planted& p, std::ostream* os) { *os << p.name; }

class PlantedAtTheTemporaryName : public ::testing::TestWithParam<Planted> {};

TEST_P(PlantedAtTheTemporaryName, DoesNotStopTheSaveAndOnlyAFileIsRemovedAtStart) {
  // Tries the bare temporary name and one with an ending, since the clean-up has to recognise
  // both.
  for (const char* tmpName : {"save.xml.tmp", "save.xml.tmp.Ab3dE9"}) {
    SCOPED_TRACE(tmpName);
    TempFolder folder;
    const engine::DataFolder data(folder.path());
    const fs::path file = folder.path() / "save.xml";
    const fs::path tmp = folder.path() / tmpName;
    std::string error;
    ASSERT_TRUE(engine::SafeFileWriter::Write(data, "save.xml", "old\n", error)) << error;
    // Skipping leaves the whole test, so the second name is not tried either.
    if (!GetParam().plant(folder.path(), tmp)) GTEST_SKIP() << "cannot be planted here";

    ASSERT_TRUE(engine::SafeFileWriter::Write(data, "save.xml", "new\n", error)) << error;
    EXPECT_EQ(Contents(file), "new\n");
    // symlink_status does not follow links. Had a planted link become the save, the contents could
    // still read right, but this check would fail.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    GetParam().kept(folder.path());

    engine::SafeFileWriter::RemoveLeftovers(data, "save.xml");
    // Asks about the entry itself. A plain exists() would follow a link to nowhere and report the
    // entry gone while it is still there.
    EXPECT_EQ(fs::exists(fs::symlink_status(tmp)), !GetParam().removedAtStart);
    GetParam().kept(folder.path());
    // An entry that the clean-up leaves in place must not block later saves.
    ASSERT_TRUE(engine::SafeFileWriter::Write(data, "save.xml", "newer\n", error)) << error;
    EXPECT_EQ(Contents(file), "newer\n");
  }
}

// For entries that have nothing beyond themselves to preserve.
void NothingElse(const fs::path&) {}

const Planted kPlanted[] = {
    {"AStaleTemporaryFile",
     [](const fs::path&, const fs::path& tmp) {
       Put(tmp, "half a save");
       return true;
     },
     NothingElse, true},
    {"AReadOnlyFile",
     [](const fs::path&, const fs::path& tmp) {
       Put(tmp, "read-only");
       // Removing a file depends on the permissions of its folder, not its own, so a read-only
       // leftover can still go.
       return ::chmod(tmp.c_str(), 0400) == 0;
     },
     NothingElse, true},
    {"AFileOfAnotherUser",
     [](const fs::path&, const fs::path& tmp) {
       Put(tmp, "theirs");
       // Only root can give a file away.
       return ::chown(tmp.c_str(), 65534, 65534) == 0 && ::chmod(tmp.c_str(), 0444) == 0;
     },
     NothingElse, true},
    {"ALinkToAFile",
     [](const fs::path& folder, const fs::path& tmp) {
       Put(folder / "target", "not the save's");
       // Writing through the link would replace the target's text, which `kept` compares.
       fs::create_symlink(folder / "target", tmp);
       return true;
     },
     [](const fs::path& folder) { EXPECT_EQ(Contents(folder / "target"), "not the save's"); }},
    {"ALinkToNowhere",
     [](const fs::path& folder, const fs::path& tmp) {
       // Opening the link in order to create a file would bring `nowhere` into being.
       fs::create_symlink(folder / "nowhere", tmp);
       return true;
     },
     [](const fs::path& folder) { EXPECT_FALSE(fs::exists(folder / "nowhere")); }},
    {"ALinkToAFolder",
     [](const fs::path& folder, const fs::path& tmp) {
       fs::create_directory(folder / "elsewhere");
       Put(folder / "elsewhere" / "inside", "kept");
       // Removing through the link would take `inside` with it.
       fs::create_directory_symlink(folder / "elsewhere", tmp);
       return true;
     },
     [](const fs::path& folder) { EXPECT_EQ(Contents(folder / "elsewhere" / "inside"), "kept"); }},
    // Opening a pipe to write waits for a reader that never comes.
    {"APipe", [](const fs::path&, const fs::path& tmp) { return ::mkfifo(tmp.c_str(), 0600) == 0; }, NothingElse},
    {"AnEmptyFolder", [](const fs::path&, const fs::path& tmp) { return fs::create_directory(tmp); }, NothingElse},
    {"AFolderWithFiles",
     [](const fs::path& folder, const fs::path& tmp) {
       fs::create_directories(tmp / "deeper");
       Put(tmp / "deeper" / "a file", "kept");
       // `kept` receives only the folder, not the temporary name, so a link at a fixed name leads
       // it to the file inside.
       fs::create_symlink(tmp / "deeper" / "a file", folder / "the file in it");
       return true;
     },
     [](const fs::path& folder) { EXPECT_EQ(Contents(folder / "the file in it"), "kept"); }},
};

// The names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Entries, PlantedAtTheTemporaryName, ::testing::ValuesIn(kPlanted),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SafeFileWriterTest, LeftoversOfOtherFilesAndOtherNamesStay) {
  ASSERT_TRUE(Write("old\n"));
  // Each name but the save's own misses what is removed in some way: `short` has five characters,
  // `stale.1` has seven and a dot, `a-b_c` has punctuation, `other.tmp.Ab3dE9` belongs to another
  // file, and the rest have no temporary part.
  const std::vector<std::string> kept = {"save.xml",         "save.xml.tmp.short", "save.xml.tmp.stale.1",
                                         "analytics.log",    "other.tmp.Ab3dE9",   "save.xml.unreadable",
                                         "save.xml.tmp.a-b_c"};
  // The save was written above, and planting over it would destroy the text checked at the end.
  for (const std::string& name : kept) {
    if (name != "save.xml") Put(folder.path() / name, "kept");
  }
  // These go: the bare temporary name, and endings of exactly six letters or digits.
  for (const char* name : {"save.xml.tmp", "save.xml.tmp.Ab3dE9", "save.xml.tmp.000000"}) {
    Put(folder.path() / name, "left by a crash");
  }
  engine::SafeFileWriter::RemoveLeftovers(data, "save.xml");
  EXPECT_TRUE(OnlyTheseAreLeft(folder.path(), kept));
  EXPECT_EQ(Contents(file), "old\n");
}

}  // namespace
