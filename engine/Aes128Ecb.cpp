/*
 * Encrypts and decrypts whole texts through OpenSSL, with one routine for both directions. Run
 * reports refused data as an empty optional and throws when the cipher cannot start. Encrypt turns
 * a refusal into an exception, while Decrypt passes it on, since damaged input is an ordinary
 * outcome there.
 */
#include "engine/Aes128Ecb.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

// The whole text one way: 1 encrypts, 0 decrypts. None when the text is
// refused (for decryption, padding that does not check out).
std::optional<std::string> Run(const unsigned char* key, std::string_view in, int encrypt) {
  // The library counts in int.
  if (in.size() > static_cast<std::size_t>(INT_MAX - 16)) throw std::length_error("text too long for the cipher");
  Context ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key, nullptr, encrypt) != 1) {
    throw std::runtime_error("cannot start the cipher");
  }
  // Padding adds 1 to 16 bytes, so one spare block is enough: a 16-byte text becomes 32 bytes.
  std::string out(in.size() + 16, '\0');
  int len = 0;
  int tail = 0;
  // The final call writes straight after what the update wrote. Encrypting 20 bytes gives 16 from
  // the update and 16 from the final call, 32 in all.
  if (EVP_CipherUpdate(ctx.get(), Bytes(out), &len, Bytes(in), static_cast<int>(in.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), Bytes(out) + len, &tail) != 1) {
    // After a failed decryption the buffer may already hold plain text, so it is wiped before it
    // is released.
    OPENSSL_cleanse(out.data(), out.size());
    return std::nullopt;
  }
  out.resize(static_cast<std::size_t>(len + tail));
  return out;
}

}  // namespace

// The key bytes are copied, so the caller's view need not outlive the constructor.
Aes128Ecb::Aes128Ecb(std::string_view key) {
  if (key.size() != kKeySize) throw std::invalid_argument("an AES-128 key has 16 bytes");
  std::copy(key.begin(), key.end(), key_.begin());
}

// OPENSSL_cleanse is used because a plain memset on a dying object may be optimised away.
Aes128Ecb::~Aes128Ecb() { OPENSSL_cleanse(key_.data(), key_.size()); }

std::string Aes128Ecb::Encrypt(std::string_view plain) const {
  std::optional<std::string> cipher = Run(key_.data(), plain, 1);
  if (!cipher) throw std::runtime_error("cannot encrypt");
  return *std::move(cipher);
}

std::optional<std::string> Aes128Ecb::Decrypt(std::string_view cipher) const {
  // Padding makes even an empty text one full block, so an empty cipher text cannot be valid.
  if (cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
  return Run(key_.data(), cipher, 0);
}

}  // namespace engine
