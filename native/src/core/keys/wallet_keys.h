#pragma once

#include <array>
#include <cstdint>
#include <string>

// Wallet keys: BIP-39 recovery words, BIP-32/BIP-44 derivation on the path
// m/44'/145'/0'/0/i, and receive addresses written as CashAddr ("bchtest:").
namespace bcr::keys {

using Seed = std::array<std::uint8_t, 64>;

// Twelve English BIP-39 words with a valid checksum, drawn from the CSPRNG.
std::string generateMnemonic();

// Whether the text is twelve (or more, a multiple of three) list words with a valid checksum.
bool isValidMnemonic(const std::string& mnemonic);

// The BIP-39 seed of the words (PBKDF2-HMAC-SHA512, 2048 rounds, salt "mnemonic" + passphrase).
Seed mnemonicToSeed(const std::string& mnemonic, const std::string& passphrase = "");

// The receive address number `index` of the seed, e.g. "bchtest:qr...".
std::string receiveAddress(const Seed& seed, std::uint32_t index);

}  // namespace bcr::keys
