/*
 * Encodes a payload followed by four bytes of its double SHA-256 as Base58Check text.
 */
#include "core/keys/base58.h"

#include <algorithm>

namespace bcr::keys {

namespace {

constexpr std::string_view kAlphabet = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";

}  // namespace

std::string base58CheckEncode(ByteView payload) {
  Bytes data(payload.begin(), payload.end());
  const Hash256 check = sha256(sha256(payload));
  data.insert(data.end(), check.begin(), check.begin() + 4);

  // Repeated division of the big-endian number by 58; digits come out least significant first.
  std::vector<std::uint8_t> digits;
  // Each byte needs about 1.37 base-58 digits, the ratio of log 256 to log 58.
  digits.reserve(data.size() * 138 / 100 + 1);
  for (std::uint8_t byte : data) {
    unsigned carry = byte;
    for (std::uint8_t& digit : digits) {
      // Multiplies the digits so far by 256 and adds the byte. For example, bytes 01 00 give 256 =
      // 4·58 + 24, so the digits are 24, then 4.
      carry += static_cast<unsigned>(digit) << 8;
      digit = static_cast<std::uint8_t>(carry % 58);
      carry /= 58;
    }
    while (carry > 0) {
      digits.push_back(static_cast<std::uint8_t>(carry % 58));
      carry /= 58;
    }
  }
  // Division drops leading zero bytes, so each one is written back as one '1'.
  const auto zeros = std::find_if(data.begin(), data.end(), [](std::uint8_t b) { return b != 0; }) - data.begin();
  std::string text(static_cast<std::size_t>(zeros), kAlphabet[0]);
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) text += kAlphabet[*it];
  // The payload can hold a private key (toXprv), so the working copies are wiped.
  wipe(data);
  wipe(digits);
  return text;
}

}  // namespace bcr::keys
