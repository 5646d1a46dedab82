/*
 * Wraps libcrypto so that each OpenSSL status code becomes a std::runtime_error, and a caller gets
 * either a full-size result or an exception. Fixed-size digests go through one template that
 * checks the reported length. Every length that OpenSSL takes as an int is first passed through
 * checkedInt.
 */
#include "core/keys/hashes.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <climits>
#include <stdexcept>
#include <string>

namespace bcr::keys {

namespace {

// Hashes data in one EVP_Digest call. A null md, a failed call or a reported length other than N
// all throw, so a returned array is always fully written.
template <std::size_t N>
std::array<std::uint8_t, N> digest(const EVP_MD* md, ByteView data, const char* name) {
  std::array<std::uint8_t, N> out{};
  unsigned int size = 0;
  if (md == nullptr || EVP_Digest(data.data(), data.size(), out.data(), &size, md, nullptr) != 1 || size != N) {
    throw std::runtime_error(std::string("The ") + name + " hash is not available");
  }
  return out;
}

// OpenSSL takes these lengths as int, and a size above INT_MAX would wrap when cast, so it throws
// instead.
int checkedInt(std::size_t size) {
  if (size > static_cast<std::size_t>(INT_MAX)) throw std::runtime_error("Key material is too long");
  return static_cast<int>(size);
}

}  // namespace

Hash256 sha256(ByteView data) { return digest<32>(EVP_sha256(), data, "SHA-256"); }

Hash160 hash160(ByteView data) {
  const Hash256 inner = sha256(data);
  return digest<20>(EVP_ripemd160(), inner, "RIPEMD-160");
}

Hash512 hmacSha512(ByteView key, ByteView data) {
  Hash512 out{};
  unsigned int size = 0;
  // Only the key length goes through checkedInt here, because HMAC takes the message length as a
  // size_t.
  if (HMAC(EVP_sha512(), key.data(), checkedInt(key.size()), data.data(), data.size(), out.data(), &size) == nullptr ||
      size != out.size()) {
    throw std::runtime_error("HMAC-SHA512 failed");
  }
  return out;
}

Hash512 pbkdf2HmacSha512(ByteView password, ByteView salt, int rounds) {
  Hash512 out{};
  // OpenSSL wants a non-null pointer even for an empty password.
  static constexpr char kEmpty = '\0';
  const char* pass = password.empty() ? &kEmpty : reinterpret_cast<const char*>(password.data());
  if (PKCS5_PBKDF2_HMAC(pass, checkedInt(password.size()), salt.data(), checkedInt(salt.size()), rounds, EVP_sha512(),
                        static_cast<int>(out.size()), out.data()) != 1) {
    throw std::runtime_error("PBKDF2-HMAC-SHA512 failed");
  }
  return out;
}

void randomBytes(std::span<std::uint8_t> out) {
  if (RAND_bytes(out.data(), checkedInt(out.size())) != 1) {
    throw std::runtime_error("The system random generator failed");
  }
}

void wipeBytes(void* data, std::size_t size) {
  // A null pointer or a zero size does nothing, so wiping an empty container is allowed.
  if (data != nullptr && size > 0) OPENSSL_cleanse(data, size);
}

}  // namespace bcr::keys
