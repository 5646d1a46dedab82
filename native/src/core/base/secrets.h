#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Passphrase hashing and sealing of the wallet seed.
//
// One Argon2id run (libsodium) over the passphrase and a random 16-byte salt
// yields 64 bytes: the first 32 are the sealing key, which is never stored;
// the last 32 are the verifier, which is stored and compared in constant time.
// The seed is sealed with AES-256-GCM (OpenSSL) under the sealing key.
namespace bcr::secrets {

using Salt = std::array<unsigned char, 16>;

struct KdfParams {
  std::uint64_t opsLimit = 0;
  std::uint64_t memLimit = 0;
  static KdfParams standard();
};

// Holds key material and wipes it when it goes away.
class SecretBytes {
 public:
  SecretBytes() = default;
  explicit SecretBytes(std::size_t size) : m_bytes(size) {}
  SecretBytes(const SecretBytes&) = default;
  SecretBytes& operator=(const SecretBytes&) = default;
  SecretBytes(SecretBytes&& other) noexcept;
  SecretBytes& operator=(SecretBytes&& other) noexcept;
  ~SecretBytes();

  unsigned char* data() { return m_bytes.data(); }
  const unsigned char* data() const { return m_bytes.data(); }
  std::size_t size() const { return m_bytes.size(); }
  bool empty() const { return m_bytes.empty(); }
  std::string_view view() const;

 private:
  std::vector<unsigned char> m_bytes;
};

struct DerivedKeys {
  SecretBytes sealingKey;               // 32 bytes, memory only
  std::vector<unsigned char> verifier;  // 32 bytes, stored
};

Salt randomSalt();
std::vector<unsigned char> randomBytes(std::size_t count);

// The slow derivation; run it outside any lock.
DerivedKeys derive(std::string_view passphrase, const Salt& salt, const KdfParams& params);
bool verifierMatches(const std::vector<unsigned char>& stored, const std::vector<unsigned char>& derived);

// nonce (12) || ciphertext || tag (16); `context` is bound as associated data.
std::vector<unsigned char> seal(const SecretBytes& key, std::string_view plain, std::string_view context);
// Throws when the key is wrong or the bytes were changed.
SecretBytes open(const SecretBytes& key, const std::vector<unsigned char>& sealed, std::string_view context);

}  // namespace bcr::secrets
