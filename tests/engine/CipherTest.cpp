/*
 * Checks the text encoding and the block cipher separately: known vectors fix the exact output,
 * round trips cover varied lengths, and malformed input must give an empty result instead of an
 * exception. A key of the wrong length is the exception, refused when the cipher is constructed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Aes128Ecb.h"
#include "engine/Base64.h"

namespace {

// Reads two digits at a time. The bound is written as i + 1 < size so that empty input does not
// wrap around, and a lone last digit is ignored.
std::string FromHex(std::string_view hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (auto [plain, encoded] : cases) {
    EXPECT_EQ(engine::Base64::Encode(plain), encoded);
    EXPECT_EQ(engine::Base64::Decode(encoded), plain) << encoded;
  }
  // These bytes include a zero, so the code must go by length and not by a terminator, and values
  // above 0x7f, which a signed char could spoil. Their encoding uses both + and /.
  const std::string bytes = FromHex("00ff10fe7f80fbff");
  EXPECT_EQ(engine::Base64::Encode(bytes), "AP8Q/n+A+/8=");
  EXPECT_EQ(engine::Base64::Decode("AP8Q/n+A+/8="), bytes);
}

TEST(Base64, LongTextStaysOnOneLine) {
  const std::string encoded = engine::Base64::Encode(std::string(1000, 'x'));
  EXPECT_EQ(encoded.find_first_of("\r\n "), std::string::npos);
  EXPECT_EQ(engine::Base64::Decode(encoded), std::string(1000, 'x'));
}

TEST(Base64, RejectsEverythingButWholePaddedGroups) {
  // The list covers lengths that are not a multiple of four, whitespace, padding in the wrong
  // place, characters outside the alphabet, and the - and _ of the URL variant.
  for (const char* bad : {"Zm9", "Zm9vY", "Zm9v\n", " Zm9v", "Zm 9v", "Zm=v", "Z===", "====", "Zm9v====", "Zm!v",
                          "Zm9-", "Zm9_", "=Zm9"}) {
    EXPECT_FALSE(engine::Base64::Decode(bad)) << bad;
  }
}

TEST(Aes128Ecb, MatchesTheStandardBlockAndPadsAWholeBlock) {
  const engine::Aes128Ecb aes(FromHex("000102030405060708090a0b0c0d0e0f"));
  const std::string plain = FromHex("00112233445566778899aabbccddeeff");
  const std::string cipher = aes.Encrypt(plain);
  ASSERT_EQ(cipher.size(), 32u);  // a whole block of padding follows
  EXPECT_EQ(cipher.substr(0, 16), FromHex("69c4e0d86a7b0430d8cdb78070b4c55a"));
  EXPECT_EQ(aes.Decrypt(cipher), plain);
}

TEST(Aes128Ecb, RoundTripsEveryLengthAroundABlock) {
  const engine::Aes128Ecb aes("0123456789abcdef");
  for (std::size_t n = 0; n <= 33; ++n) {
    const std::string plain(n, static_cast<char>('a' + n % 26));
    const std::string cipher = aes.Encrypt(plain);
    // Padding is added even to whole blocks: 15 bytes give 16, but 16 bytes give 32.
    EXPECT_EQ(cipher.size(), (n / 16 + 1) * 16);
    EXPECT_EQ(aes.Decrypt(cipher), plain);
    EXPECT_EQ(aes.Encrypt(plain), cipher) << "no initialisation vector: the same bytes every time";
  }
}

TEST(Aes128Ecb, DamagedOrForeignCipherTextGivesNone) {
  const engine::Aes128Ecb aes("0123456789abcdef");
  const engine::Aes128Ecb other("fedcba9876543210");
  const std::string cipher = aes.Encrypt("<lGameState>some text of a save</lGameState>");
  EXPECT_FALSE(aes.Decrypt(""));
  EXPECT_FALSE(aes.Decrypt(cipher.substr(0, cipher.size() - 1)));
  EXPECT_FALSE(aes.Decrypt(cipher.substr(0, 16) + "x"));
  std::string flipped = cipher;
  // Changing one cipher byte scrambles the whole last block on decryption, so its padding no
  // longer checks out.
  flipped.back() = static_cast<char>(flipped.back() ^ 0x5a);
  EXPECT_FALSE(aes.Decrypt(flipped));
  // A wrong key can by chance produce valid padding, so the test asks for a different result and
  // not for an empty one.
  EXPECT_NE(other.Decrypt(cipher), std::optional<std::string>("<lGameState>some text of a save</lGameState>"));
}

TEST(Aes128Ecb, TakesOnlyASixteenByteKey) {
  EXPECT_THROW(engine::Aes128Ecb("short"), std::invalid_argument);
  EXPECT_THROW(engine::Aes128Ecb("0123456789abcdef0"), std::invalid_argument);
}

}  // namespace
