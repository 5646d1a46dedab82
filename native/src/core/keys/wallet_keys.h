#pragma once

#include <array>
#include <cstdint>
#include <string>

// Wallet keys: BIP-39 recovery words, BIP-32/BIP-44 derivation on the path
// m/44'/145'/0'/0/i, and receive addresses written as CashAddr ("bchtest:").
// The parts live beside this file: bip39.h, extended_key.h, cash_addr.h, hashes.h.
namespace bcr::keys {

using Seed = std::array<std::uint8_t, 64>;

// Twelve English BIP-39 words with a valid checksum, drawn from the CSPRNG.
// Throws std::runtime_error if the system random generator fails.
std::string generateMnemonic();

// Whether the text is 12, 15, 18, 21 or 24 list words with a valid checksum. Typed text is
// read in its normal form: ASCII letters lower-cased, any run of white space as one space.
bool isValidMnemonic(const std::string& mnemonic);

// The BIP-39 seed of the words (PBKDF2-HMAC-SHA512, 2048 rounds, salt "mnemonic" + passphrase),
// computed from the words' normal form (see isValidMnemonic), so a retyped sentence that differs
// only in case or spacing gives the same seed. The caller wipes the seed when done.
Seed mnemonicToSeed(const std::string& mnemonic, const std::string& passphrase = "");

// The receive address number `index` (below 2^31) of the seed, e.g. "bchtest:qr...".
// Throws std::invalid_argument for a larger index.
std::string receiveAddress(const Seed& seed, std::uint32_t index);

}  // namespace bcr::keys
