/*
 * Checks how the desktop device works out its data folder, identifier and locale, partly through
 * static functions fed with literal values and partly against the real environment and file
 * system. The tests that touch the disk aim XDG_DATA_HOME at a temporary folder through DataHome,
 * so the folder under test is the `orvanta` entry inside it. ModeOf then reads back the permission
 * bits that were left there. The environment belongs to the whole process, so a DataHome has to be
 * alive while the device is asked for its folder.
 */
#include "engine/Device.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// XDG_DATA_HOME set for one test, then put back.
class DataHome {
 public:
  // The old value is copied into a string before setenv runs, because the pointer that getenv
  // returns may not survive a change to the environment.
  explicit DataHome(const fs::path& path) {
    if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old;
    setenv("XDG_DATA_HOME", path.c_str(), 1);
  }
  // A copy would put the variable back a second time, possibly while the other object still needs
  // its own value in place.
  DataHome(const DataHome&) = delete;
  DataHome& operator=(const DataHome&) = delete;
  ~DataHome() {
    if (old_) {
      setenv("XDG_DATA_HOME", old_->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
  }

 private:
  // Empty means the variable was not set at all, which differs from being set to an empty text:
  // the destructor unsets it in the first case and restores it in the second.
  std::optional<std::string> old_;
};

// Keeps the permission bits and masks off the file type. A path that cannot be read gives 0, which
// matches none of the modes expected here, so a missing folder fails the comparison.
mode_t ModeOf(const fs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

TEST(DesktopDevice, DataFolderFollowsXdgDataHomeThenTheUsersHome) {
  struct Case {
    // Null stands for a variable that is not set, or an account without a home. The table expects
    // an empty text to be passed over just as null is.
    const char *xdg, *home, *account;
    fs::path expected;
  };
  const Case cases[] = {
      {"/data", "/home/u", "/home/pw", "/data/orvanta"},
      {"", "/home/u", "/home/pw", "/home/u/.local/share/orvanta"},
      // A relative XDG_DATA_HOME is invalid and ignored.
      {"rel", "/home/u", "/home/pw", "/home/u/.local/share/orvanta"},
      {nullptr, "/home/u", nullptr, "/home/u/.local/share/orvanta"},
      // Without HOME, the home the password database gives the user.
      {nullptr, nullptr, "/home/pw", "/home/pw/.local/share/orvanta"},
      {"", "", "/home/pw", "/home/pw/.local/share/orvanta"},
      // Without any home there is no data folder: never one in a folder
      // that every user shares.
      {nullptr, nullptr, nullptr, ""},
      {nullptr, "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::DesktopDevice::DataPathFrom(c.xdg, c.home, c.account), c.expected)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)") << " "
        << (c.account ? c.account : "(none)");
  }
}

TEST(DesktopDevice, TheAccountsHomeComesFromThePasswordDatabase) {
  // The test runs as a user with an entry, as the game does.
  const std::string home = engine::DesktopDevice::AccountHome();
  // Stops here on an empty result, since the path checks below would say nothing useful about it.
  ASSERT_FALSE(home.empty());
  EXPECT_TRUE(fs::path(home).is_absolute()) << home;
  EXPECT_NE(fs::path(home), fs::temp_directory_path());
}

TEST(DesktopDevice, IdentifierIsStableHiddenAndLongEnough) {
  const std::string machine = "0123456789abcdef0123456789abcdef";
  const std::string id = engine::DesktopDevice::IdentifierFromMachineId(machine);
  EXPECT_EQ(id, engine::DesktopDevice::IdentifierFromMachineId(machine));
  EXPECT_EQ(id.size(), 36u);
  // Searches for the first eight characters only, so an identifier that merely splits the machine
  // id with hyphens further along is caught as well.
  EXPECT_EQ(id.find(machine.substr(0, 8)), std::string::npos);
  std::string noHyphens;
  for (char c : id) {
    if (c != '-') noHyphens.push_back(c);
  }
  EXPECT_GE(noHyphens.size(), 16u);
  EXPECT_NE(id, engine::DesktopDevice::IdentifierFromMachineId("another machine"));
  EXPECT_EQ(engine::DesktopDevice::IdentifierFromMachineId(""), "");
}

// An empty variable counts as not set, and the winner comes back unchanged, with its encoding
// suffix.
TEST(DesktopDevice, LocaleTakesTheFirstSetVariable) {
  EXPECT_EQ(engine::DesktopDevice::LocaleFrom("ru_RU.UTF-8", "en_US", "de_DE"), "ru_RU.UTF-8");
  EXPECT_EQ(engine::DesktopDevice::LocaleFrom("", "en_US", "de_DE"), "en_US");
  EXPECT_EQ(engine::DesktopDevice::LocaleFrom(nullptr, nullptr, "ru_UA"), "ru_UA");
  EXPECT_EQ(engine::DesktopDevice::LocaleFrom(nullptr, nullptr, nullptr), "");
}

TEST(DesktopDevice, TheDataFolderIsMadePrivateWithTheFoldersAboveIt) {
  TempFolder root;
  // Neither `data` nor `home` exists yet, so one call has to make three levels, and the mode of
  // each is checked.
  const fs::path home = root.path() / "data" / "home";
  DataHome env(home);
  engine::DesktopDevice device;
  const fs::path data = device.PersistentDataPath();
  EXPECT_EQ(data, home / "orvanta");
  EXPECT_TRUE(fs::is_directory(data));
  EXPECT_EQ(ModeOf(data), 0700u);
  EXPECT_EQ(ModeOf(home), 0700u);
  EXPECT_EQ(ModeOf(root.path() / "data"), 0700u);
  // A second start finds it and changes nothing.
  EXPECT_EQ(device.PersistentDataPath(), data);
  EXPECT_EQ(ModeOf(data), 0700u);
}

TEST(DesktopDevice, AnExistingDataFolderKeepsItsMode) {
  TempFolder home;
  fs::create_directory(home.path() / "orvanta");
  // chmod is not subject to the umask, so each pass starts from exactly the mode it names.
  for (mode_t mode : {0755u, 0750u, 0700u}) {
    ASSERT_EQ(::chmod((home.path() / "orvanta").c_str(), mode), 0);
    DataHome env(home.path());
    engine::DesktopDevice().PersistentDataPath();
    EXPECT_EQ(ModeOf(home.path() / "orvanta"), mode);
  }
}

TEST(DesktopDevice, TheGameOpensItsDataFolderOnlyWhenItIsThePlayersOwn) {
  TempFolder home;
  DataHome env(home.path());
  // Made private when it is not there.
  EXPECT_EQ(engine::DesktopDevice().OpenDataFolder().path(), home.path() / "orvanta");
  EXPECT_EQ(ModeOf(home.path() / "orvanta"), 0700u);
  // Shared with the group: refused, in one line that names the folder.
  ASSERT_EQ(::chmod((home.path() / "orvanta").c_str(), 0770), 0);
  // Caught by hand because the message is examined as well; reaching ADD_FAILURE means nothing was
  // thrown.
  try {
    engine::DesktopDevice().OpenDataFolder();
    ADD_FAILURE() << "a folder others may write in was used";
  } catch (const engine::DataFolderError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find((home.path() / "orvanta").string()), std::string::npos) << what;
    EXPECT_EQ(what.find('\n'), std::string::npos) << what;
  }
  // A file in the way is named too.
  fs::remove(home.path() / "orvanta");
  std::ofstream(home.path() / "orvanta") << "in the way";
  EXPECT_THROW(engine::DesktopDevice().OpenDataFolder(), engine::DataFolderError);
}

TEST(DesktopDevice, AFileWhereTheDataFolderGoesIsLogged) {
  TempFolder home;
  std::ofstream(home.path() / "orvanta") << "in the way";
  std::vector<std::string> log;
  // The sink writes into the local `log`, so the earlier sink must be back before `log` goes away.
  // That is done ahead of the ASSERT, which leaves the test at once when it fails.
  const engine::Log::Sink previous = engine::Log::SetSink([&log](std::string_view line) { log.emplace_back(line); });
  DataHome env(home.path());
  engine::DesktopDevice().PersistentDataPath();
  engine::Log::SetSink(previous);
  ASSERT_EQ(log.size(), 1u);
  // rfind from position 0 can match only at the start, so this is a test for a prefix.
  EXPECT_EQ(log[0].rfind("cannot create the data folder", 0), 0u) << log[0];
}

}  // namespace
