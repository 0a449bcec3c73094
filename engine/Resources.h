// Where the game's pictures and sounds are found. Code names a resource by a
// relative path ("UnitAnims/Humans/1/Human1.svg", "sounds/Click.wav"); the
// roots are the folders searched, in order: the pictures kept in the source
// tree and the sounds generated into the build tree.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  static void SetRoots(std::vector<std::filesystem::path> roots);
  static const std::vector<std::filesystem::path>& Roots();

  // The first existing file for the relative path, or nothing. Absolute paths
  // and paths that climb out of a root ("..") are never resolved.
  static std::optional<std::filesystem::path> Find(std::string_view relative);
  // As Find, but a missing resource is a set-up error naming the path.
  static std::filesystem::path Require(std::string_view relative);
};

}  // namespace engine
