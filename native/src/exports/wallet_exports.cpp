// Exports of the wallet.
#include "bcr_1_0.h"
#include "core/rules/wallet_rules.h"
#include "core/views/wallet_views.h"
#include "exports/export_barrier.h"

using namespace bcr;
using namespace bcr::exports;

extern "C" {

// The amount is handed on as text. Any refusal in `coinTransfer` returns as an envelope with
// errorId 1.
BCR_API const char* M6(const char* receiverAddress, const char* amountSat) {
  return call(__func__, ResultForm::Envelope, {receiverAddress, amountSat},
              [](const Args& a) { return rules::wallet::coinTransfer(a[0], a[1]); });
}

BCR_API const char* M7(const char* receiverAddress, const char* tokenId, const char* quantity) {
  return call(__func__, ResultForm::Envelope, {receiverAddress, tokenId, quantity},
              [](const Args& a) { return rules::wallet::tokenTransfer(a[0], a[1], a[2]); });
}

// In the Text form a failure answers "", so an empty address means the call failed.
BCR_API const char* M8(void) {
  return call(__func__, ResultForm::Text, {}, [](const Args&) { return views::receiveAddress(); });
}

// A failure answers "null".
BCR_API const char* M10(void) {
  return call(__func__, ResultForm::Null, {}, [](const Args&) { return views::tokenBalance(); });
}

BCR_API const char* M11(void) {
  return call(__func__, ResultForm::View, {}, [](const Args&) { return views::wallet(); });
}

// A refusal answers its own reason, or "Refused." for an empty, "OK" or '{'-led one.
BCR_API const char* M12(void) {
  return call(__func__, ResultForm::Ok, {}, [](const Args&) { return rules::wallet::reinitialize(); });
}

}  // extern "C"
