/*
 * Builds the wallet's key operations on the BIP-39, extended-key, CashAddr and hash helpers. Fresh
 * words come from random entropy, words become a seed through PBKDF2, and a seed plus an index
 * becomes an address. The entropy, the normalised sentence and the salt are wiped before each
 * function returns.
 */
#include "core/keys/wallet_keys.h"

#include <array>
#include <stdexcept>

#include "core/keys/bip39.h"
#include "core/keys/cash_addr.h"
#include "core/keys/extended_key.h"
#include "core/keys/hashes.h"

namespace bcr::keys {

namespace {

constexpr std::size_t kEntropyBytes = 16;  // 128 bits: twelve words
constexpr int kSeedRounds = 2048;
constexpr std::uint32_t kBitcoinCashCoinType = 145;

}  // namespace

std::string generateMnemonic() {
  std::array<std::uint8_t, kEntropyBytes> entropy{};
  // Declared before randomBytes, so its destructor wipes the entropy even when random generation
  // or encoding throws.
  const WipeOnExit wipeEntropy(entropy);
  randomBytes(entropy);
  return bip39::entropyToMnemonic(entropy);
}

bool isValidMnemonic(const std::string& mnemonic) {
  auto entropy = bip39::mnemonicToEntropy(mnemonic);
  if (!entropy) return false;
  // Only validity is reported, and the recovered entropy is wiped before it is dropped.
  wipe(*entropy);
  return true;
}

Seed mnemonicToSeed(const std::string& mnemonic, const std::string& passphrase) {
  std::string sentence = bip39::normalizeMnemonic(mnemonic);
  const WipeOnExit wipeSentence(sentence);
  std::string salt = "mnemonic" + passphrase;
  const WipeOnExit wipeSalt(salt);
  return pbkdf2HmacSha512(asBytes(sentence), asBytes(salt), kSeedRounds);
}

std::string receiveAddress(const Seed& seed, std::uint32_t index) {
  // An index with the hardened bit set would turn the last path step into a hardened derivation.
  if (index >= kHardened) throw std::invalid_argument("Receive address numbers stop below 2^31");
  const std::array<std::uint32_t, 5> path{44 | kHardened, kBitcoinCashCoinType | kHardened, 0 | kHardened, 0, index};
  const ExtendedKey key = ExtendedKey::fromSeed(seed).derive(path);
  return encodeCashAddr(kTestNetPrefix, CashAddrType::PubKeyHash, hash160(key.publicKey()));
}

}  // namespace bcr::keys
