/*
 * Switches one fish kind's auto-release flag through the inventory backend, clearing it when set
 * and setting it otherwise, then reloads the auto-release settings so every list watching them
 * redraws.
 */
#include "widgets/common_widgets/autorelease_actions.h"

#include "api/backend.h"
#include "helper/guard.h"
#include "models/providers/fetch_data_api.h"

namespace AutoReleaseActions {

void setAutoRelease(const AutoReleaseData& item) {
  guarded("auto-release switch", [&] {
    const QString code = item.Code.value_or(QString());
    if (item.IsAutoReleaseSet.value_or(false)) {
      Backend::backendFacade().Inventory.iUnSetAutoRelease(code);
    } else {
      Backend::backendFacade().Inventory.iSetAutoRelease(code);
    }
  });
  // A separate guarded step, so the reload is tried whatever the switch call did.
  guarded("auto-release settings", [] { FetchDataApi().getAutoReleaseData(); });
}

}  // namespace AutoReleaseActions
