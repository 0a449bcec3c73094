// The save file's string cipher: AES-128-ECB under a key made from the
// device's identifier, with the cipher text in Base64.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Aes128Ecb.h"

class EncryptionProcessor {
 public:
  // The key is the identifier without its hyphens, its first 16 UTF-8 bytes.
  explicit EncryptionProcessor(std::string_view deviceIdentifier);
  EncryptionProcessor(const EncryptionProcessor&) = delete;
  EncryptionProcessor& operator=(const EncryptionProcessor&) = delete;
  ~EncryptionProcessor();

  // False when the identifier gives fewer than 16 bytes: there is no key.
  bool HasKey() const { return rDel.has_value(); }

  // Requires a key.
  std::string EncryptData(std::string_view text) const;
  // None for anything but the Base64 of a text enciphered under this key;
  // white space around the Base64 is ignored.
  std::optional<std::string> DecryptData(std::string_view text) const;

 private:
  std::string PrivateKey;
  std::optional<engine::Aes128Ecb> rDel;
};
