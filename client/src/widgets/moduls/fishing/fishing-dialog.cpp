#include "widgets/moduls/fishing/fishing-dialog.h"

#include "api/backend.h"
#include "models/providers/fetch_data_api.h"
#include "helper/guard.h"
#include "models/providers/inventory_data_provider.h"
#include "widgets/interim/interim_page.h"

QFuture<void> showFishingDialog(QWidget* context, const SharedList<FishingContent>& catches) {
  StateContainer& cells = globalStateContainer();
  const Shared<InventoryContent> shown = cells.value(inventoryDataProvider);
  cells.write(prevInventoryLocationProvider, shown ? shown->LocationCode.value_or(QString()) : QString());
  guarded("home inventory", [] { FetchDataApi().getInventoryData(Backend::backendFacade().Game.gGetHomeCity()); });
  QStringList lines;
  if (catches) {
    for (const FishingContent& fish : *catches)
      lines << QStringLiteral("%1 x%2").arg(fish.EventLabel.value_or(QString())).arg(fish.quantity.value_or(0));
  }
  return showInterimDialog(context, QStringLiteral("fishingDialog"), QStringLiteral("Fishing"), lines, QSize(900, 550),
                           false);
}
