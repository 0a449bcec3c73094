// Permissions the game cannot get round, for tests that run as root (whose
// rights ignore them): while this lives, a root test acts as the unprivileged
// user nobody, and the folders it names are handed to that user first so
// that they are its own. For any other user it changes nothing.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>
#include <vector>

class ActingAsAUser {
 public:
  static constexpr uid_t kNobody = 65534;

  explicit ActingAsAUser(std::vector<std::filesystem::path> ownFolders = {}) : folders_(std::move(ownFolders)) {
    if (::geteuid() != 0) return;
    for (const auto& folder : folders_) {
      if (::chown(folder.c_str(), kNobody, kNobody) != 0) return;
    }
    switched_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
  }
  ActingAsAUser(const ActingAsAUser&) = delete;
  ActingAsAUser& operator=(const ActingAsAUser&) = delete;
  ~ActingAsAUser() {
    if (!switched_) return;
    if (::seteuid(0) != 0 || ::setegid(0) != 0) return;
    // Root's again, so that the test's clean-up may remove them.
    for (const auto& folder : folders_) (void)::chown(folder.c_str(), 0, 0);
  }

 private:
  std::vector<std::filesystem::path> folders_;
  bool switched_ = false;
};
