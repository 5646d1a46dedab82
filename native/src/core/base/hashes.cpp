/*
 * Computes SHA-256 digests with OpenSSL, single or applied twice, and spells each as 64 lower-case
 * hex characters.
 */
#include "core/base/hashes.h"

#include <openssl/sha.h>

#include <array>

namespace bcr::hashes {

namespace {

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

Digest sha256(const unsigned char* data, std::size_t size) {
  Digest digest{};
  SHA256(data, size, digest.data());
  return digest;
}

std::string hex(const Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(digest.size() * 2);
  for (unsigned char byte : digest) {
    // The high nibble comes first: byte 0xA5 gives 'a' then '5'.
    out.push_back(kDigits[byte >> 4]);
    out.push_back(kDigits[byte & 0x0F]);
  }
  return out;
}

}  // namespace

std::string sha256Hex(std::string_view data) {
  return hex(sha256(reinterpret_cast<const unsigned char*>(data.data()), data.size()));
}

std::string sha256dHex(std::string_view data) {
  const Digest once = sha256(reinterpret_cast<const unsigned char*>(data.data()), data.size());
  // The second pass hashes the 32 raw digest bytes, not their hex text.
  return hex(sha256(once.data(), once.size()));
}

}  // namespace bcr::hashes
