/*
 * Expands Strings.def into a constant row array and finds keys by name through a map built from it
 * on the first call. The map's names are views of string literals, so they stay valid.
 */
#include "text/TextTable.h"

#include <string>
#include <unordered_map>

namespace text {

namespace {

constexpr TextRow kRows[] = {
#define TEXT(key, eng, rus) {LocalStrings::key, #key, eng, rus},
#include "text/Strings.def"
};

}  // namespace

std::span<const TextRow> TextTable() { return kRows; }

std::optional<LocalStrings> KeyByName(std::string_view name) {
  static const auto byName = [] {
    std::unordered_map<std::string_view, LocalStrings> map;
    for (const TextRow& row : kRows) map.emplace(row.name, row.key);
    return map;
  }();
  auto it = byName.find(name);
  if (it == byName.end()) return std::nullopt;
  return it->second;
}

}  // namespace text
