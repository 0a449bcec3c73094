// AES with a 128-bit key in ECB mode and PKCS#7 padding. ECB has no
// initialisation vector, so one text under one key always gives the same
// bytes.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Aes128Ecb {
 public:
  static constexpr std::size_t kKeySize = 16;

  // `key` must be exactly kKeySize bytes.
  explicit Aes128Ecb(std::string_view key);
  Aes128Ecb(const Aes128Ecb&) = delete;
  Aes128Ecb& operator=(const Aes128Ecb&) = delete;
  ~Aes128Ecb();

  // Throws std::runtime_error only when the cipher library fails.
  std::string Encrypt(std::string_view plain) const;
  // None for a length that is not whole blocks or padding that does not check
  // out (a damaged text or another key).
  std::optional<std::string> Decrypt(std::string_view cipher) const;

 private:
  std::array<unsigned char, kKeySize> key_{};
};

}  // namespace engine
