/*
 * Runs the shop's commands: a cart of coin-priced offers that is opened, filled and emptied one
 * line at a time, a checkout that pays for it and delivers it, and an immediate purchase paid in
 * ore. Each command runs inside rules::change and edits ch.next, so a Refusal thrown at any point
 * discards the whole step. The cart lives in state.wallet.shopOrder, and an id of 0 there means no
 * order is open. openOrder opens one on first use, drawing its id from nextOrderId, the same
 * counter that numbers the order lines. Checkout runs every check first (checkCheckout), then
 * debits the player, pays the market, delivers and clears the cart.
 */
#include <algorithm>
#include <cctype>

#include "core/base/envelope.h"
#include "core/model/ledger.h"
#include "core/model/progress.h"
#include "core/model/store_rules.h"
#include "core/model/world_catalogue.h"
#include "core/records/shop_records.h"
#include "core/rules/inventory_checks.h"
#include "core/rules/market_rules.h"
#include "core/rules/rule_change.h"
#include "core/rules/wallet_checks.h"
#include "core/rules/world_checks.h"
#include "core/sim/world_sim.h"

namespace bcr::rules::market {

// The shop: its one open order, checkout, and buying with ore.

namespace {

using catalogue::PriceKind;
using catalogue::ShopOffer;
using inventory::itemLabel;
using inventory::placeLabel;

// The offer of `code` for `kind`; refuses "Unknown shop item <code>." when the
// shop has no offer of it at all, and `wrongKind` when it is sold the other way.
const ShopOffer& offerOf(const std::string& code, PriceKind kind, const std::string& wrongKind) {
  // The requested way of paying is tried first. Only on a miss is the other way probed, which
  // tells an item sold the other way apart from a code the shop does not know at all.
  if (const ShopOffer* offer = catalogue::findShopOffer(code, kind)) return *offer;
  const PriceKind other = kind == PriceKind::Coin ? PriceKind::Ore : PriceKind::Coin;
  // The player's code goes through echo, so only short printable ASCII is repeated back and
  // anything else reads as "that".
  if (catalogue::findShopOffer(code, other)) throw Refusal(world::echo(code) + wrongKind);
  throw Refusal("Unknown shop item " + world::echo(code) + ".");
}

// Refuses an offer that cannot be bought now; one for the lake says why.
void requireAvailable(const GameState& state, const ShopOffer& offer, const char* notAvailable) {
  // The store check runs before the offer check, so an item that cannot be had here gets the
  // sea-specific sentence rather than the caller's generic `notAvailable` text.
  if (!stores::obtainableHere(state, offer.code)) {
    throw Refusal(itemLabel(offer.code) + " is sold only before you move to the sea: it is of no use there.");
  }
  if (!records::offerAvailable(state, offer)) throw Refusal(itemLabel(offer.code) + notAvailable);
}

// The open order, opened now when there is none.
ShopOrder& openOrder(GameState& state, std::int64_t now) {
  ShopOrder& order = state.wallet.shopOrder;
  // An id of 0 marks that no order is open, and confirmOrder resets the order to {} to return to
  // that state. The order id and the line ids share nextOrderId, so each one is distinct.
  if (order.id == 0) {
    order.id = state.nextOrderId++;
    order.date = now;
    order.statusDate = now;
  }
  return order;
}

// Builds the cart from ch.next, the state as changed so far in this step, and wraps it in an ok
// envelope.
std::string cartAnswer(const Change& ch) {
  return envelopeOk(records::shopCart(ch.next, ch.context.requireSession().playerId).dump());
}

// The volume a delivery to the home store takes, in hundredths; a vessel
// sails on its own.
std::int64_t deliveryHundredths(const ShopOrder& order) {
  // The volumes are summed with ledger::add, and lines whose code has no item definition add
  // nothing. For example, items of 150 and 40 hundredths plus a vessel give 190.
  std::int64_t volume = 0;
  for (const ShopOrderLine& line : order.lines) {
    const catalogue::ItemDef* def = catalogue::findItem(line.code);
    if (line.code != catalogue::kVesselOffer && def) volume = ledger::add(volume, def->volumeHundredths);
  }
  return volume;
}

void requireRoomAtHome(const GameState& state, std::int64_t hundredths) {
  const InventoryLocation* home = state.findLocation(state.home);
  // Capacity is held in whole units and usage in hundredths, hence the ×100. A capacity of 10
  // holds 1000 hundredths, so 950 used plus 60 more is refused. A missing home location is refused
  // with the same sentence.
  if (!home || usedHundredths(*home) + hundredths > home->capacity * 100) {
    throw Refusal("Not enough space at " + placeLabel(state, state.home) + ".");
  }
}

// Every check of a checkout, in the order the player meets them.
void checkCheckout(const GameState& state) {
  const ShopOrder& order = state.wallet.shopOrder;
  // The checks run in order: empty cart, then funds for the whole amount to pay, then each line,
  // then room at home.
  if (order.lines.empty()) throw Refusal("The cart is empty.");
  ledger::requireFunds(state, records::cartSums(order).amountToPay);
  for (const ShopOrderLine& line : order.lines) {
    // Lines were already checked when they were added. Looking each one up again as a coin offer
    // refuses any line that can no longer be bought at checkout time.
    const ShopOffer* offer = catalogue::findShopOffer(line.code, PriceKind::Coin);
    if (!offer) throw Refusal(itemLabel(line.code) + " is no longer available.");
    requireAvailable(state, *offer, " is no longer available.");
  }
  // The room check covers only what goes into the home store, since vessels are left out of the
  // volume.
  requireRoomAtHome(state, deliveryHundredths(order));
}

// Hands the paid lines over: items into the home store, a vessel as a new boat
// anchored at the home city. Boats bought bring their medals (a motor boat held
// opens the sea, mayGoToSea).
void deliver(Change& ch, const ShopOrder& order) {
  GameState& s = ch.next;
  for (const ShopOrderLine& line : order.lines) {
    // A vessel becomes a new vehicle named after nextVehicleNumber and anchored at home. It takes
    // no store space and adds no item.
    if (line.code == catalogue::kVesselOffer) {
      worldsim::addVehicle(s, "Vessel " + std::to_string(s.nextVehicleNumber), s.home);
      continue;
    }
    // The home location exists here, because requireRoomAtHome in checkCheckout refuses the
    // checkout when it is missing.
    s.addItem(*s.findLocation(s.home), line.code, 1);
    // Buying a boat grants its medal at delivery, alongside the item itself.
    if (line.code == "boat") gainAchievement(s, ch.events, "rowing-boat");
    if (line.code == "motor-boat") gainAchievement(s, ch.events, "motor-boat");
  }
}

std::string oreName(const std::string& code) {
  std::string name = bcr::world::oreLabel(code);
  // Only the first letter is lower-cased, so the ore's label reads naturally mid-sentence. The
  // cast through unsigned char keeps tolower defined for any byte.
  if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace

std::string buyItemWithOre(const std::string& code) {
  return rules::change(
      [&](Change& ch) {
        GameState& s = ch.next;
        // The checks go in order: the offer must be sold for ore, then be available, then the ore
        // must cover the price, then the home store needs room.
        const ShopOffer& offer = offerOf(code, PriceKind::Ore, " is not sold for ore.");
        requireAvailable(s, offer, " is not available.");
        // This is the player's stock of the single ore the offer is priced in (priceTicker).
        const std::int64_t held = s.ores.of(offer.priceTicker);
        if (held < offer.price) {
          throw Refusal("Not enough " + oreName(offer.priceTicker) + ": need " + std::to_string(offer.price) +
                        ", have " + std::to_string(held) + ".");
        }
        // The ore is taken only after every check has passed. The item then goes into the home
        // store, whose existence requireRoomAtHome has just confirmed.
        requireRoomAtHome(s, catalogue::findItem(offer.code)->volumeHundredths);
        *s.ores.slot(offer.priceTicker) -= offer.price;
        s.addItem(*s.findLocation(s.home), offer.code, 1);
        // The ore payment raises only an inventory event, with no payment event, because no coins
        // move.
        ++ch.events.newInventoryEvents;
        return std::string("OK");
      },
      false);
}

std::string newShopOrder() {
  return rules::change(
      [](Change& ch) {
        // Opens an order when none is open and leaves an existing one as it is. The cart is the
        // answer either way.
        openOrder(ch.next, ch.now);
        return cartAnswer(ch);
      },
      false);
}

std::string addOrderItem(const std::string& code, const std::string& quantity) {
  return rules::change(
      [&](Change& ch) {
        GameState& s = ch.next;
        const ShopOffer& offer = offerOf(code, PriceKind::Coin, " is sold for ore, not for coins.");
        requireAvailable(s, offer, " is not available.");
        // Only the exact text "1" is accepted, and each code may be in the cart once, so every
        // cart line is one unit.
        if (quantity != "1") throw Refusal("Invalid quantity.");
        // The order is opened only after the offer and the quantity have passed, so a refused add
        // opens nothing.
        ShopOrder& order = openOrder(s, ch.now);
        const auto& lines = order.lines;
        if (std::any_of(lines.begin(), lines.end(), [&](const ShopOrderLine& l) { return l.code == offer.code; })) {
          throw Refusal(itemLabel(offer.code) + " is already in the cart.");
        }
        // The line takes its id from the shared counter and records the offer's shop and price as
        // they are at the moment of adding.
        order.lines.push_back({s.nextOrderId++, offer.shopId, offer.code, offer.price});
        order.statusDate = ch.now;
        return cartAnswer(ch);
      },
      false);
}

std::string removeOrderItem(const std::string& code) {
  return rules::change(
      [&](Change& ch) {
        // Removing also opens an order when none is open. If the code is not found, the refusal
        // discards that newly opened order along with the rest of the change.
        ShopOrder& order = openOrder(ch.next, ch.now);
        // erase_if returns how many lines matched, and because a code appears at most once, that
        // count is 0 or 1.
        const auto removed = std::erase_if(order.lines, [&](const ShopOrderLine& l) { return l.code == code; });
        if (removed == 0) throw Refusal(world::echo(code) + " is not in the cart.");
        order.statusDate = ch.now;
        return cartAnswer(ch);
      },
      false);
}

std::string confirmOrder() {
  return rules::change(
      [](Change& ch) {
        GameState& s = ch.next;
        // Every check runs before any money moves, so a refusal leaves no half-done checkout.
        checkCheckout(s);
        // The order is copied because it is cleared below, while deliver still needs its lines.
        const ShopOrder order = s.wallet.shopOrder;
        const records::CartSums sums = records::cartSums(order);
        // The player is charged amountToPay in one debit whose hash becomes the answer. That
        // amount is then booked as networkFee to the market's fees and total to its purse.
        const std::string hash = ledger::debit(s, "SHOP", sums.amountToPay, ch.now).hash;
        wallet::payMarket(s, sums.networkFee, sums.total);
        deliver(ch, order);
        // Clearing sets the id back to 0, so the next cart command opens a fresh order.
        s.wallet.shopOrder = {};
        ch.shopChanged = true;
        ++ch.events.newPaymentEvents;
        ++ch.events.newInventoryEvents;
        return envelopeOk(hash);
      },
      false);
}

}  // namespace bcr::rules::market
