/*
 * Wraps OpenSSL's block coder with strict input checks. That coder takes int lengths and writes
 * whole groups, so both directions check the size, allocate for full groups and trim afterwards.
 */
#include "engine/Base64.h"

#include <openssl/evp.h>

#include <climits>
#include <stdexcept>

namespace engine::Base64 {
namespace {

bool InAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Encode(std::string_view bytes) {
  // Keeps the encoded length, four characters for every three bytes, within an int.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX / 4 * 3)) throw std::length_error("too long for Base64");
  // Five bytes make two groups, so 8 characters plus one for the terminating zero the encoder
  // writes; the resize below drops it.
  std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');
  const int len = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(len));
  return out;
}

std::optional<std::string> Decode(std::string_view text) {
  if (text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') ++padding;
  // In "AB=C" this counts one, and the loop then meets the '=' at index 2 and rejects the text.
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
  for (std::size_t i = 0; i + padding < text.size(); ++i) {
    if (!InAlphabet(text[i])) return std::nullopt;
  }
  // The library's block decoder trims and skips what it thinks is space; the
  // check above leaves it nothing to skip, and its output counts the padding.
  std::string out(text.size() / 4 * 3, '\0');
  const int len = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (len < 0 || static_cast<std::size_t>(len) != out.size()) return std::nullopt;
  // "QQ==" decodes to three bytes, two of them from padding, which leaves one.
  out.resize(out.size() - padding);
  return out;
}

}  // namespace engine::Base64
