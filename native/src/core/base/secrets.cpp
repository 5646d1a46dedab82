/*
 * Turns a passphrase and salt into a sealing key and a verifier with one Argon2id run, and seals
 * or opens bytes with AES-256-GCM under that key. SecretBytes carries key and plaintext material
 * and zeroes its buffer when it is destroyed or overwritten by a move. derive() must come before
 * seal() and open(), which both require a 32-byte key and the same context text.
 */
#include "core/base/secrets.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sodium.h>

#include <memory>
#include <stdexcept>

namespace bcr::secrets {

namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

void ensureSodium() {
  // sodium_init runs once; if it failed, every later call throws again.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("crypto library unavailable");
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext() {
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context) throw std::runtime_error("cipher unavailable");
  return context;
}

void check(int ok) {
  if (ok != 1) throw std::runtime_error("cipher failure");
}

const unsigned char* bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

KdfParams KdfParams::standard() { return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE}; }

// Clearing the source leaves it empty, so its destructor has nothing to wipe.
SecretBytes::SecretBytes(SecretBytes&& other) noexcept : m_bytes(std::move(other.m_bytes)) { other.m_bytes.clear(); }

SecretBytes& SecretBytes::operator=(SecretBytes&& other) noexcept {
  if (this != &other) {
    // The old bytes are wiped before they are replaced.
    if (!m_bytes.empty()) sodium_memzero(m_bytes.data(), m_bytes.size());
    m_bytes = std::move(other.m_bytes);
    other.m_bytes.clear();
  }
  return *this;
}

SecretBytes::~SecretBytes() {
  if (!m_bytes.empty()) sodium_memzero(m_bytes.data(), m_bytes.size());
}

std::string_view SecretBytes::view() const { return {reinterpret_cast<const char*>(m_bytes.data()), m_bytes.size()}; }

Salt randomSalt() {
  Salt salt{};
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) throw std::runtime_error("no random source");
  return salt;
}

std::vector<unsigned char> randomBytes(std::size_t count) {
  std::vector<unsigned char> out(count);
  if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
    throw std::runtime_error("no random source");
  }
  return out;
}

DerivedKeys derive(std::string_view passphrase, const Salt& salt, const KdfParams& params) {
  ensureSodium();
  // All 64 bytes come from one run; this buffer is wiped when derive returns.
  SecretBytes both(2 * kKeySize);
  static_assert(sizeof(Salt) == crypto_pwhash_SALTBYTES);
  if (crypto_pwhash(both.data(), both.size(), passphrase.data(), passphrase.size(), salt.data(), params.opsLimit,
                    static_cast<std::size_t>(params.memLimit), crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("out of memory while hashing the passphrase");
  }
  DerivedKeys keys{SecretBytes(kKeySize),
                   std::vector<unsigned char>(both.data() + kKeySize, both.data() + 2 * kKeySize)};
  std::copy(both.data(), both.data() + kKeySize, keys.sealingKey.data());
  return keys;
}

bool verifierMatches(const std::vector<unsigned char>& stored, const std::vector<unsigned char>& derived) {
  ensureSodium();
  // Empty or different-length verifiers never match; otherwise sodium_memcmp compares them in
  // constant time.
  return stored.size() == derived.size() && !stored.empty() &&
         sodium_memcmp(stored.data(), derived.data(), stored.size()) == 0;
}

std::vector<unsigned char> seal(const SecretBytes& key, std::string_view plain, std::string_view context) {
  if (key.size() != kKeySize) throw std::runtime_error("bad sealing key");
  // The 12 random bytes serve as the nonce and also as the start of the output.
  std::vector<unsigned char> out = randomBytes(kNonceSize);
  // For example, a 5-byte plain gives 12 + 5 + 16 = 33 bytes.
  out.resize(kNonceSize + plain.size() + kTagSize);
  CipherContext ctx = newContext();
  int length = 0;
  check(EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), out.data()));
  // A null output buffer feeds the context in as associated data only.
  check(EVP_EncryptUpdate(ctx.get(), nullptr, &length, bytes(context), static_cast<int>(context.size())));
  check(EVP_EncryptUpdate(ctx.get(), out.data() + kNonceSize, &length, bytes(plain), static_cast<int>(plain.size())));
  check(EVP_EncryptFinal_ex(ctx.get(), out.data() + kNonceSize + length, &length));
  // GCM writes nothing in the final step, so the tag goes right after the ciphertext.
  check(EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, out.data() + kNonceSize + plain.size()));
  return out;
}

SecretBytes open(const SecretBytes& key, const std::vector<unsigned char>& sealed, std::string_view context) {
  // Under 28 bytes, there is no room for both the nonce and the tag.
  if (key.size() != kKeySize || sealed.size() < kNonceSize + kTagSize) throw std::runtime_error("sealed data damaged");
  const std::size_t size = sealed.size() - kNonceSize - kTagSize;
  SecretBytes plain(size);
  CipherContext ctx = newContext();
  int length = 0;
  std::vector<unsigned char> tag(sealed.end() - kTagSize, sealed.end());
  check(EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()));
  check(EVP_DecryptUpdate(ctx.get(), nullptr, &length, bytes(context), static_cast<int>(context.size())));
  check(EVP_DecryptUpdate(ctx.get(), plain.data(), &length, sealed.data() + kNonceSize, static_cast<int>(size)));
  check(EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()));
  // The tag is checked here: a wrong key, altered bytes or a different context all fail, and plain
  // is wiped as the throw unwinds.
  if (EVP_DecryptFinal_ex(ctx.get(), plain.data() + length, &length) != 1) {
    throw std::runtime_error("sealed data damaged");
  }
  return plain;
}

}  // namespace bcr::secrets
