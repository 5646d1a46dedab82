#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/state_json.h"
#include "core/model/trade_state.h"

// What the wallet keeps beside its balance, transactions and tokens: the
// shop's one open order, the custom token priced and waiting for its
// confirmation, the tokens the player issued, a rescan under way, and the
// coins and tokens sent outside the game.
namespace bcr {

// A line of the shop order: one unit of a catalogue offer.
struct ShopOrderLine {
  std::int64_t id = 0;
  std::int64_t shopId = 0;
  std::string code;
  std::int64_t price = 0;  // satoshi
};

// The open shop order; id 0: none is open.
struct ShopOrder {
  std::int64_t id = 0;
  std::int64_t date = 0;
  std::int64_t statusDate = 0;
  std::vector<ShopOrderLine> lines;
};

// A custom token priced by its form and not confirmed yet; an empty ticker:
// none waits.
struct TokenDraft {
  std::string ticker;
  std::string name;
  std::string url;  // kept as text, never fetched nor used as a path
  std::string description;
  std::int64_t supply = 0;
  std::int64_t award = 0;      // satoshi
  std::int64_t totalCost = 0;  // issue fee + award
  std::int64_t pricedAt = 0;   // simulation time of the pricing; it waits 10 minutes
};

// A token the player issued; its ticker stays taken after the last unit left.
struct IssuedToken {
  std::string ticker;
  std::string tokenId;
  std::int64_t number = 0;
  std::string name;
  std::string url;
  std::string description;
  std::int64_t award = 0;
  std::int64_t date = 0;
};

// A shop offer dated otherwise than the catalogue's common date.
struct ShopOfferDate {
  std::string code;
  std::int64_t date = 0;
};

struct WalletState {
  ShopOrder shopOrder;
  std::vector<std::string> withdrawnOffers;  // shop codes not offered now
  std::vector<ShopOfferDate> offerDates;
  TokenDraft pendingToken;
  std::vector<IssuedToken> issued;
  std::int64_t sentAway = 0;                 // satoshi sent to addresses outside the game
  std::vector<TokenHolding> tokensSentAway;  // per token, the units (`balance`) sent outside the game
  std::int64_t rescanUntil = 0;              // simulation time a rescan ends; 0: none runs
  std::int64_t nextTokenNumber = 1;          // the internal number of the next token held
};

// Saved with the game data; missing fields keep their defaults.
BCR_STATE_JSON_DECLARE(ShopOrderLine)
BCR_STATE_JSON_DECLARE(ShopOrder)
BCR_STATE_JSON_DECLARE(TokenDraft)
BCR_STATE_JSON_DECLARE(IssuedToken)
BCR_STATE_JSON_DECLARE(ShopOfferDate)
BCR_STATE_JSON_DECLARE(WalletState)

}  // namespace bcr
