// Exports of the inventory, melds, achievements, fishing and auto-release.
#include "bcr_1_0.h"
#include "core/rules/inventory_rules.h"
#include "core/views/inventory_views.h"
#include "exports/export_barrier.h"

using namespace bcr;
using namespace bcr::exports;

extern "C" {

BCR_API const char* M27(void) {
  // The fishing session's failure form is "null" (nothing caught): an error
  // envelope here would be taken for a fatal verdict.
  return call(__func__, ResultForm::Null, {}, [](const Args&) { return rules::inventory::sessionStart(); });
}

// On failure the answer is "ERROR: " followed by the reason, not an envelope.
BCR_API const char* M28(const char* location) {
  return call(__func__, ResultForm::View, {location}, [](const Args& a) { return views::inventory(a[0]); });
}

// Location, code and quantity are all handed on as text. Parsing them and refusing bad values are
// left to `dropItem`.
BCR_API const char* M29(const char* location, const char* assetCode, const char* quantity) {
  return call(__func__, ResultForm::Envelope, {location, assetCode, quantity},
              [](const Args& a) { return rules::inventory::dropItem(a[0], a[1], a[2]); });
}

BCR_API const char* M30(const char* location, const char* assetCode) {
  return call(__func__, ResultForm::View, {location, assetCode},
              [](const Args& a) { return views::itemOptions(a[0], a[1]); });
}

// In the Ok form the rule's own text is the answer. A refusal reason that is empty, "OK" or
// JSON-looking comes back as "Refused.".
BCR_API const char* M31(const char* location, const char* itemCode) {
  return call(__func__, ResultForm::Ok, {location, itemCode},
              [](const Args& a) { return rules::inventory::equipCityInventoryBox(a[0], a[1]); });
}

BCR_API const char* M32(void) {
  return call(__func__, ResultForm::View, {}, [](const Args&) { return views::autoRelease(); });
}

// The rule's answer is passed straight through. A thrown error gives "ERROR".
BCR_API const char* M33(const char* assetCode) {
  return call(__func__, ResultForm::Unread, {assetCode},
              [](const Args& a) { return rules::inventory::setAutoRelease(a[0]); });
}

BCR_API const char* M34(const char* assetCode) {
  return call(__func__, ResultForm::Unread, {assetCode},
              [](const Args& a) { return rules::inventory::unSetAutoRelease(a[0]); });
}

// A failure answers "FALSE", the same as not holding the item.
BCR_API const char* M35(const char* itemCode) {
  return call(__func__, ResultForm::Bool, {itemCode}, [](const Args& a) { return boolWord(views::hasItem(a[0])); });
}

// Both meld calls answer envelopes. This one takes only the meld code, and the next one adds a
// quantity.
BCR_API const char* M37(const char* meldCode) {
  return call(__func__, ResultForm::Envelope, {meldCode}, [](const Args& a) { return rules::inventory::meld(a[0]); });
}

BCR_API const char* M38(const char* meldCode, const char* quantity) {
  return call(__func__, ResultForm::Envelope, {meldCode, quantity},
              [](const Args& a) { return rules::inventory::meldConfirm(a[0], a[1]); });
}

// The quantity arrives as text alongside the event id. A refusal comes back as an envelope with
// errorId 1.
BCR_API const char* M39(const char* eventId, const char* quantity) {
  return call(__func__, ResultForm::Envelope, {eventId, quantity},
              [](const Args& a) { return rules::inventory::sessionRemoveItem(a[0], a[1]); });
}

BCR_API const char* M40(const char* location, const char* assetCode, const char* quantity) {
  return call(__func__, ResultForm::Ok, {location, assetCode, quantity},
              [](const Args& a) { return rules::inventory::recycleInventoryItem(a[0], a[1], a[2]); });
}

// The four arguments are forwarded in order: from, to, asset, quantity.
BCR_API const char* M41(const char* fromLocation, const char* toLocation, const char* assetCode, const char* quantity) {
  return call(__func__, ResultForm::Ok, {fromLocation, toLocation, assetCode, quantity},
              [](const Args& a) { return rules::inventory::transferInventoryItem(a[0], a[1], a[2], a[3]); });
}

// This call takes no arguments and hands back whatever `sessionEnd` returns. Only an exception
// gives "ERROR".
BCR_API const char* M42(void) {
  return call(__func__, ResultForm::Unread, {}, [](const Args&) { return rules::inventory::sessionEnd(); });
}

// Like the other views, a failure reads "ERROR: " followed by the reason.
BCR_API const char* M82(const char* location) {
  return call(__func__, ResultForm::View, {location}, [](const Args& a) { return views::capacity(a[0]); });
}

BCR_API const char* M88(void) {
  return call(__func__, ResultForm::View, {}, [](const Args&) { return views::achievements(); });
}

BCR_API const char* M89(void) {
  return call(__func__, ResultForm::View, {}, [](const Args&) { return views::melds(); });
}

}  // extern "C"
