/*
 * Makes a key from the device identifier and turns save text into Base64 cipher text and back. The
 * constructor sets up the cipher only when the key is long enough. Without it encrypting throws,
 * while decrypting just returns none.
 */
#include "progress/save/EncryptionProcessor.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Base64.h"

namespace {

std::string WithoutHyphens(std::string_view identifier) {
  std::string out;
  std::copy_if(identifier.begin(), identifier.end(), std::back_inserter(out), [](char c) { return c != '-'; });
  return out;
}

std::string_view TrimSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  // For " ab\n" the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

EncryptionProcessor::EncryptionProcessor(std::string_view deviceIdentifier)
    : PrivateKey(WithoutHyphens(deviceIdentifier)) {
  // A 36-character UUID loses four hyphens and leaves 32 bytes, of which the first 16 become the
  // key.
  if (PrivateKey.size() >= engine::Aes128Ecb::kKeySize) {
    rDel.emplace(std::string_view(PrivateKey).substr(0, engine::Aes128Ecb::kKeySize));
  }
}

EncryptionProcessor::~EncryptionProcessor() { OPENSSL_cleanse(PrivateKey.data(), PrivateKey.size()); }

std::string EncryptionProcessor::EncryptData(std::string_view text) const {
  if (!rDel) throw std::logic_error("the save cipher has no key");
  return engine::Base64::Encode(rDel->Encrypt(text));
}

std::optional<std::string> EncryptionProcessor::DecryptData(std::string_view text) const {
  if (!rDel) return std::nullopt;
  std::optional<std::string> cipher = engine::Base64::Decode(TrimSpace(text));
  if (!cipher) return std::nullopt;
  return rDel->Decrypt(*cipher);
}
