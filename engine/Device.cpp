/*
 * Finds or makes the folder for the game's files, derives a device identifier and a locale, and
 * hands links to the desktop. The static derivations work on the values passed to them, while
 * their callers gather those values from the environment, the password database and the machine id
 * files. Both ways to the data folder compute the same path and create it the same way; they
 * differ in failure, one logging and still returning the path, the other throwing.
 */
#include "engine/Device.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <thread>

#include "engine/Log.h"

extern char** environ;

namespace engine {
namespace {

// Domain separation for the identifier: the same machine gives another value
// to every other program that hashes its machine id.
constexpr char kIdentifierKey[] = "ORVANTA device identifier v1";

// A file that cannot be opened gives an empty string, the same as a blank first line, so the
// caller needs one test to move on to its next source.
std::string ReadFirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  if (in) std::getline(in, line);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

}  // namespace

std::filesystem::path DesktopDevice::DataPathFrom(const char* xdgDataHome, const char* home, const char* accountHome) {
  std::filesystem::path base;
  // A relative XDG_DATA_HOME is passed over as if unset, since it would make the folder depend on
  // the working directory. With "data" there and HOME "/home/u", the result is
  // /home/u/.local/share/orvanta.
  if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
    base = xdgDataHome;
  } else if (home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else if (accountHome && *accountHome) {
    base = std::filesystem::path(accountHome) / ".local" / "share";
  } else {
    return {};
  }
  return base / "orvanta";
}

std::string DesktopDevice::AccountHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf may give -1 for no fixed limit, hence the fallback size; the size is only a first
  // guess, and ERANGE doubles it.
  std::vector<char> buf(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  while (::getpwuid_r(::geteuid(), &entry, buf.data(), buf.size(), &found) == ERANGE) buf.resize(buf.size() * 2);
  // pw_dir points into buf, so it must be copied into the returned string before buf goes.
  return found && found->pw_dir ? found->pw_dir : "";
}

bool DesktopDevice::CreatePrivateFolder(const std::filesystem::path& folder, std::string& error) {
  std::filesystem::path made;
  for (const std::filesystem::path& part : folder) {
    made /= part;
    // The save is the player's own: nobody else may list or open it. A folder
    // that already exists is the user's to set, and keeps its mode.
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
      error = std::strerror(errno);
      return false;
    }
  }
  std::error_code ec;
  // EEXIST above also covers a plain file standing under the name, so the end result is checked
  // here.
  if (!std::filesystem::is_directory(folder, ec)) {
    error = "not a folder";
    return false;
  }
  return true;
}

namespace {

std::filesystem::path DataPath() {
  const char* home = std::getenv("HOME");
  // The password database is asked only when HOME is unset or empty.
  const std::string account = home && *home ? "" : DesktopDevice::AccountHome();
  return DesktopDevice::DataPathFrom(std::getenv("XDG_DATA_HOME"), home, account.c_str());
}

constexpr char kNoHome[] = "no folder to keep the game's data in: HOME is not set and the password database gives no home";

}  // namespace

std::filesystem::path DesktopDevice::PersistentDataPath() {
  const std::filesystem::path path = DataPath();
  if (path.empty()) {
    Log::Line(kNoHome);
  } else if (std::string error; !CreatePrivateFolder(path, error)) {
    Log::Line("cannot create the data folder: " + error);
  }
  return path;
}

DataFolder DesktopDevice::OpenDataFolder() {
  const std::filesystem::path path = DataPath();
  if (path.empty()) throw DataFolderError(kNoHome);
  if (std::string error; !CreatePrivateFolder(path, error)) {
    throw DataFolderError("cannot create the data folder " + path.string() + ": " + error);
  }
  // DataFolder can be neither copied nor moved, so it has to be built directly in the return
  // statement.
  return DataFolder(path);
}

std::string DesktopDevice::IdentifierFromMachineId(const std::string& machineId) {
  // Without this, every machine lacking an id would share one identifier.
  if (machineId.empty()) return {};
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  // The key's length leaves out its closing zero byte. Changing the key or its length changes
  // every device's identifier.
  HMAC(EVP_sha256(), kIdentifierKey, static_cast<int>(sizeof kIdentifierKey - 1),
       reinterpret_cast<const unsigned char*>(machineId.data()), machineId.size(), mac, &len);
  static const char* hex = "0123456789abcdef";
  std::string out;
  // 16 bytes as a 8-4-4-4-12 hexadecimal identifier.
  for (unsigned i = 0; i < 16 && i < len; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out.push_back(hex[mac[i] >> 4]);
    out.push_back(hex[mac[i] & 15]);
  }
  return out;
}

std::string DesktopDevice::DeviceUniqueIdentifier() {
  std::string id = ReadFirstLine("/etc/machine-id");
  if (id.empty()) id = ReadFirstLine("/var/lib/dbus/machine-id");
  return IdentifierFromMachineId(id);
}

std::string DesktopDevice::LocaleFrom(const char* lcAll, const char* lcMessages, const char* lang) {
  // The first non-empty value wins: an empty LC_ALL, no LC_MESSAGES and LANG "en_GB" give "en_GB".
  for (const char* v : {lcAll, lcMessages, lang}) {
    if (v && *v) return v;
  }
  return {};
}

std::string DesktopDevice::SystemLocale() {
  return LocaleFrom(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

void DesktopDevice::OpenURL(const std::string& url) {
  // No shell: the address is one argument of xdg-open and nothing else.
  std::string program = "xdg-open";
  // argv wants writable characters, so the address is copied.
  std::string arg = url;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    Log::Line("cannot open a web page: xdg-open is missing");
    return;
  }
  // Reap it when it exits; xdg-open hands the page to the browser and returns.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
}

}  // namespace engine
