/*
 * Tests the folder that holds the game's files: which folders it accepts, what it opens inside
 * them, how much it reads, how it moves a file aside and how its lock keeps a second copy out.
 * Refusals of the folder or its lock arrive as exceptions, while a failed Open returns an empty
 * handle and fills a FileFailure. One table of things that are not regular files serves both the
 * opening tests and the lock test. The tests work on the real file system in temporary folders, so
 * some cases depend on the user's rights.
 */
#include "engine/DataFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using testfiles::Contents;
using testfiles::Put;

// Opens the folder and drops it again, returning the refusal's text or an empty string when it was
// accepted. An exception of another type passes through and fails the test.
std::string RefusalOf(const fs::path& folder) {
  try {
    engine::DataFolder open(folder);
  } catch (const engine::DataFolderError& e) {
    return e.what();
  }
  return {};
}

TEST(DataFolder, IsUsedOnlyWhenNobodyElseMayWriteInIt) {
  struct Case {
    mode_t mode;
    bool used;
  };
  // What decides is the write bit of the group (020) or of others (002). So 0750 is accepted
  // although the group may read, 0720 is refused, and the sticky bit in 01777 does not make up for
  // the open write bits.
  const Case cases[] = {
      {0700, true},  {0750, true},  {0755, true},  {0500, true},  {0770, false},
      {0720, false}, {0707, false}, {0777, false}, {01777, false}, {0702, false},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    // Set explicitly, because the process's umask would otherwise have a say in the mode.
    ASSERT_EQ(::chmod(folder.path().c_str(), c.mode), 0);
    const std::string refusal = RefusalOf(folder.path());
    // The mode is printed in decimal, so 0700 shows up as 448.
    SCOPED_TRACE(std::to_string(c.mode) + ": " + refusal);
    EXPECT_EQ(refusal.empty(), c.used);
    if (c.used) continue;
    // One line that names the folder and says what to do.
    EXPECT_NE(refusal.find(folder.path().string()), std::string::npos);
    EXPECT_NE(refusal.find("other users may write"), std::string::npos);
    EXPECT_NE(refusal.find("chmod go-w"), std::string::npos);
    EXPECT_EQ(refusal.find('\n'), std::string::npos);
  }
}

TEST(DataFolder, AFolderOfAnotherUserIsRefused) {
  TempFolder home;
  fs::path theirs = home.path() / "theirs";
  fs::create_directory(theirs);
  ::chmod(theirs.c_str(), 0700);
  // Only root can give a folder away; anyone else meets root's own.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
  } else {
    theirs = "/";
  }
  const std::string refusal = RefusalOf(theirs);
  EXPECT_NE(refusal.find("belongs to another user"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find(theirs.string()), std::string::npos) << refusal;
}

TEST(DataFolder, AMissingFolderIsRefused) {
  TempFolder home;
  const std::string refusal = RefusalOf(home.path() / "gone");
  EXPECT_NE(refusal.find((home.path() / "gone").string()), std::string::npos) << refusal;
  // The refusal must carry the system's own text for the error, not just the folder's name.
  EXPECT_NE(refusal.find(std::strerror(ENOENT)), std::string::npos) << refusal;
}

// Something that is not a regular file under a file's name in the folder.
struct Entry {
  const char* name;
  const char* kind;  // what the refusal calls it
  // Makes it at `at` in `folder`; false when this system cannot.
  std::function<bool(const fs::path& folder, const fs::path& at)> make;
  // What must still hold afterwards.
  std::function<void(const fs::path& folder)> kept;
};

void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

void NothingElse(const fs::path&) {}

bool MakeSocket(const fs::path& at) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path needs room for its closing zero as well, so one exactly as long as the field is
  // turned down; this check is what allows the plain copy below.
  if (at.string().size() >= sizeof address.sun_path) return false;
  std::strcpy(address.sun_path, at.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool made = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  // Closing the descriptor leaves the socket's name in the folder, and that name is all the tests
  // need.
  if (fd >= 0) ::close(fd);
  return made;
}

