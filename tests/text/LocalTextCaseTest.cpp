/*
 * Checks upper-casing of UTF-8 text in the Latin and Russian alphabets, with pairs of an input and
 * its exact expected bytes. What lies outside the two alphabets, broken byte sequences included,
 * must come out unchanged.
 */
#include <string>

#include <gtest/gtest.h>

#include "text/TextCase.h"

namespace {

class LocalUpperCase : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(LocalUpperCase, CapitalisesLatinAndRussianOnly) { EXPECT_EQ(text::ToUpper(GetParam().first), GetParam().second); }

// ё is listed apart because its code point lies outside the run from а to я. In the broken inputs,
// \xD1 is a lead byte with nothing after it, \xD0 is followed by a plain "A", and \x91\xB0 are
// continuation bytes without a lead. Cases are named by index, as these texts would not make valid
// test names.
INSTANTIATE_TEST_SUITE_P(
    Names, LocalUpperCase,
    testing::Values(std::pair{"Повелитель", "ПОВЕЛИТЕЛЬ"}, std::pair{"Робот-убийца", "РОБОТ-УБИЙЦА"},
                    std::pair{"Рыба-Кит", "РЫБА-КИТ"}, std::pair{"ещё раз!", "ЕЩЁ РАЗ!"},
                    std::pair{"ёжик Ёж", "ЁЖИК ЁЖ"}, std::pair{"База НЛО", "БАЗА НЛО"},
                    std::pair{"Армия 2 уровня", "АРМИЯ 2 УРОВНЯ"}, std::pair{"Cosmo Base", "COSMO BASE"},
                    std::pair{"War-dog", "WAR-DOG"}, std::pair{"Tank и танк", "TANK И ТАНК"},
                    std::pair{"абвгдежзийклмнопрстуфхцчшщъыьэюя", "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
                    std::pair{"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
                    std::pair{"АБВ XYZ", "АБВ XYZ"}, std::pair{"", ""},
                    // Outside the two alphabets nothing changes: other Cyrillic, Latin accents, symbols.
                    std::pair{"її є ў", "її є ў"}, std::pair{"café ß", "CAFé ß"}, std::pair{"@[`{~ 09", "@[`{~ 09"},
                    // Bytes that are not valid UTF-8 pass through as they are.
                    std::pair{"я\xD1", "Я\xD1"}, std::pair{"\xD0\x41", "\xD0\x41"}, std::pair{"\x91\xB0", "\x91\xB0"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
