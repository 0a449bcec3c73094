/*
 * Looks a relative path up in an ordered list of root folders, where an earlier root hides the
 * same file in a later one.
 */
#include "engine/Resources.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

std::vector<std::filesystem::path>& RootList() {
  static std::vector<std::filesystem::path> roots;
  return roots;
}

bool IsSafeRelative(const std::filesystem::path& p) {
  // Joining a root with an absolute path would drop the root altogether.
  if (p.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p) {
    // Compared part by part: "a..b" passes, while "a/../b" is refused even though it stays inside.
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) { RootList() = std::move(roots); }

const std::vector<std::filesystem::path>& Resources::Roots() { return RootList(); }

std::optional<std::filesystem::path> Resources::Find(std::string_view relative) {
  const std::filesystem::path rel(relative);
  if (!IsSafeRelative(rel)) return std::nullopt;
  for (const auto& root : RootList()) {
    // With an error code the check does not throw, so an unreadable root is passed over.
    std::error_code ec;
    auto full = root / rel;
    if (std::filesystem::is_regular_file(full, ec)) return full;
  }
  return std::nullopt;
}

std::filesystem::path Resources::Require(std::string_view relative) {
  if (auto found = Find(relative)) return *found;
  throw std::runtime_error("missing resource: " + std::string(relative));
}

}  // namespace engine
