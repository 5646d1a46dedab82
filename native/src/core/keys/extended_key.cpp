/*
 * Derives BIP-32 private keys on libsecp256k1, sharing one blinded context created on first use.
 * fromSeed splits an HMAC-SHA512 of the seed into the master key and chain code. child hashes the
 * parent key data with the chain code and adds the left half to the parent key, and derive chains
 * child steps. The serialisations lay out the 78-byte BIP-32 record and Base58Check it. Private
 * keys, chain codes and the digests and buffers that held them are wiped.
 */
#include "core/keys/extended_key.h"

#include <secp256k1.h>

#include <algorithm>
#include <stdexcept>

#include "core/keys/base58.h"

namespace bcr::keys {

namespace {

// One signing-capable context for the process, blinded once with random bytes.
// libsecp256k1 allows concurrent use of a context through const calls.
class Secp256k1Context {
 public:
  Secp256k1Context() : m_context(secp256k1_context_create(SECP256K1_CONTEXT_NONE)) {
    if (m_context == nullptr) throw std::runtime_error("The key library could not start");
    std::array<std::uint8_t, 32> blinding{};
    randomBytes(blinding);
    // Randomises the context with fresh bytes for blinding; the bytes are wiped before the result
    // is checked, so they are wiped on failure too.
    const int ok = secp256k1_context_randomize(m_context, blinding.data());
    wipe(blinding);
    if (ok != 1) throw std::runtime_error("The key library could not start");
  }
  ~Secp256k1Context() { secp256k1_context_destroy(m_context); }
  Secp256k1Context(const Secp256k1Context&) = delete;
  Secp256k1Context& operator=(const Secp256k1Context&) = delete;

  const secp256k1_context* get() const { return m_context; }

 private:
  secp256k1_context* m_context;
};

const secp256k1_context* context() {
  // A function-local static: built once, on the first call, with thread-safe initialisation.
  static const Secp256k1Context instance;
  return instance.get();
}

void putUint32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

PublicKey publicKeyOf(const PrivateKey& privateKey) {
  secp256k1_pubkey point;
  // Fails for a key that is zero or not below the curve order.
  if (secp256k1_ec_pubkey_create(context(), &point, privateKey.data()) != 1) {
    throw std::runtime_error("Invalid private key");
  }
  PublicKey out{};
  std::size_t size = out.size();
  secp256k1_ec_pubkey_serialize(context(), out.data(), &size, &point, SECP256K1_EC_COMPRESSED);
  return out;
}

ExtendedKey ExtendedKey::fromSeed(ByteView seed) {
  if (seed.size() < 16 || seed.size() > 64) throw std::invalid_argument("A key seed has 16 to 64 bytes");
  Hash512 digest = hmacSha512(asBytes("Bitcoin seed"), seed);
  const WipeOnExit wipeDigest(digest);
  ExtendedKey key;
  // The left 32 bytes become the key, the right 32 the chain code.
  std::copy_n(digest.begin(), 32, key.m_privateKey.begin());
  std::copy_n(digest.begin() + 32, 32, key.m_chainCode.begin());
  if (secp256k1_ec_seckey_verify(context(), key.m_privateKey.data()) != 1) {
    throw std::runtime_error("This seed gives no valid master key");
  }
  return key;
}

ExtendedKey::~ExtendedKey() {
  wipe(m_privateKey);
  wipe(m_chainCode);
}

ExtendedKey ExtendedKey::child(std::uint32_t index) const {
  // The depth is one byte, so 255 is the deepest key.
  if (m_depth == 255) throw std::runtime_error("Key path too deep");
  Bytes data;
  const WipeOnExit wipeData(data);
  data.reserve(37);
  const PublicKey parentPublic = publicKey();
  // Hardened children hash 0x00 and the private key; normal ones hash the compressed public key.
  // Either way, 33 bytes plus the 4-byte index make 37.
  if (index >= kHardened) {
    data.push_back(0);
    data.insert(data.end(), m_privateKey.begin(), m_privateKey.end());
  } else {
    data.insert(data.end(), parentPublic.begin(), parentPublic.end());
  }
  putUint32(data, index);

  Hash512 digest = hmacSha512(m_chainCode, data);
  const WipeOnExit wipeDigest(digest);
  ExtendedKey key;
  key.m_privateKey = m_privateKey;
  // Adds IL to the parent key mod n; fails when IL >= n or the sum is zero.
  if (secp256k1_ec_seckey_tweak_add(context(), key.m_privateKey.data(), digest.data()) != 1) {
    throw std::runtime_error("This key path gives an invalid child key");
  }
  std::copy_n(digest.begin() + 32, 32, key.m_chainCode.begin());
  key.m_depth = static_cast<std::uint8_t>(m_depth + 1);
  // The fingerprint is the first four bytes of HASH160 of the parent's public key, which is why
  // that key is computed even for hardened children.
  const Hash160 parentId = hash160(parentPublic);
  std::copy_n(parentId.begin(), 4, key.m_parentFingerprint.begin());
  key.m_childNumber = index;
  return key;
}

ExtendedKey ExtendedKey::derive(std::span<const std::uint32_t> path) const {
  ExtendedKey key = *this;
  for (std::uint32_t index : path) key = key.child(index);
  return key;
}

PublicKey ExtendedKey::publicKey() const { return publicKeyOf(m_privateKey); }

Bytes ExtendedKey::serialise(std::uint32_t version, ByteView keyData) const {
  Bytes out;
  // 4 version + 1 depth + 4 fingerprint + 4 child number + 32 chain code + 33 key bytes = 78.
  out.reserve(78);
  putUint32(out, version);
  out.push_back(m_depth);
  out.insert(out.end(), m_parentFingerprint.begin(), m_parentFingerprint.end());
  putUint32(out, m_childNumber);
  out.insert(out.end(), m_chainCode.begin(), m_chainCode.end());
  out.insert(out.end(), keyData.begin(), keyData.end());
  return out;
}

std::string ExtendedKey::toXprv() const {
  // A zero byte brings the 32-byte private key to the 33 bytes a public key takes.
  Bytes keyData(1, 0);
  keyData.insert(keyData.end(), m_privateKey.begin(), m_privateKey.end());
  Bytes payload = serialise(0x0488ADE4U, keyData);
  std::string text = base58CheckEncode(payload);
  wipe(keyData);
  wipe(payload);
  return text;
}

std::string ExtendedKey::toXpub() const { return base58CheckEncode(serialise(0x0488B21EU, publicKey())); }

}  // namespace bcr::keys
