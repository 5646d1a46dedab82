#include <algorithm>
#include <array>
#include <cctype>

#include "core/base/hashes.h"
#include "core/base/text_rules.h"
#include "core/model/ledger.h"
#include "core/records/wallet_records.h"
#include "core/rules/market_rules.h"
#include "core/rules/rule_change.h"
#include "core/rules/wallet_checks.h"

namespace bcr::rules::market {

// Custom tokens: priced first, then issued on confirmation. A priced token
// waits for its confirmation (wallet::kTokenDraftSeconds). A refused pricing
// changes nothing, so a token another call priced still waits; a confirmation
// takes the priced token whatever its outcome, so a refused one drops it.

namespace {

using wallet::kTokenIssueFee;

constexpr std::array<std::int64_t, 4> kAwards = {7'000'000, 70'000'000, 700'000'000, 7'700'000'000};

bool plainText(const std::string& text, std::size_t minLength, std::size_t maxLength) {
  if (!text::isValidUtf8(text) || text::hasControlCharacters(text)) return false;
  const std::size_t length = text::codePoints(text);
  return length >= minLength && length <= maxLength;
}

bool validTicker(const std::string& ticker) {
  return ticker.size() >= 4 && ticker.size() <= 12 &&
         std::all_of(ticker.begin(), ticker.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Every check of the token's form, then of the ticker and the funds.
TokenDraft checkedDraft(const GameState& state, const std::string& ticker, const std::string& name,
                        const std::string& url, const std::string& supply, const std::string& description,
                        const std::string& award) {
  if (!validTicker(ticker)) throw Refusal("The ticker must have 4 to 12 letters or digits.");
  if (text::nameFault(name, 4, 16) != text::NameFault::None) throw Refusal("The name must have 4 to 16 characters.");
  if (!plainText(url, 0, 200)) throw Refusal("The web address must have at most 200 characters.");
  const auto units = text::parseDecimal(supply);
  if (!units || *units < 3 || *units > 7777) throw Refusal("The supply must be a whole number from 3 to 7777.");
  if (!plainText(description, 1, 120)) throw Refusal("The description must have 1 to 120 characters.");
  const auto prize = text::parseDecimal(award);
  if (!prize || std::find(kAwards.begin(), kAwards.end(), *prize) == kAwards.end()) {
    throw Refusal("Choose an award of 0.07, 0.7, 7 or 77 coins.");
  }
  if (wallet::tickerTaken(state, ticker)) throw Refusal("Ticker " + ticker + " is already taken.");
  const std::int64_t totalCost = ledger::add(kTokenIssueFee, *prize);
  ledger::requireFunds(state, totalCost);
  return {ticker, name, url, description, *units, *prize, totalCost, 0};
}

// Runs a confirmation under the core's lock. A refusal drops the priced token
// it found, in the same step (saving only when there was one to drop), so no
// other call can price one in between and lose it.
template <typename Work>
std::string takingDraft(Work&& work) {
  return Core::instance().locked([&](Context& c) {
    Change ch{c, c.requireSession().state, {}, c.now()};
    try {
      std::string answer = work(ch);
      commitChange(ch, false);
      return answer;
    } catch (const Refusal&) {
      if (!c.requireSession().state.wallet.pendingToken.ticker.empty()) {
        GameState dropped = c.requireSession().state;
        dropped.wallet.pendingToken = {};
        c.commitState(std::move(dropped));
      }
      throw;
    }
  });
}

}  // namespace

std::string makeCustomToken(const std::string& ticker, const std::string& name, const std::string& url,
                            const std::string& supply, const std::string& description, const std::string& award) {
  return rules::change(
      [&](Change& ch) {
        TokenDraft draft = checkedDraft(ch.next, ticker, name, url, supply, description, award);
        draft.pricedAt = ch.now;
        ch.next.wallet.pendingToken = draft;
        return "{\"TotalCost\":" + std::to_string(draft.totalCost) + "}";
      },
      false);
}

std::string confirmCustomToken() {
  return takingDraft([](Change& ch) {
    GameState& s = ch.next;
    if (!wallet::draftWaiting(s, ch.now)) throw Refusal("No token to confirm.");
    const TokenDraft draft = s.wallet.pendingToken;
    s.wallet.pendingToken = {};
    checkedDraft(s, draft.ticker, draft.name, draft.url, std::to_string(draft.supply), draft.description,
                 std::to_string(draft.award));
    TokenHolding token;
    token.tokenId = hashes::sha256dHex("token:" + s.hostId + ":" + draft.ticker + ":" +
                                       std::to_string(s.nextTransactionId) + ":" + std::to_string(ch.now));
    token.name = draft.name;
    token.ticker = draft.ticker;
    token.imageUrl = wallet::kCustomTokenImage;
    const TokenHolding& held = wallet::addToken(s, token, draft.supply);
    // The fee and the award leave; the new units come in.
    ledger::debit(s, "TOKEN-ISSUE", draft.totalCost, ch.now, {held.ticker, held.number, 0});
    ledger::receiveTokens(s, ch.now, {held.ticker, held.number, draft.supply});
    wallet::payMarket(s, kTokenIssueFee, draft.award);
    s.wallet.issued.push_back(
        {held.ticker, held.tokenId, held.number, draft.name, draft.url, draft.description, draft.award, ch.now});
    ch.events.tokenDelivery.push_back(records::tokenDelivery("GTF_SLP", held, draft.description, draft.supply, ch.now));
    ++ch.events.newPaymentEvents;
    return std::string("OK");
  });
}

}  // namespace bcr::rules::market
