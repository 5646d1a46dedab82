// Exports of the wallet.
#include "bcr_1_0.h"
#include "core/views/game_views.h"
#include "exports/export_barrier.h"

using namespace bcr;
using namespace bcr::exports;

extern "C" {

BCR_API const char* M6(const char* receiverAddress, const char* amountSat) {
  return notYet(__func__, ResultForm::Envelope, {receiverAddress, amountSat});
}

BCR_API const char* M7(const char* receiverAddress, const char* tokenId, const char* quantity) {
  return notYet(__func__, ResultForm::Envelope, {receiverAddress, tokenId, quantity});
}

BCR_API const char* M8(void) {
  return call(__func__, ResultForm::Text, {}, [](const Args&) { return views::receiveAddress(); });
}

BCR_API const char* M10(void) {
  return call(__func__, ResultForm::Null, {}, [](const Args&) { return views::tokenBalance(); });
}

BCR_API const char* M11(void) {
  return call(__func__, ResultForm::View, {}, [](const Args&) { return views::wallet(); });
}

BCR_API const char* M12(void) { return notYet(__func__, ResultForm::Ok, {}); }

}  // extern "C"
