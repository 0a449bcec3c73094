// Strings.def as rows: every key but None with its name and both texts, in
// key order. The documents fill from it and names are looked up in it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "text/LocalStrings.h"

namespace text {

struct TextRow {
  LocalStrings key;
  std::string_view name;
  std::string_view eng;
  std::string_view rus;
};

std::span<const TextRow> TextTable();

// The key whose name is exactly `name` (case-sensitive); none for None.
std::optional<LocalStrings> KeyByName(std::string_view name);

}  // namespace text
