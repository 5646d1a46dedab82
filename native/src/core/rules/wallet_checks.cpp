/*
 * Implements the wallet helpers that the shop, token and wallet commands share. They book payments
 * into the market's fees and purse, tell whether a priced token still waits, check and lower-case
 * receive addresses, and find, add and check the tickers of held tokens. Addresses and tickers are
 * compared through lower(), so letter case does not make two of them differ.
 */
#include "core/rules/wallet_checks.h"

#include <algorithm>
#include <cctype>

#include "core/base/errors.h"
#include "core/keys/cash_addr.h"
#include "core/model/ledger.h"
#include "core/sim/session.h"

namespace bcr::rules::wallet {

namespace {

std::string lower(std::string text) {
  // Lower-cases byte by byte, and the cast through unsigned char keeps tolower defined for bytes
  // above 127.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void payMarket(GameState& state, std::int64_t fee, std::int64_t rest) {
  // Both sums go through ledger::add, as every other balance change here does.
  state.market.fees = ledger::add(state.market.fees, fee);
  state.market.purse = ledger::add(state.market.purse, rest);
}

bool draftWaiting(const GameState& state, std::int64_t now) {
  const TokenDraft& draft = state.wallet.pendingToken;
  // A draft waits while its ticker is set and fewer than kTokenDraftSeconds have passed. A draft
  // priced at 1000 waits at 1599 but no longer at 1600.
  return !draft.ticker.empty() && now - draft.pricedAt < kTokenDraftSeconds;
}

std::string requireAddress(const std::string& address) {
  const std::string text = lower(address);
  const std::string prefix = std::string(keys::kTestNetPrefix) + ":";
  // The prefix is tested on the lower-cased text, while the decoder gets the address as given.
  // Text without the prefix is refused without being decoded.
  const auto decoded = text.starts_with(prefix) ? keys::decodeCashAddr(address) : std::nullopt;
  if (!decoded || decoded->prefix != keys::kTestNetPrefix) throw Refusal("Invalid address.");
  // The lower-cased form is returned, and isOwnAddress expects its argument in exactly that form.
  return text;
}

bool isOwnAddress(const Session& session, const std::string& checkedAddress) {
  // Only the player's own addresses are lower-cased here, because the checked address already is.
  return std::any_of(session.addresses.begin(), session.addresses.end(),
                     [&](const std::string& own) { return lower(own) == checkedAddress; });
}

TokenHolding* findToken(GameState& state, const std::string& tokenId) {
  // An empty id never matches, even a holding whose own id is empty.
  auto found = std::find_if(state.tokens.begin(), state.tokens.end(),
                            [&](const TokenHolding& t) { return !tokenId.empty() && t.tokenId == tokenId; });
  return found == state.tokens.end() ? nullptr : &*found;
}

TokenHolding& addToken(GameState& state, const TokenHolding& token, std::int64_t quantity) {
  // An existing holding only gains balance, and its number and other fields stay as they are.
  if (TokenHolding* held = findToken(state, token.tokenId)) {
    held->balance = ledger::add(held->balance, quantity);
    return *held;
  }
  TokenHolding fresh = token;
  fresh.balance = quantity;
  // A number of 0 means none has been assigned yet, so a token that arrives already numbered keeps
  // its number.
  if (fresh.number == 0) fresh.number = state.wallet.nextTokenNumber++;
  state.tokens.push_back(std::move(fresh));
  // The returned reference points into state.tokens and stays valid only until that vector next
  // grows or is erased from.
  return state.tokens.back();
}

bool tickerTaken(const GameState& state, const std::string& ticker) {
  const std::string wanted = lower(ticker);
  const auto same = [&](const std::string& other) { return lower(other) == wanted; };
  // Both held and issued tokens are searched, so a ticker that was issued and then sent away
  // entirely is still taken.
  return std::any_of(state.tokens.begin(), state.tokens.end(), [&](const TokenHolding& t) { return same(t.ticker); }) ||
         std::any_of(state.wallet.issued.begin(), state.wallet.issued.end(),
                     [&](const IssuedToken& t) { return same(t.ticker); });
}

}  // namespace bcr::rules::wallet
