#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/keys/hashes.h"

// CashAddr: "prefix:" + base32 of (version byte, 20-byte hash) + 40-bit BCH checksum.
namespace bcr::keys {

inline constexpr std::string_view kTestNetPrefix = "bchtest";

enum class CashAddrType : std::uint8_t { PubKeyHash = 0, ScriptHash = 1 };

std::string toString(CashAddrType type);  // "P2PKH", "P2SH"
std::optional<CashAddrType> cashAddrTypeFromString(std::string_view text);

struct CashAddr {
  std::string prefix;
  CashAddrType type = CashAddrType::PubKeyHash;
  Hash160 hash{};
};

// The address of a 160-bit hash, in lower case with its prefix, e.g. "bchtest:qr...".
std::string encodeCashAddr(std::string_view prefix, CashAddrType type, const Hash160& hash);

// The parts of a 160-bit address with a valid checksum, or nothing. The text is all lower or
// all upper case; without a "prefix:" part it is read with `defaultPrefix`.
std::optional<CashAddr> decodeCashAddr(std::string_view address, std::string_view defaultPrefix = kTestNetPrefix);

}  // namespace bcr::keys
