/*
 * Encodes and decodes CashAddr addresses of 160-bit hashes. Encoding puts a version byte carrying
 * the type before the hash and regroups the 21 bytes into 5-bit values. It computes the 40-bit
 * polymod over the prefix, a separator, those values and eight zeros. Decoding lower-cases the
 * text and requires the same polymod over prefix, payload and checksum to be zero. It then
 * regroups back to bytes and checks the version byte. Each 5-bit value is written as the kCharset
 * character at that position.
 */
#include "core/keys/cash_addr.h"

#include <algorithm>
#include <array>
#include <vector>

namespace bcr::keys {

namespace {

constexpr std::string_view kCharset = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";
constexpr std::size_t kChecksumLength = 8;
constexpr std::size_t kPayloadLength = 34;  // (1 version byte + 20 hash bytes) * 8 bits / 5, rounded up

using Values = std::vector<std::uint8_t>;  // 5-bit values

std::uint64_t polymod(const Values& values) {
  static constexpr std::array<std::uint64_t, 5> kGenerators{0x98f2bc8e61ULL, 0x79b76d99e2ULL, 0xf33e5fb3c4ULL,
                                                            0xae2eabe2a8ULL, 0x1e4f43e470ULL};
  std::uint64_t c = 1;
  for (std::uint8_t d : values) {
    // c holds a 40-bit remainder; its top five bits decide which generators are folded in after
    // the shift.
    const auto c0 = static_cast<std::uint8_t>(c >> 35);
    c = ((c & 0x07ffffffffULL) << 5) ^ d;
    for (std::size_t i = 0; i < kGenerators.size(); ++i) {
      if ((c0 >> i) & 1U) c ^= kGenerators[i];
    }
  }
  // The final XOR with 1 means that an address run through again with its checksum appended gives
  // exactly 0, which decodeCashAddr tests for.
  return c ^ 1;
}

// The checksum input: the low 5 bits of each prefix character, a zero separator, then the payload.
Values checksumInput(std::string_view prefix, const Values& payload) {
  Values values;
  values.reserve(prefix.size() + 1 + payload.size() + kChecksumLength);
  for (char c : prefix) values.push_back(static_cast<std::uint8_t>(c & 0x1f));
  values.push_back(0);
  values.insert(values.end(), payload.begin(), payload.end());
  return values;
}

// Regroups a big-endian bit string from groups of `fromBits` into groups of `toBits`. With
// `pad`, the last group is filled with zero bits; without, leftover bits must be zero padding.
std::optional<Bytes> regroupBits(ByteView in, int fromBits, int toBits, bool pad) {
  Bytes out;
  unsigned acc = 0;
  int bits = 0;
  const unsigned mask = (1U << toBits) - 1;
  for (std::uint8_t value : in) {
    // For the 8-to-5 and 5-to-8 uses here at most twelve bits are pending (fewer than toBits left
    // plus one new group), so the mask drops only bits already emitted.
    acc = ((acc << fromBits) | value) & 0xfffU;
    bits += fromBits;
    while (bits >= toBits) {
      bits -= toBits;
      out.push_back(static_cast<std::uint8_t>((acc >> bits) & mask));
    }
  }
  // Encoding 21 bytes: 168 bits make 33 full groups with 3 bits left, padded into a 34th value.
  if (pad && bits > 0) out.push_back(static_cast<std::uint8_t>((acc << (toBits - bits)) & mask));
  // Decoding 34 values: 170 bits give 21 bytes with 2 bits left, which must be zero; a whole
  // leftover group of fromBits or more is refused too.
  if (!pad && (bits >= fromBits || (acc & ((1U << bits) - 1)) != 0)) return std::nullopt;
  return out;
}

std::string lowerCase(std::string_view text, bool& mixed) {
  bool lower = false;
  bool upper = false;
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') lower = true;
    if (c >= 'A' && c <= 'Z') {
      upper = true;
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  // Only a mix of cases is refused; all-upper-case text is read in its lower-case form.
  mixed = lower && upper;
  return out;
}

std::optional<Values> decodeCharacters(std::string_view text) {
  Values values;
  values.reserve(text.size());
  for (char c : text) {
    const std::size_t at = kCharset.find(c);
    if (at == std::string_view::npos) return std::nullopt;
    values.push_back(static_cast<std::uint8_t>(at));
  }
  return values;
}

}  // namespace

std::string toString(CashAddrType type) { return type == CashAddrType::ScriptHash ? "P2SH" : "P2PKH"; }

std::optional<CashAddrType> cashAddrTypeFromString(std::string_view text) {
  if (text == "P2PKH") return CashAddrType::PubKeyHash;
  if (text == "P2SH") return CashAddrType::ScriptHash;
  return std::nullopt;
}

std::string encodeCashAddr(std::string_view prefix, CashAddrType type, const Hash160& hash) {
  // Type in bits 3 to 6 and all size bits zero, e.g. ScriptHash gives 0x08.
  Bytes versioned{static_cast<std::uint8_t>(static_cast<unsigned>(type) << 3)};  // size bits 0: 160 bits
  versioned.insert(versioned.end(), hash.begin(), hash.end());
  const Values payload = *regroupBits(versioned, 8, 5, true);
  Values input = checksumInput(prefix, payload);
  input.insert(input.end(), kChecksumLength, 0);
  const std::uint64_t checksum = polymod(input);

  std::string text(prefix);
  text += ':';
  for (std::uint8_t v : payload) text += kCharset[v];
  for (std::size_t i = 0; i < kChecksumLength; ++i)
    text += kCharset[(checksum >> (5 * (kChecksumLength - 1 - i))) & 0x1fU];
  return text;
}

std::optional<CashAddr> decodeCashAddr(std::string_view address, std::string_view defaultPrefix) {
  bool mixed = false;
  const std::string text = lowerCase(address, mixed);
  if (mixed) return std::nullopt;
  const std::size_t colon = text.rfind(':');
  // rfind takes the last colon. Without one, the whole text is the body and the checksum is
  // checked against defaultPrefix.
  const std::string prefix = colon == std::string::npos ? std::string(defaultPrefix) : text.substr(0, colon);
  const std::string_view body =
      colon == std::string::npos ? std::string_view(text) : std::string_view(text).substr(colon + 1);
  // 34 payload and 8 checksum characters, 42 in all.
  if (prefix.empty() || body.size() != kPayloadLength + kChecksumLength) return std::nullopt;
  const bool plainPrefix = std::all_of(prefix.begin(), prefix.end(),
                                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
  if (!plainPrefix) return std::nullopt;
  const auto values = decodeCharacters(body);
  if (!values || polymod(checksumInput(prefix, *values)) != 0) return std::nullopt;

  const Values payload(values->begin(), values->end() - static_cast<std::ptrdiff_t>(kChecksumLength));
  const auto bytes = regroupBits(payload, 5, 8, false);
  if (!bytes || bytes->size() != 21) return std::nullopt;
  const std::uint8_t version = (*bytes)[0];
  // Bit 7 is reserved and the low three bits give the hash size, 0 meaning 160 bits; bits 3 to 6
  // hold the type.
  if ((version & 0x87U) != 0) return std::nullopt;  // reserved bit and size bits: only 160-bit hashes
  const auto typeBits = static_cast<std::uint8_t>(version >> 3);
  if (typeBits > 1) return std::nullopt;

  CashAddr out;
  out.prefix = prefix;
  out.type = static_cast<CashAddrType>(typeBits);
  std::copy(bytes->begin() + 1, bytes->end(), out.hash.begin());
  return out;
}

}  // namespace bcr::keys
