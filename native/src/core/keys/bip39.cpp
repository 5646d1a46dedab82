/*
 * Converts between BIP-39 entropy and English recovery words. Encoding appends the leading bits of
 * the entropy's SHA-256 and reads the bit string eleven bits at a time as word-list indexes.
 * Decoding normalises and splits the text and rebuilds the same bit string from each word's index.
 * It accepts the result only when the trailing bits match the SHA-256 of the leading ones. Secret
 * intermediate buffers are wiped on every exit.
 */
#include "core/keys/bip39.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/keys/english_words.h"

namespace bcr::keys::bip39 {

namespace {

constexpr std::size_t kBitsPerWord = 11;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The returned views point into `text`, which must outlive them; runs of white space produce no
// empty words.
std::vector<std::string_view> splitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && isSpace(text[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && !isSpace(text[pos])) ++pos;
    if (pos > start) words.push_back(text.substr(start, pos - start));
  }
  return words;
}

std::optional<std::size_t> wordIndex(std::string_view word) {
  const auto& list = englishWords();
  // Binary search, which relies on the word list being sorted.
  const auto it = std::lower_bound(list.begin(), list.end(), word);
  if (it == list.end() || *it != word) return std::nullopt;
  return static_cast<std::size_t>(it - list.begin());
}

// Bit `i` (most significant first) of the entropy followed by its SHA-256.
bool bitAt(ByteView entropy, const Hash256& checksum, std::size_t i) {
  const std::size_t entropyBits = entropy.size() * 8;
  const std::uint8_t byte = i < entropyBits ? entropy[i / 8] : checksum[(i - entropyBits) / 8];
  return ((byte >> (7 - i % 8)) & 1U) != 0;
}

}  // namespace

std::string entropyToMnemonic(ByteView entropy) {
  const std::size_t size = entropy.size();
  if (size < 16 || size > 32 || size % 4 != 0) {
    throw std::invalid_argument("Recovery words need 16 to 32 bytes of entropy, in steps of 4");
  }
  Hash256 checksum = sha256(entropy);
  const WipeOnExit wipeChecksum(checksum);
  // The checksum has size/4 bits, one per 32 bits of entropy: 16 bytes give (128 + 4) / 11 = 12
  // words, 32 bytes give (256 + 8) / 11 = 24.
  const std::size_t wordCount = (size * 8 + size / 4) / kBitsPerWord;
  std::string words;
  words.reserve(wordCount * 9);
  for (std::size_t w = 0; w < wordCount; ++w) {
    std::size_t index = 0;
    for (std::size_t b = 0; b < kBitsPerWord; ++b) {
      index = (index << 1) | (bitAt(entropy, checksum, w * kBitsPerWord + b) ? 1U : 0U);
    }
    if (w > 0) words += ' ';
    words += englishWords()[index];
  }
  return words;
}

std::optional<Bytes> mnemonicToEntropy(std::string_view mnemonic) {
  std::string normal = normalizeMnemonic(mnemonic);
  const WipeOnExit wipeNormal(normal);
  const std::vector<std::string_view> words = splitWords(normal);
  const std::size_t count = words.size();
  if (count < 12 || count > 24 || count % 3 != 0) return std::nullopt;

  const std::size_t totalBits = count * kBitsPerWord;
  // One checksum bit per 33 bits: 12 words give 132 bits, 4 of them checksum, leaving 128 bits (16
  // bytes) of entropy, held in a 17-byte buffer.
  const std::size_t checksumBits = totalBits / 33;
  Bytes bits((totalBits + 7) / 8, 0);
  const WipeOnExit wipeBits(bits);
  for (std::size_t w = 0; w < count; ++w) {
    const auto index = wordIndex(words[w]);
    if (!index) return std::nullopt;
    for (std::size_t b = 0; b < kBitsPerWord; ++b) {
      if (((*index >> (kBitsPerWord - 1 - b)) & 1U) == 0) continue;
      const std::size_t at = w * kBitsPerWord + b;
      bits[at / 8] = static_cast<std::uint8_t>(bits[at / 8] | (0x80U >> (at % 8)));
    }
  }
  Bytes entropy(bits.begin(), bits.begin() + static_cast<std::ptrdiff_t>((totalBits - checksumBits) / 8));
  Hash256 checksum = sha256(entropy);
  const WipeOnExit wipeChecksum(checksum);
  bool matches = true;
  // Every checksum bit is compared before the result is decided.
  for (std::size_t i = 0; i < checksumBits; ++i) {
    const std::size_t at = entropy.size() * 8 + i;
    const bool expected = ((checksum[i / 8] >> (7 - i % 8)) & 1U) != 0;
    const bool found = ((bits[at / 8] >> (7 - at % 8)) & 1U) != 0;
    matches = matches && expected == found;
  }
  if (!matches) {
    wipe(entropy);
    return std::nullopt;
  }
  return entropy;
}

std::string normalizeMnemonic(std::string_view mnemonic) {
  std::string normal;
  normal.reserve(mnemonic.size());
  for (std::string_view word : splitWords(mnemonic)) {
    if (!normal.empty()) normal += ' ';
    // Only ASCII letters are lower-cased; other bytes pass through unchanged and are then compared
    // byte for byte with the list.
    for (char c : word) normal += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return normal;
}

}  // namespace bcr::keys::bip39
