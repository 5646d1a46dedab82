#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/keys/hashes.h"

namespace bcr::keys {

inline constexpr std::uint32_t kHardened = 0x80000000U;

using PrivateKey = std::array<std::uint8_t, 32>;
using ChainCode = std::array<std::uint8_t, 32>;
using PublicKey = std::array<std::uint8_t, 33>;  // compressed SEC form

// A BIP-32 extended private key: the key, its chain code and its place in the tree.
// The secret parts are wiped when the object goes away. Derivation throws
// std::runtime_error in the (astronomically rare) case BIP-32 calls invalid.
class ExtendedKey {
 public:
  // The master key of a seed (16 to 64 bytes), HMAC-SHA512 keyed with "Bitcoin seed".
  static ExtendedKey fromSeed(ByteView seed);

  ExtendedKey(const ExtendedKey&) = default;
  ExtendedKey& operator=(const ExtendedKey&) = default;
  ~ExtendedKey();

  // The child `index`; indexes from kHardened up are hardened children.
  ExtendedKey child(std::uint32_t index) const;
  ExtendedKey derive(std::span<const std::uint32_t> path) const;

  PublicKey publicKey() const;
  const ChainCode& chainCode() const { return m_chainCode; }
  std::uint8_t depth() const { return m_depth; }

  // The Base58Check serialisations with the main-network versions ("xprv…", "xpub…").
  std::string toXprv() const;
  std::string toXpub() const;

 private:
  ExtendedKey() = default;
  Bytes serialise(std::uint32_t version, ByteView keyData) const;

  PrivateKey m_privateKey{};
  ChainCode m_chainCode{};
  std::uint8_t m_depth = 0;
  std::array<std::uint8_t, 4> m_parentFingerprint{};
  std::uint32_t m_childNumber = 0;
};

// The compressed public key of a private key, on libsecp256k1.
PublicKey publicKeyOf(const PrivateKey& privateKey);

}  // namespace bcr::keys