// Each entry can be made under any name, but the folder's `kept` check looks under "entry", so it
// suits just the test that uses that name.
const Entry kEntries[] = {
    {"ALinkToAFile", "a link",
     [](const fs::path& folder, const fs::path& at) {
       Put(folder / "elsewhere", "not the game's");
       fs::create_symlink(folder / "elsewhere", at);
       return true;
     },
     [](const fs::path& folder) { EXPECT_EQ(Contents(folder / "elsewhere"), "not the game's"); }},
    {"ALinkToNowhere", "a link",
     [](const fs::path& folder, const fs::path& at) {
       fs::create_symlink(folder / "nowhere", at);
       return true;
     },
     [](const fs::path& folder) { EXPECT_FALSE(fs::exists(folder / "nowhere")); }},
    {"ALinkToEndlessZeros", "a link",
     [](const fs::path&, const fs::path& at) {
       // A read that followed this link would find no end of file.
       fs::create_symlink("/dev/zero", at);
       return true;
     },
     NothingElse},
    // Opening a pipe waits for its other end, which never comes.
    {"APipe", "a pipe", [](const fs::path&, const fs::path& at) { return ::mkfifo(at.c_str(), 0600) == 0; },
     NothingElse},
    {"AFolder", "a folder",
     [](const fs::path&, const fs::path& at) {
       // The file inside lets the test see afterwards that the folder was neither replaced nor
       // emptied.
       fs::create_directory(at);
       Put(at / "inside", "kept");
       return true;
     },
     [](const fs::path& folder) { EXPECT_EQ(Contents(folder / "entry" / "inside"), "kept"); }},
    {"ASocket", "a socket", [](const fs::path&, const fs::path& at) { return MakeSocket(at); }, NothingElse},
    {"ADevice", "a device",
     // Only root can make a device node.
     [](const fs::path&, const fs::path& at) { return ::mknod(at.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
     NothingElse},
};

class NotARegularFile : public ::testing::TestWithParam<Entry> {};

TEST_P(NotARegularFile, IsRefusedAtOnceForReadingAndWriting) {
  TempFolder folder;
  const fs::path at = folder.path() / "entry";
  // Without the rights for a device node, or with a temporary path too long for a socket, the case
  // is skipped and not failed.
  if (!GetParam().make(folder.path(), at)) GTEST_SKIP() << "cannot be made here";
  const engine::DataFolder data(folder.path());
  // Covers reading, appending, reading with writing, and exclusive creation, since each set of
  // flags could meet the entry differently.
  for (const int flags : {O_RDONLY, O_WRONLY | O_APPEND | O_CREAT, O_RDWR | O_CREAT, O_WRONLY | O_CREAT | O_EXCL}) {
    SCOPED_TRACE(flags);
    engine::FileFailure failure;
    const engine::FileHandle file = data.Open("entry", flags, failure);
    EXPECT_FALSE(file);
    // With O_CREAT and O_EXCL the system refuses any name that exists, even a dangling link,
    // before its kind matters. Hence the plain EEXIST and no check of the kind.
    if (flags & O_EXCL) {
      EXPECT_EQ(failure.error, EEXIST);
      continue;
    }
    EXPECT_TRUE(failure.NotAFile()) << failure.error << " " << failure.what;
    EXPECT_EQ(failure.what, GetParam().kind);
    // A link to nowhere must not pass for a missing file, or a caller could take the name to be
    // free.
    EXPECT_FALSE(failure.Missing());
    EXPECT_FALSE(failure.Denied());
  }
  GetParam().kept(folder.path());
}

INSTANTIATE_TEST_SUITE_P(Entries, NotARegularFile, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolder, OpensMakesAndReadsRegularFiles) {
  TempFolder folder;
  const engine::DataFolder data(folder.path());
  engine::FileFailure failure;
  EXPECT_FALSE(data.Open("absent", O_RDONLY, failure));
  EXPECT_TRUE(failure.Missing());
  {
    const engine::FileHandle made = data.Open("made", O_WRONLY | O_CREAT | O_APPEND, failure);
    ASSERT_TRUE(made) << failure.what;
    int err = 0;
    ASSERT_TRUE(engine::WriteAll(made, "hello\n", err)) << err;
    // Waiting on nothing is not left behind for the reads and writes.
    EXPECT_EQ(::fcntl(made.fd(), F_GETFL) & O_NONBLOCK, 0);
  }
  struct stat st {};
  ASSERT_EQ(::stat((folder.path() / "made").c_str(), &st), 0);
  // The mask takes in the set-id and sticky bits too, so the new file must have exactly read and
  // write for its owner.
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  const engine::FileHandle read = data.Open("made", O_RDONLY, failure);
  ASSERT_TRUE(read);
  std::string text;
  int err = 0;
  EXPECT_EQ(engine::ReadAtMost(read, 100, text, err), engine::ReadResult::Read);
  EXPECT_EQ(text, "hello\n");
  // Names are the folder's own files, nothing above or below it.
  for (const char* name : {"", ".", "..", "../made", "sub/made", "/etc/passwd"}) {
    // A bad name is the caller's mistake and is thrown, unlike a file that cannot be opened, which
    // is reported through the failure.
    EXPECT_THROW(data.Open(name, O_RDONLY, failure), std::invalid_argument) << name;
  }
}

TEST(DataFolder, AFileLargerThanTheLimitIsNotRead) {
  TempFolder folder;
  const engine::DataFolder data(folder.path());
  constexpr std::size_t kLimit = 1000;
  // Sizes sit on both sides of the limit: 999 and 1000 bytes are read, 1001 and a gigabyte are
  // not.
  for (const std::size_t size : {std::size_t{0}, kLimit - 1, kLimit, kLimit + 1, std::size_t{1} << 30}) {
    SCOPED_TRACE(size);
    // A sparse file: its size costs no disk.
    {
      // Creates the file empty first, as resize_file works on an existing one.
      std::ofstream(folder.path() / "file", std::ios::trunc);
      fs::resize_file(folder.path() / "file", size);
    }
    engine::FileFailure failure;
    const engine::FileHandle file = data.Open("file", O_RDONLY, failure);
    ASSERT_TRUE(file);
    // Old content shows whether the text is replaced: it must be empty even when the file is too
    // large.
    std::string text = "left from before";
    int err = 0;
    const engine::ReadResult result = engine::ReadAtMost(file, kLimit, text, err);
    EXPECT_EQ(result, size <= kLimit ? engine::ReadResult::Read : engine::ReadResult::TooLarge);
    EXPECT_EQ(text.size(), size <= kLimit ? size : 0u);
    // Nothing past the limit was read.
    EXPECT_LE(::lseek(file.fd(), 0, SEEK_CUR), static_cast<off_t>(kLimit + 1));
  }
}

TEST(DataFolder, MovingAsideNeverReplacesWhatIsThere) {
  TempFolder folder;
  const engine::DataFolder data(folder.path());
  std::vector<std::string> names;
  for (const char* mark : {"first", "second", "third"}) {
    if (std::string(mark) == "second") {
      // The second round moves a folder, so the numbering has to step past names whatever kind of
      // thing holds them or is moved.
      fs::create_directory(folder.path() / "save.xml");
      Put(folder.path() / "save.xml" / "mark", mark);
    } else {
      Put(folder.path() / "save.xml", mark);
    }
    std::string aside;
    int err = 0;
    ASSERT_TRUE(data.MoveAside("save.xml", ".unreadable", aside, err)) << std::strerror(err);
    names.push_back(aside);
  }
  // The plain suffix is used first, then .1 and .2 as the earlier names are taken.
  EXPECT_EQ(names, (std::vector<std::string>{"save.xml.unreadable", "save.xml.unreadable.1", "save.xml.unreadable.2"}));
  EXPECT_EQ(Contents(folder.path() / "save.xml.unreadable"), "first");
  EXPECT_EQ(Contents(folder.path() / "save.xml.unreadable.1" / "mark"), "second");
  EXPECT_EQ(Contents(folder.path() / "save.xml.unreadable.2"), "third");
  std::string aside;
  int err = 0;
  // The third round moved the last save.xml away, so there is nothing left to move and the error
  // says so.
  EXPECT_FALSE(data.MoveAside("save.xml", ".unreadable", aside, err));
  EXPECT_EQ(err, ENOENT);
}

TEST(DataFolderLock, ASecondCopyIsToldTheGameIsRunningUntilTheFirstEnds) {
  TempFolder folder;
  const engine::DataFolder data(folder.path());
  // Held through a pointer so that the lock can be given up in the middle of the test.
  auto first = std::make_unique<engine::DataFolderLock>(data);
  // Another open of the same folder, as a second copy of the game makes.
  const engine::DataFolder again(folder.path());
  try {
    engine::DataFolderLock second(again);
    ADD_FAILURE() << "two copies hold the folder";
  } catch (const engine::AlreadyRunningError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("already running"), std::string::npos) << what;
    EXPECT_NE(what.find(folder.path().string()), std::string::npos) << what;
  }
  first.reset();
  // The third lock lives just for this statement, which is enough to show that the folder was free
  // again.
  EXPECT_NO_THROW(engine::DataFolderLock third(again));
  struct stat st {};
  // Looks at the name itself without following a link. The file is still expected after the locks
  // have gone.
  ASSERT_EQ(::lstat((folder.path() / "orvanta.lock").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST(DataFolderLock, ALockFileThatIsNotAFileIsRefused) {
  for (const Entry& entry : kEntries) {
    SCOPED_TRACE(entry.name);
    TempFolder folder;
    if (!entry.make(folder.path(), folder.path() / "orvanta.lock")) continue;
    const engine::DataFolder data(folder.path());
    try {
      engine::DataFolderLock lock(data);
      // Does not end the test, so the remaining kinds are still tried.
      ADD_FAILURE() << "locked through " << entry.kind;
    } catch (const engine::DataFolderError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(std::string("orvanta.lock")), std::string::npos) << what;
      EXPECT_NE(what.find(entry.kind), std::string::npos) << what;
    }
  }
}

}  // namespace
