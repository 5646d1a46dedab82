/*
 * Carries out the wallet's commands: sending coins, sending token units, and starting a rescan.
 * Each send pays ledger::kNetworkFee into the market's fees. When the receiver is one of the
 * player's own addresses, the sent value comes straight back as a credit or a token receipt.
 * Otherwise it is counted as gone, in sentAway for coins or per token in tokensSentAway. Each
 * command edits ch.next inside rules::change.
 */
#include "core/rules/wallet_rules.h"

#include <algorithm>

#include "core/base/envelope.h"
#include "core/base/text_rules.h"
#include "core/model/ledger.h"
#include "core/records/wallet_records.h"
#include "core/rules/market_checks.h"
#include "core/rules/rule_change.h"
#include "core/rules/wallet_checks.h"

namespace bcr::rules::wallet {

namespace {

// Units of a token that left the game, counted per token as coins sent away
// are, so that what the player ever held still adds up.
void tallySentAway(GameState& state, const TokenHolding& token, std::int64_t units) {
  // The tally is keyed by tokenId, and its balance field holds the running total of units sent
  // away.
  std::vector<TokenHolding>& sent = state.wallet.tokensSentAway;
  auto found =
      std::find_if(sent.begin(), sent.end(), [&](const TokenHolding& t) { return t.tokenId == token.tokenId; });
  if (found == sent.end()) {
    // A first tally copies the token's identity with a zero balance, and the units are then added
    // to it like any later ones.
    TokenHolding tally = token;
    tally.balance = 0;
    sent.push_back(tally);
    // The iterator is taken again after push_back, which may have moved the vector.
    found = sent.end() - 1;
  }
  found->balance = ledger::add(found->balance, units);
}

}  // namespace

std::string coinTransfer(const std::string& address, const std::string& amountSat) {
  return rules::change(
      [&](Change& ch) {
        GameState& s = ch.next;
        const std::int64_t amount = text::quantityArgument(amountSat, "Invalid amount.");
        // The dust limit is checked on the amount alone, before the network fee is added.
        if (amount < ledger::kDustLimit) {
          throw Refusal("Amount below the dust limit (" + std::to_string(ledger::kDustLimit) + " Sat).");
        }
        const std::string receiver = requireAddress(address);
        // The player pays the amount plus the network fee. For example, 5000 sat sent costs 5000 +
        // kNetworkFee.
        const std::int64_t cost = ledger::add(amount, ledger::kNetworkFee);
        const std::string hash = ledger::debit(s, "SEND", cost, ch.now).hash;
        // Only the fee goes to the market. The amount itself either returns to the player below or
        // counts as sent away.
        payMarket(s, ledger::kNetworkFee, 0);
        ++ch.events.newPaymentEvents;
        // receiver was lower-cased by requireAddress, which is the form isOwnAddress compares
        // against.
        if (isOwnAddress(ch.context.requireSession(), receiver)) {
          ledger::credit(s, amount, ch.now);
          // A send to oneself counts as two payment events, the debit and this credit.
          ++ch.events.newPaymentEvents;
        } else {
          s.wallet.sentAway = ledger::add(s.wallet.sentAway, amount);
        }
        return envelopeOk(hash);
      },
      false);
}

std::string tokenTransfer(const std::string& address, const std::string& tokenId, const std::string& quantity) {
  return rules::change(
      [&](Change& ch) {
        GameState& s = ch.next;
        const std::string receiver = requireAddress(address);
        TokenHolding* held = findToken(s, tokenId);
        if (!held) throw Refusal("Unknown token.");
        const std::int64_t units = text::quantityArgument(quantity);
        if (units > held->balance) {
          throw Refusal("Quantity exceeds your balance of " + std::to_string(held->balance) + ".");
        }
        // This only tests whether the fee can be paid. The fee is debited later, once the token
        // side has been changed.
        if (ledger::fundsRefusal(s, ledger::kNetworkFee)) throw Refusal("Insufficient funds for the network fee.");
        // A number is assigned before the copy, so the copy, the ledger part and any tally all
        // carry the same number.
        if (held->number == 0) held->number = s.wallet.nextTokenNumber++;
        // The copy is taken before the balance drops, because erase_if below may remove the
        // holding that `held` points to.
        const TokenHolding token = *held;
        held->balance -= units;
        // A holding that reaches zero is dropped from state.tokens. erase_if removes every
        // zero-balance holding, not only this one.
        if (held->balance == 0) std::erase_if(s.tokens, [](const TokenHolding& t) { return t.balance == 0; });
        const ledger::TokenPart part{token.ticker, token.number, units};
        const std::string hash = ledger::debit(s, "TOKEN-SEND", ledger::kNetworkFee, ch.now, part).hash;
        payMarket(s, ledger::kNetworkFee, 0);
        ++ch.events.newPaymentEvents;
        if (isOwnAddress(ch.context.requireSession(), receiver)) {
          // Sending to oneself re-adds the units through addToken. If the holding was just erased,
          // it is recreated from the copy and keeps its number.
          const TokenHolding& back = addToken(s, token, units);
          ledger::receiveTokens(s, ch.now, part);
          ch.events.tokenDelivery.push_back(records::tokenDelivery("RECEIVED_SLP", back, "", units, ch.now));
          ++ch.events.newPaymentEvents;
        } else {
          tallySentAway(s, token, units);
        }
        return envelopeOk(hash);
      },
      false);
}

std::string reinitialize() {
  return rules::change(
      [](Change& ch) {
        GameState& s = ch.next;
        // A rescan is refused while a market action waits, a priced token waits, or a rescan has
        // already been started.
        const bool marketWaits = market::actionWaits(ch.context.requireSession().pendingMarket, ch.now);
        if (marketWaits || draftWaiting(s, ch.now) || s.wallet.rescanUntil != 0) {
          throw Refusal("The wallet is busy. Try again later.");
        }
        // Setting rescanUntil to a non-zero value makes any further reinitialize refuse while it
        // stays set.
        s.wallet.rescanUntil = ch.now + kRescanSeconds;
        return std::string("OK");
      },
      false);
}

}  // namespace bcr::rules::wallet
