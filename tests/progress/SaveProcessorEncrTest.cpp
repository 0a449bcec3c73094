/*
 * Checks how the encrypted save is written, read back, refused and kept aside, using real files in
 * a temporary folder. The fixture stands in for a device with its own data folder and identifier,
 * and collects the log lines so that tests can count them. Most tests put a file in place, make a
 * SaveProcessorEncr as a run of the game would, read, then save, and look at the folder and the
 * log after each step. The order matters: a damaged file must survive the read untouched and be
 * moved only by the save that follows. The damage table feeds one such loop, and the later tests
 * repeat the pattern for odd file types, sizes and rights.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/Log.h"
#include "progress/save/SaveProcessorEncr.h"
#include "tests/progress/TestRecords.h"
#include "tests/support/ActingAsAUser.h"
#include "tests/support/FileText.h"
#include "tests/support/LockedFolder.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Well over sixteen characters without its hyphens, so saving is on by default; kKeyHex must be
// changed together with it.
constexpr const char* kIdentifier = "9f86d081-884c-7d65-9a2f-eaa0c55ad015";
// The identifier without its hyphens, first 16 bytes, in hexadecimal.
constexpr const char* kKeyHex = "39663836643038313838346337643635";

using testfiles::Contents;
using testfiles::Put;

// Googletest builds a new fixture for each test, so folder, device and log start fresh. A test may
// change `device` before it makes a processor.
class SaveFileTest : public ::testing::Test {
 protected:
  SaveFileTest() {
    device.dataPath = folder.path();
    device.identifier = kIdentifier;
    // The sink captures `this` and writes into `log`, so it must not outlive the fixture.
    previousSink = engine::Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
  }
  // The body runs before the members are destroyed, so the old sink is back while `log` still
  // exists. The checks see just the lines since a test last cleared the log.
  ~SaveFileTest() override {
    engine::Log::SetSink(previousSink);
    // Nothing secret reaches the log, whatever the test did.
    const std::string plain = XmlMapping::Write(SampleTree());
    for (const std::string& line : log) {
      // The first group of the identifier has no hyphen in it, so this finds it in both the
      // hyphenated and the bare form.
      EXPECT_EQ(line.find("9f86d081"), std::string::npos) << line;
      EXPECT_EQ(line.find("9f86d081884c7d65"), std::string::npos) << line;
      EXPECT_EQ(line.find("tRoot"), std::string::npos) << line;
      // An opening bracket would mean that some piece of the XML got into the message.
      EXPECT_EQ(line.find("<"), std::string::npos) << line;
    }
  }

  // Built from the folder and not from `device.dataPath`, so it stays the same when a test points
  // the device elsewhere.
  fs::path file() const { return folder.path() / "save.xml"; }
  // A new processor for each read, as after a restart: the result comes from the file and not from
  // what an earlier processor remembers. Empty means no save.
  std::optional<tRoot> Read() { return SaveProcessorEncr(device).GetSave<tRoot>(); }

  TempFolder folder;
  engine::FakeDevice device;
  std::vector<std::string> log;
  engine::Log::Sink previousSink;
};

TEST_F(SaveFileTest, SavesOneLineOfBase64ThatReadsBackTheSameTree) {
  SaveProcessorEncr processor(device);
  EXPECT_TRUE(processor.IsOn());
  // The device's dataPath is the folder, while the processor's is the full path of the file.
  EXPECT_EQ(processor.dataPath, folder.path().string() + "/save.xml");
  processor.Save(SampleTree());

  const std::string text = Contents(file());
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  // The first newline is also the last character, so the text is a single line.
  EXPECT_EQ(text.find('\n'), text.size() - 1);
  EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=\n"),
            std::string::npos);
  EXPECT_EQ(Read(), SampleTree());
  EXPECT_TRUE(log.empty());
}

TEST_F(SaveFileTest, NoFileIsNoSave) {
  EXPECT_FALSE(Read());
  SaveProcessorEncr(device).Save(SampleTree());
  // One entry in the folder: the save leaves no temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
  EXPECT_TRUE(log.empty());
}

// The same tree must give the same bytes both from one processor and from a new one, so nothing
// that varies by run or by time may enter the file.
TEST_F(SaveFileTest, TwoSavesWithoutChangeAreByteIdentical) {
  SaveProcessorEncr processor(device);
  processor.Save(SampleTree());
  const std::string first = Contents(file());
  processor.Save(SampleTree());
  EXPECT_EQ(Contents(file()), first);
  SaveProcessorEncr(device).Save(SampleTree());
  EXPECT_EQ(Contents(file()), first);
}

TEST_F(SaveFileTest, WhiteSpaceAroundTheTextIsIgnored) {
  SaveProcessorEncr(device).Save(SampleTree());
  std::string line = Contents(file());
  line.pop_back();
  // The saved line has lost its newline here. The three texts cover no ending at all, blanks on
  // both sides and a leading tab.
  for (const std::string& text : {line, "  \n" + line + " \r\n\t\n", "\t" + line}) {
    Put(file(), text);
    EXPECT_EQ(Read(), SampleTree());
  }
}

// Reads the file with a separate implementation, so a mistake made alike in writing and reading
// would still show. It fixes the format: AES-128 in ECB mode, Base64 on one line, and the
// command's default padding.
TEST_F(SaveFileTest, DecryptsWithTheStandardCommand) {
  if (std::system("command -v openssl > /dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command";
  SaveProcessorEncr(device).Save(SampleTree());
  // `-a -A` reads Base64 kept on one line. Error output joins the pipe, so a failed command
  // explains itself in the message below.
  const std::string command =
      std::string("openssl enc -d -aes-128-ecb -K ") + kKeyHex + " -a -A -in '" + file().string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string plain;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) plain.append(buf, n);
  // pclose gives the command's exit status, which is not zero when the padding is wrong after
  // decryption.
  EXPECT_EQ(pclose(pipe), 0) << plain;
  EXPECT_EQ(plain, XmlMapping::Write(SampleTree()));
}

// Makes a file with valid encryption and the usual final newline, so that a case fails for its key
// or its XML and not for its outer form.
std::string EncryptedUnder(const char* identifier, const std::string& plain) {
  return EncryptionProcessor(identifier).EncryptData(plain) + "\n";
}

// A damaged file, made from a good one.
struct Damage {
  const char* name;
  // A plain function pointer is enough because the lambdas capture nothing. Cases that build their
  // text from scratch ignore `good`.
  std::string (*make)(const std::string& good);
};

const Damage kDamages[] = {
    {"last character cut", [](const std::string& good) { return good.substr(0, good.size() - 2); }},
    {"cut in half", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
    {"a block cut", [](const std::string& good) { return good.substr(0, good.size() - 23) + "\n"; }},
    {"a character changed",
     [](const std::string& good) {
       std::string bad = good;
       // Picks a letter that differs from the one there, since writing 'A' over an 'A' would
       // damage nothing.
       bad[bad.size() / 2] = bad[bad.size() / 2] == 'A' ? 'B' : 'A';
       return bad;
     }},
    {"another device's key",
     [](const std::string&) {
       return EncryptedUnder("0c7f5e12-aa01-4bb2-9c3d-5e6f70819203", XmlMapping::Write(SampleTree()));
     }},
    {"another root",
     [](const std::string&) {
       return EncryptedUnder(kIdentifier, "<?xml version=\"1.0\"?><lGameState><state>1</state></lGameState>");
     }},
    {"malformed XML",
     [](const std::string&) { return EncryptedUnder(kIdentifier, "<tRoot><state>1</state><inner></tRoot>"); }},
    {"a bad value",
     [](const std::string&) { return EncryptedUnder(kIdentifier, "<tRoot><state>two</state></tRoot>"); }},
    {"plain XML", [](const std::string&) { return XmlMapping::Write(SampleTree()); }},
    {"garbage", [](const std::string&) { return std::string("\x01\xff\xfe garbage \x00\x7f", 15); }},
    {"Base64 of garbage", [](const std::string&) { return std::string("SGVsbG8sIHdvcmxkIQ==\n"); }},
    {"empty", [](const std::string&) { return std::string(); }},
};

TEST_F(SaveFileTest, EveryDamagedFileIsNoSaveAndIsKeptAsideBeforeTheNextWrite) {
  SaveProcessorEncr(device).Save(SampleTree());
  const std::string good = Contents(file());
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    const std::string bad = damage.make(good);
    Put(file(), bad);
    // Drops the line logged for the previous damage, so the counts below belong to this one.
    log.clear();
    SaveProcessorEncr processor(device);
    EXPECT_FALSE(processor.GetSave<tRoot>());
    EXPECT_TRUE(log.empty()) << "reading is silent";
    EXPECT_EQ(Contents(file()), bad) << "nothing is moved until a new save";

    processor.Save(SampleTree());
    EXPECT_EQ(Contents(folder.path() / "save.xml.unreadable"), bad);
    EXPECT_EQ(Read(), SampleTree());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("save.xml.unreadable"), std::string::npos) << log[0];
    // The file at the save's name is now a good one, so a second save has nothing to move and
    // nothing to log.
    processor.Save(SampleTree());
    EXPECT_EQ(log.size(), 1u) << "moved once";
    // Frees the name for the next round; if it stayed, the next file would be kept under a
    // numbered name instead.
    fs::remove(folder.path() / "save.xml.unreadable");
  }
}

TEST_F(SaveFileTest, AChangeInAnyBlockOfTheFileIsNoSave) {
  SaveProcessorEncr(device).Save(SampleTree());
  const std::string good = Contents(file());
  // Four Base64 characters are three bytes: every block of the cipher text is hit.
  for (std::size_t i = 0; i + 1 < good.size(); i += 4) {
    std::string bad = good;
    bad[i] = bad[i] == 'A' ? 'B' : 'A';
    Put(file(), bad);
    EXPECT_FALSE(Read()) << "character " << i;
  }
}

// Two processors stand for two runs that each find a damaged file. The second must take the next
// free name, ending in `.1`, so the first stays as evidence.
TEST_F(SaveFileTest, AnEarlierUnreadableFileIsNotOverwritten) {
  Put(file(), "first damaged\n");
  SaveProcessorEncr first(device);
  EXPECT_FALSE(first.GetSave<tRoot>());
  first.Save(SampleTree());
  Put(file(), "second damaged\n");
  SaveProcessorEncr second(device);
  EXPECT_FALSE(second.GetSave<tRoot>());
  second.Save(SampleTree());

  EXPECT_EQ(Contents(folder.path() / "save.xml.unreadable"), "first damaged\n");
  EXPECT_EQ(Contents(folder.path() / "save.xml.unreadable.1"), "second damaged\n");
  EXPECT_EQ(Read(), SampleTree());
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheOldFileAndTheNextSaveTriesAgain) {
  SaveProcessorEncr processor(device);
  processor.Save(SampleTree());
  const std::string old = Contents(file());
  tRoot changed = SampleTree();
  changed.state = 1;

  // A folder with something in it occupies the temporary name. That alone does not stop a save, as
  // the last lines show; the locked folder does.
  fs::create_directories(folder.path() / "save.xml.tmp" / "in-the-way");
  {
    LockedFolder lock(folder.path());
    if (!lock.locked()) GTEST_SKIP() << "the folder cannot be locked here";
    processor.Save(changed);
    EXPECT_EQ(Contents(file()), old);
    ASSERT_EQ(log.size(), 1u);
    // rfind from position 0 matches only at the start, so this checks the prefix and leaves the
    // reason after it free.
    EXPECT_EQ(log[0].rfind("the game was not saved: ", 0), 0u) << log[0];
    // Every turn saves: a failure that stays is said once in the run.
    for (int turn = 0; turn < 3; ++turn) processor.Save(changed);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(Contents(file()), old);
  }

  // The same processor, with the lock gone: an earlier failure must not turn saving off for the
  // rest of the run.
  processor.Save(changed);
  EXPECT_EQ(Read(), changed);
  EXPECT_TRUE(fs::is_directory(folder.path() / "save.xml.tmp" / "in-the-way"));
}

TEST_F(SaveFileTest, AnEntryLeftAtTheTemporaryNameDoesNotStopTheSaves) {
  SaveProcessorEncr processor(device);
  processor.Save(SampleTree());
  tRoot changed = SampleTree();
  Put(folder.path() / "elsewhere", "not the save");
  // Writing through this link would change the file it points to, so the save has to deal with the
  // link itself.
  fs::create_symlink(folder.path() / "elsewhere", folder.path() / "save.xml.tmp");
  changed.state = 1;
  processor.Save(changed);
  EXPECT_EQ(Read(), changed);
  EXPECT_EQ(Contents(folder.path() / "elsewhere"), "not the save");

  fs::remove(folder.path() / "save.xml.tmp");
  fs::create_directory(folder.path() / "save.xml.tmp");
  // A state not used before, so the read below cannot pass on the file left by the previous save.
  changed.state = 3;
  processor.Save(changed);
  EXPECT_EQ(Read(), changed);
  // Left where it is: it is not the game's.
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder.path() / "save.xml.tmp")));
  EXPECT_TRUE(log.empty());
}

TEST_F(SaveFileTest, AMissingDataFolderIsLoggedAndNotThrown) {
  device.dataPath = folder.path() / "not-made";
  SaveProcessorEncr processor(device);
  EXPECT_NO_THROW(processor.Save(SampleTree()));
  EXPECT_EQ(log.size(), 1u);
  EXPECT_FALSE(processor.GetSave<tRoot>());
}

TEST_F(SaveFileTest, AShortIdentifierTurnsSavingAndLoadingOffForTheRun) {
  SaveProcessorEncr(device).Save(SampleTree());
  const std::string good = Contents(file());
  // Hyphens do not count towards the sixteen: "1234-5678" has eight characters, the third has
  // fifteen, and the row of hyphens has none.
  for (const char* identifier : {"", "1234-5678", "0123456789abcde", "---------------------"}) {
    SCOPED_TRACE(identifier);
    device.identifier = identifier;
    log.clear();
    SaveProcessorEncr processor(device);
    EXPECT_FALSE(processor.IsOn());
    // The line is logged by the constructor, before anything is read or saved, and the calls below
    // add no more.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("saving is off"), std::string::npos) << log[0];
    EXPECT_FALSE(processor.GetSave<tRoot>());
    processor.Save(SampleTree());
    EXPECT_EQ(Contents(file()), good) << "the file is left alone";
    EXPECT_EQ(log.size(), 1u);
  }
  device.identifier = "0123456789abcdef";
  EXPECT_TRUE(SaveProcessorEncr(device).IsOn()) << "sixteen bytes are enough";
}

// Something other than a regular file at the save's name: it is not read,
// nothing waits on it, nothing behind a link is read or changed (a good save
// linked there from elsewhere is not restored), and it is kept aside, as it
// is, before the next save, which the log says with what it was.
TEST_F(SaveFileTest, ASaveThatIsNotARegularFileIsNotReadAndIsKeptAside) {
  SaveProcessorEncr(device).Save(SampleTree());
  const std::string good = Contents(file());
  fs::create_directory(folder.path() / "elsewhere");
  Put(folder.path() / "elsewhere" / "save.xml", good);
  fs::remove(file());
  // `kind` is the wording the log must use for what was found; `isKept` checks that the entry set
  // aside is still that same thing.
  struct Case {
    const char* name;
    const char* kind;
    std::function<void()> make;
    std::function<bool(const fs::path& aside)> isKept;
  };
  // symlink_status looks at the link itself. Following it would report on the target, and the
  // check could never be true.
  const auto isLink = [](const fs::path& aside) { return fs::is_symlink(fs::symlink_status(aside)); };
  const Case cases[] = {
      {"a link to a good save", "a link",
       [&] { fs::create_symlink(folder.path() / "elsewhere" / "save.xml", file()); }, isLink},
      {"a link to endless zeros", "a link", [&] { fs::create_symlink("/dev/zero", file()); }, isLink},
      {"a pipe", "a pipe", [&] { ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0); },
       [](const fs::path& aside) { return fs::is_fifo(fs::symlink_status(aside)); }},
      {"a folder", "a folder",
       [&] {
         fs::create_directory(file());
         // The content shows that the folder was moved whole and not replaced by an empty one.
         Put(file() / "inside", "kept");
       },
       [](const fs::path& aside) { return Contents(aside / "inside") == "kept"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    log.clear();
    SaveProcessorEncr processor(device);
    // Opening a pipe for reading normally waits for a writer, and there is none, so a processor
    // that opened it that way would hang here.
    EXPECT_FALSE(processor.GetSave<tRoot>());
    EXPECT_TRUE(log.empty()) << "reading is silent";

    processor.Save(SampleTree());
    const fs::path aside = folder.path() / "save.xml.unreadable";
    EXPECT_TRUE(c.isKept(aside));
    // The new save must be a file of its own at this name, not written through the link.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
    EXPECT_EQ(Read(), SampleTree());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(c.kind), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("save.xml.unreadable"), std::string::npos) << log[0];
    EXPECT_EQ(Contents(folder.path() / "elsewhere" / "save.xml"), good);
    // remove_all because the entry may be a folder with a file in it; for a link it removes the
    // link and not the target.
    fs::remove_all(aside);
    // The next case creates its entry at this name, which must be free.
    fs::remove(file());
  }
}

// A real save is some tens of kilobytes. A larger file is not read at all
// (a huge one would take the game's memory and minutes), and it is kept
// aside as a damaged file is, with the reason.
TEST_F(SaveFileTest, ASaveLargerThanAnyRealOneIsNotReadAndIsKeptAside) {
  struct Case {
    std::size_t size;
    const char* said;
  };
  // One byte past the bound, far past it, and exactly at it. The second size is 4 GiB, or 2 to the
  // 32nd, which would look like 0 if the size were cut to 32 bits.
  const Case cases[] = {
      {SaveProcessorEncr::kMaxFileSize + 1, "larger than 16 MB"},
      {std::size_t{4} << 30, "larger than 16 MB"},
      // At the bound it is read, and is only damaged.
      {SaveProcessorEncr::kMaxFileSize, "could not be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    // A sparse file: its size costs no disk.
    Put(file(), "");
    // Growing the empty file fills it with zeros, which is no valid save even at the size that is
    // still read.
    fs::resize_file(file(), c.size);
    log.clear();
    SaveProcessorEncr processor(device);
    EXPECT_FALSE(processor.GetSave<tRoot>());
    processor.Save(SampleTree());
    // The same size under the new name shows that the file was moved whole.
    EXPECT_EQ(fs::file_size(folder.path() / "save.xml.unreadable"), c.size);
    EXPECT_EQ(Read(), SampleTree());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(c.said), std::string::npos) << log[0];
    fs::remove(folder.path() / "save.xml.unreadable");
  }
}

// A save the player may not read (most often written once under another
// user's rights) is not damaged: it stays where it is, the log says why, and
// this run saves nothing over it, so that it is still there when the rights
// are mended.
TEST_F(SaveFileTest, ASaveThePlayerMayNotReadIsLeftWhereItIsAndNotSavedOver) {
  SaveProcessorEncr(device).Save(SampleTree());
  const std::string good = Contents(file());
  // Mode 0 shuts out the owner too, but not a superuser, so the reading below is done as an
  // ordinary user.
  ASSERT_EQ(::chmod(file().c_str(), 0), 0);
  {
    // The folder is the player's own and the file is not theirs to read.
    ActingAsAUser player({folder.path()});
    SaveProcessorEncr processor(device);
    EXPECT_FALSE(processor.GetSave<tRoot>());
    // Unlike a damaged file, this one is reported at the read, and the three saves below add
    // nothing to the log.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("save.xml"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find(std::strerror(EACCES)), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("nothing is saved over it"), std::string::npos) << log[0];
    tRoot changed = SampleTree();
    changed.state = 1;
    for (int turn = 0; turn < 3; ++turn) processor.Save(changed);
    EXPECT_EQ(log.size(), 1u);
  }
  // The rights must come back before the content can be compared.
  ASSERT_EQ(::chmod(file().c_str(), 0600), 0);
  EXPECT_EQ(Contents(file()), good);
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path() / "save.xml.unreadable")));
  // Only the save itself is in the folder: the refused saves left no temporary file either.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
  // A new run that may read it restores it.
  EXPECT_EQ(Read(), SampleTree());
}

}  // namespace
