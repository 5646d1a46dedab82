/*
 * Writes the wallet record as JSON text: the balance, then the transactions in reverse of their
 * stored order. Each transaction first goes through a fast path that writes its JSON straight into
 * a stack buffer, usable when every text field is printable ASCII without quotes or backslashes
 * and so needs no escaping. When that path gives up, the transaction is built as a Json object and
 * dumped, with the same keys in the same order. tokenDelivery builds one token-delivery event.
 */
#include "core/records/wallet_records.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <span>
#include <cstring>
#include <optional>
#include <string_view>

namespace bcr::records {

namespace {

// Plain printable ASCII without quotes or backslashes: written as it stands.
// Checked eight bytes at a time (a hash is most of a transaction's text).
bool plainAscii(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
  // Subtracting 1 from every byte borrows into the high bit only where a byte was zero, and `&
  // ~word` drops bytes whose high bit was already set.
  const auto anyZero = [](std::uint64_t word) { return ((word - kOnes) & ~word & kHighs) != 0; };
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    // memcpy loads eight bytes whatever the string's alignment.
    std::memcpy(&word, text.data() + at, 8);
    // Same trick with 0x20 per byte: the high bit ends up set where a byte was below 0x20.
    const bool control = ((word - kOnes * 0x20) & ~word & kHighs) != 0;  // a byte below 0x20
    // Adding 1 sets the high bit of a 0x7f byte, and OR with the word keeps it for bytes of 0x80
    // and above.
    const bool high = (((word + kOnes) | word) & kHighs) != 0;           // a byte of 0x7f or above
    // XOR with the repeated quote or backslash turns matching bytes into zeroes, which anyZero
    // then finds.
    if (control || high || anyZero(word ^ (kOnes * '"')) || anyZero(word ^ (kOnes * '\\'))) return false;
  }
  // The last 0 to 7 bytes are checked one by one; a 64-character hash needs no tail. Bytes of 0x80
  // and above are negative as signed char and fail the first test.
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') return false;
  }
  return true;
}

// Writes one transaction into `buffer`, the common case: numbers, and texts of
// plain printable ASCII without quotes or backslashes, copied as they are.
// Nothing when a text needs escaping or the buffer is too small.
std::optional<std::size_t> writeTransaction(std::span<char> buffer, const WalletTransaction& tx) {
  char* at = buffer.data();
  char* const end = buffer.data() + buffer.size();
  bool fits = true;
  const auto put = [&](std::string_view part) {
    if (!fits || part.size() > static_cast<std::size_t>(end - at)) {
      fits = false;
      return;
    }
    std::memcpy(at, part.data(), part.size());
    at += part.size();
  };
  const auto text = [&](std::string_view value) {
    // Room is checked before the ASCII test, and the bytes are copied either way; a failed test
    // still ends the write with nothing.
    if (!fits || value.size() > static_cast<std::size_t>(end - at)) {
      fits = false;
      return;
    }
    fits = plainAscii(value);
    std::memcpy(at, value.data(), value.size());
    at += value.size();
  };
  const auto number = [&](std::int64_t value) {
    const auto written = std::to_chars(at, end, value);
    // to_chars reports value_too_large when the number does not fit, and `at` only moves on
    // success.
    if (written.ec != std::errc()) fits = false;
    if (fits) at = written.ptr;
  };
  put("{\"ID\":");
  number(tx.id);
  put(",\"TxHash\":\"");
  text(tx.hash);
  put("\",\"TxType\":\"");
  text(tx.type);
  put("\",\"Value\":");
  number(tx.value);
  put(",\"TokenTicker\":\"");
  text(tx.tokenTicker);
  put("\",\"TokenID\":");
  number(tx.tokenId);
  put(",\"TokenQuantity\":");
  number(tx.tokenQuantity);
  put(",\"TxDate\":");
  number(tx.date);
  put(",\"Status\":");
  number(tx.status);
  put("}");
  if (!fits) return std::nullopt;
  return static_cast<std::size_t>(at - buffer.data());
}

Json transaction(const WalletTransaction& tx) {
  return Json{{"ID", tx.id},
              {"TxHash", tx.hash},
              {"TxType", tx.type},
              {"Value", tx.value},
              {"TokenTicker", tx.tokenTicker},
              {"TokenID", tx.tokenId},
              {"TokenQuantity", tx.tokenQuantity},
              {"TxDate", tx.date},
              {"Status", tx.status}};
}

}  // namespace

std::string walletData(const GameState& state) {
  // The two balance keys are dumped first, then the closing brace comes off so the transaction
  // list can be added inside the same object.
  std::string out = Json{{"CurrentBallance", state.balanceSat},
                         {"CurrentBalanceMonetary", static_cast<double>(state.balanceSat) / 1e8}}
                        .dump();
  // No transactions: the record has the two balance keys and no Transactions key.
  if (state.transactions.empty()) return out;
  out.pop_back();  // the closing brace
  // About 256 bytes are reserved per transaction and 20 for the frame.
  out.reserve(out.size() + state.transactions.size() * 256 + 20);
  out += ",\"Transactions\":[";
  for (auto tx = state.transactions.rbegin(); tx != state.transactions.rend(); ++tx) {
    if (tx != state.transactions.rbegin()) out += ',';
    // A transaction whose JSON exceeds 512 bytes takes the fallback.
    std::array<char, 512> buffer;
    if (const auto length = writeTransaction(buffer, *tx)) {
      out.append(buffer.data(), *length);
    } else {
      // The fallback dump escapes whatever text the fast path refused.
      out += transaction(*tx).dump();
    }
  }
  out += "]}";
  return out;
}

// The event's time is `now` and its type TOKEN; code, label and image come from the token's
// ticker, name and image URL.
Json tokenDelivery(const std::string& eventName, const TokenHolding& token, const std::string& description,
                   std::int64_t quantity, std::int64_t now) {
  return Json{{"eventName", eventName},       {"time", now},
              {"assetCode", token.ticker},    {"assetLabel", token.name},
              {"assetImage", token.imageUrl}, {"assetDescription", description},
              {"quantity", quantity},         {"type", "TOKEN"}};
}

}  // namespace bcr::records
