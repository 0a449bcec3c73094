// Device and application services: where the game keeps its data, who the
// device is, which language it speaks, and the few things the game asks of
// the desktop (open a link, quit).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/DataFolder.h"

namespace engine {

class IDevice {
 public:
  virtual ~IDevice() = default;
  // The folder the game's files live in; created on first use, private to
  // the user.
  virtual std::filesystem::path PersistentDataPath() = 0;
  // A stable identifier of this device, never the raw machine identifier.
  // Empty when the device has none.
  virtual std::string DeviceUniqueIdentifier() = 0;
  // The locale name the user runs with ("ru_RU.UTF-8", "en_GB", ...).
  virtual std::string SystemLocale() = 0;
  virtual void OpenURL(const std::string& url) = 0;
  virtual void Quit() = 0;
  virtual bool QuitRequested() const = 0;
};

// The Linux desktop: XDG data home, an identifier derived from the machine id,
// the locale from the environment, xdg-open for links.
class DesktopDevice : public IDevice {
 public:
  // Empty when the user has no home folder to keep the data in (the log
  // says so).
  std::filesystem::path PersistentDataPath() override;
  // The data folder made if missing, opened and checked to be the player's
  // own. Throws one line that names the folder and what is wrong with it.
  DataFolder OpenDataFolder();
  std::string DeviceUniqueIdentifier() override;
  std::string SystemLocale() override;
  void OpenURL(const std::string& url) override;
  void Quit() override { quit_ = true; }
  bool QuitRequested() const override { return quit_; }

  // Exposed for tests: the same derivations over given inputs. The data
  // folder lies under XDG_DATA_HOME, else under HOME, else under the home
  // folder the password database gives the user (`accountHome`); empty when
  // there is none: never in a folder that other users share.
  static std::filesystem::path DataPathFrom(const char* xdgDataHome, const char* home, const char* accountHome);
  // The user's home folder in the password database; empty when none.
  static std::string AccountHome();
  static std::string IdentifierFromMachineId(const std::string& machineId);
  static std::string LocaleFrom(const char* lcAll, const char* lcMessages, const char* lang);
  // Makes `folder` and any missing folder above it with mode 0700; folders
  // that exist are left as they are. False, with the reason, when it is not
  // a folder afterwards.
  static bool CreatePrivateFolder(const std::filesystem::path& folder, std::string& error);

 private:
  bool quit_ = false;
};

// A device for tests: a given folder, identifier and locale; links and quit
// are recorded.
class FakeDevice : public IDevice {
 public:
  std::filesystem::path dataPath = std::filesystem::temp_directory_path() / "orvanta-test";
  std::string identifier = "00000000-1111-2222-3333-444444444444";
  std::string locale = "en_US.UTF-8";
  std::vector<std::string> openedUrls;
  bool quit = false;

  std::filesystem::path PersistentDataPath() override { return dataPath; }
  std::string DeviceUniqueIdentifier() override { return identifier; }
  std::string SystemLocale() override { return locale; }
  void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
  void Quit() override { quit = true; }
  bool QuitRequested() const override { return quit; }
};

}  // namespace engine
