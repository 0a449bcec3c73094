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

// The library counts in int.
void CheckLength(std::string_view s) {
  if (s.size() > static_cast<std::size_t>(INT_MAX - 16)) throw std::length_error("text too long to encrypt");
}

Context NewContext() {
  Context ctx(EVP_CIPHER_CTX_new());
  if (!ctx) throw std::runtime_error("cannot make a cipher context");
  return ctx;
}

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

}  // namespace

Aes128Ecb::Aes128Ecb(std::string_view key) {
  if (key.size() != kKeySize) throw std::invalid_argument("an AES-128 key has 16 bytes");
  std::copy(key.begin(), key.end(), key_.begin());
}

Aes128Ecb::~Aes128Ecb() { OPENSSL_cleanse(key_.data(), key_.size()); }

std::string Aes128Ecb::Encrypt(std::string_view plain) const {
  CheckLength(plain);
  Context ctx = NewContext();
  if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key_.data(), nullptr) != 1) {
    throw std::runtime_error("cannot start the cipher");
  }
  std::string out(plain.size() + 16, '\0');
  int len = 0;
  int tail = 0;
  if (EVP_EncryptUpdate(ctx.get(), Bytes(out), &len, Bytes(plain), static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), Bytes(out) + len, &tail) != 1) {
    throw std::runtime_error("cannot encrypt");
  }
  out.resize(static_cast<std::size_t>(len + tail));
  return out;
}

std::optional<std::string> Aes128Ecb::Decrypt(std::string_view cipher) const {
  if (cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
  CheckLength(cipher);
  Context ctx = NewContext();
  if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key_.data(), nullptr) != 1) {
    throw std::runtime_error("cannot start the cipher");
  }
  std::string out(cipher.size() + 16, '\0');
  int len = 0;
  int tail = 0;
  if (EVP_DecryptUpdate(ctx.get(), Bytes(out), &len, Bytes(cipher), static_cast<int>(cipher.size())) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), Bytes(out) + len, &tail) != 1) {
    OPENSSL_cleanse(out.data(), out.size());
    return std::nullopt;
  }
  out.resize(static_cast<std::size_t>(len + tail));
  return out;
}

}  // namespace engine
