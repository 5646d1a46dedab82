#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/keys/hashes.h"

// BIP-39 recovery words on the English list: entropy <-> words with the SHA-256 checksum.
namespace bcr::keys::bip39 {

// The words of 16, 20, 24, 28 or 32 bytes of entropy (12 to 24 words), one space apart.
// Throws std::invalid_argument for any other entropy size.
std::string entropyToMnemonic(ByteView entropy);

// The entropy of valid words (12, 15, 18, 21 or 24 list words with a matching checksum), or nothing.
// The text is read in its normal form (see normalizeMnemonic). The caller wipes the result.
std::optional<Bytes> mnemonicToEntropy(std::string_view mnemonic);

// The canonical form of typed words: ASCII letters lower-cased, words one space apart, no space
// at either end. For a valid mnemonic this is exactly the sentence the seed is computed from.
std::string normalizeMnemonic(std::string_view mnemonic);

}  // namespace bcr::keys::bip39
