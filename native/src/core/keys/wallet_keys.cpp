// Placeholder until the real derivation lands: deterministic, clearly fake values.
#include "core/keys/wallet_keys.h"

#include <stdexcept>

namespace bcr::keys {

std::string generateMnemonic() {
  return "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
}

bool isValidMnemonic(const std::string& mnemonic) { return !mnemonic.empty(); }

Seed mnemonicToSeed(const std::string& mnemonic, const std::string&) {
  Seed seed{};
  for (std::size_t i = 0; i < mnemonic.size(); ++i) seed[i % seed.size()] ^= static_cast<std::uint8_t>(mnemonic[i]);
  return seed;
}

std::string receiveAddress(const Seed&, std::uint32_t index) {
  return "bchtest:placeholder" + std::to_string(index);
}

}  // namespace bcr::keys
