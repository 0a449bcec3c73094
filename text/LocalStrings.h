// The text keys. Tables and records store these, never texts; the texts
// themselves are in Strings.def.
#pragma once

enum class LocalStrings : int {
#define TEXT(key, eng, rus) key,
#define TEXT_AT(key, value, eng, rus) key = value,
#include "text/Strings.def"
  None  // no text; no document holds it
};

// Battle tables compute a unit kind's keys from the kind.
static_assert(static_cast<int>(LocalStrings::Units_Humans1_n) == 164);
static_assert(static_cast<int>(LocalStrings::Units_Humans1_d) == 165);
static_assert(static_cast<int>(LocalStrings::Units_Atlants5_n) == 164 + 2 * 34);
static_assert(static_cast<int>(LocalStrings::Units_Atlants5_d) == 165 + 2 * 34);
// Perk keys come three per perk from Perk_Rocket_n.
static_assert(static_cast<int>(LocalStrings::Perk_Rocket_n) == 256);
static_assert(static_cast<int>(LocalStrings::Perk_Revolution_e) == 300);
