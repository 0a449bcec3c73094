// Scene-object templates found by resource path: the figure builder registers
// one per figure path, and a figure whose pool is empty is made from it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Scene.h"

class PrefabLoader {
 public:
  // A second template for one path throws.
  void Register(std::string path, engine::Template make);
  bool Contains(std::string_view path) const;

  // A new object made from the path's template, inactive under `parent`. A
  // path without a template is a set-up error naming the path.
  engine::GameObject& GetPrefab(std::string_view path, engine::GameObject& parent) const;

 private:
  std::map<std::string, engine::Template, std::less<>> templates_;
};
