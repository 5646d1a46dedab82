#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

// The hashes and random bytes the wallet keys are made of, on OpenSSL's libcrypto.
// Every function throws std::runtime_error when libcrypto fails (never on valid input).
namespace bcr::keys {

using ByteView = std::span<const std::uint8_t>;
using Bytes = std::vector<std::uint8_t>;
using Hash160 = std::array<std::uint8_t, 20>;
using Hash256 = std::array<std::uint8_t, 32>;
using Hash512 = std::array<std::uint8_t, 64>;

inline ByteView asBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Hash256 sha256(ByteView data);
// RIPEMD-160 of the SHA-256: the key hash inside an address.
Hash160 hash160(ByteView data);
Hash512 hmacSha512(ByteView key, ByteView data);
Hash512 pbkdf2HmacSha512(ByteView password, ByteView salt, int rounds);

// Fills the buffer from the system's CSPRNG.
void randomBytes(std::span<std::uint8_t> out);

// Overwrites secret bytes in a way the compiler does not optimise away.
void wipeBytes(void* data, std::size_t size);

template <class T>
requires std::is_trivially_copyable_v<T>
void wipe(T& secret) { wipeBytes(&secret, sizeof secret); }

inline void wipe(Bytes& secret) { wipeBytes(secret.data(), secret.size()); }

// Wipes a container of secret bytes (string, vector, array) when the scope ends.
template <class Container>
class WipeOnExit {
 public:
  explicit WipeOnExit(Container& secret) : m_secret(secret) {}
  ~WipeOnExit() { wipeBytes(m_secret.data(), m_secret.size() * sizeof(*m_secret.data())); }
  WipeOnExit(const WipeOnExit&) = delete;
  WipeOnExit& operator=(const WipeOnExit&) = delete;

 private:
  Container& m_secret;
};

}  // namespace bcr::keys
