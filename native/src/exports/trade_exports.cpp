// Exports of the market, the shop, the draws, stocks and custom tokens.
#include "bcr_1_0.h"
#include "core/rules/market_rules.h"
#include "core/views/market_views.h"
#include "exports/export_barrier.h"

using namespace bcr;
using namespace bcr::exports;

namespace {

// Shared body of the three shop-offer exports. The caller's own symbol is passed through, so hooks
// and the call log see M45, M46 or M47 rather than this helper. The offer is captured by value,
// and any failure answers "".
const char* shopOffer(const char* symbol, Offer offer) {
  return call(symbol, ResultForm::Empty, {}, [offer](const Args&) { return views::shopOffer(offer); });
}

}  // namespace

extern "C" {

BCR_API const char* M21(void) {
  return call(__func__, ResultForm::View, {}, [](const Args&) { return views::shop(); });
}

// Ok form: a successful purchase answers the rule's text. A refusal answers its reason, with an
// empty, "OK" or '{'-led reason replaced by "Refused.".
BCR_API const char* M22(const char* itemCode) {
  return call(__func__, ResultForm::Ok, {itemCode}, [](const Args& a) { return rules::market::buyItemWithOre(a[0]); });
}

// The order calls all answer envelopes: start an order, add or remove items by code, then confirm.
// Which order of calls the rules accept is decided inside them.
BCR_API const char* M23(void) {
  return call(__func__, ResultForm::Envelope, {}, [](const Args&) { return rules::market::newShopOrder(); });
}

BCR_API const char* M24(const char* itemCode, const char* quantity) {
  return call(__func__, ResultForm::Envelope, {itemCode, quantity},
              [](const Args& a) { return rules::market::addOrderItem(a[0], a[1]); });
}

BCR_API const char* M25(const char* itemCode) {
  return call(__func__, ResultForm::Envelope, {itemCode},
              [](const Args& a) { return rules::market::removeOrderItem(a[0]); });
}

BCR_API const char* M26(void) {
  return call(__func__, ResultForm::Envelope, {}, [](const Args&) { return rules::market::confirmOrder(); });
}

BCR_API const char* M43(const char* location) {
  return call(__func__, ResultForm::View, {location}, [](const Args& a) { return views::market(a[0]); });
}

// Unlike the market view, this list fails as "null" rather than "ERROR: …".
BCR_API const char* M44(const char* location, const char* assetCode) {
  return call(__func__, ResultForm::Null, {location, assetCode},
              [](const Args& a) { return views::marketItems(a[0], a[1]); });
}

BCR_API const char* M45(void) { return shopOffer(__func__, Offer::Gold); }

BCR_API const char* M46(void) { return shopOffer(__func__, Offer::Silver); }

BCR_API const char* M47(void) { return shopOffer(__func__, Offer::Stock); }

// Quantity and price are forwarded as unparsed text. Range checks belong to the rule, whose
// refusals become errorId 1 envelopes.
BCR_API const char* M48(const char* location, const char* assetCode, const char* quantity, const char* price) {
  return call(__func__, ResultForm::Envelope, {location, assetCode, quantity, price},
              [](const Args& a) { return rules::market::submitTokenSell(a[0], a[1], a[2], a[3]); });
}

BCR_API const char* M49(const char* listingId) {
  return call(__func__, ResultForm::Envelope, {listingId},
              [](const Args& a) { return rules::market::submitTokenSellCancel(a[0]); });
}

BCR_API const char* M50(const char* location, const char* assetCode, const char* quantity, const char* price) {
  return call(__func__, ResultForm::Envelope, {location, assetCode, quantity, price},
              [](const Args& a) { return rules::market::submitTokenBuy(a[0], a[1], a[2], a[3]); });
}

// Cancelling a bid uses the bid id. Accepting one uses M53.
BCR_API const char* M51(const char* bidId) {
  return call(__func__, ResultForm::Envelope, {bidId},
              [](const Args& a) { return rules::market::submitTokenBuyCancel(a[0]); });
}

BCR_API const char* M52(const char* listingId) {
  return call(__func__, ResultForm::Envelope, {listingId},
              [](const Args& a) { return rules::market::submitTokenSellAccept(a[0]); });
}

BCR_API const char* M53(const char* bidId) {
  return call(__func__, ResultForm::Envelope, {bidId},
              [](const Args& a) { return rules::market::submitTokenBuyAccept(a[0]); });
}

// A confirmation with no arguments. Every failure is an envelope, with errorId 99 for internal
// errors.
BCR_API const char* M54(void) {
  return call(__func__, ResultForm::Envelope, {}, [](const Args&) { return rules::market::confirm(); });
}

// All six fields, including the supply and the award amount, reach the rule as text.
BCR_API const char* M93(const char* ticker, const char* name, const char* url, const char* supply,
                        const char* description, const char* awardSat) {
  return call(__func__, ResultForm::Ok, {ticker, name, url, supply, description, awardSat},
              [](const Args& a) { return rules::market::makeCustomToken(a[0], a[1], a[2], a[3], a[4], a[5]); });
}

// The companion confirmation to M93. It takes no arguments and answers in the Ok form.
BCR_API const char* M93c(void) {
  return call(__func__, ResultForm::Ok, {}, [](const Args&) { return rules::market::confirmCustomToken(); });
}

}  // extern "C"
