#include "widgets/moduls/market/market_confirm.h"

#include <QCoreApplication>

#include <memory>

#include "helper/compute_helper.h"
#include "helper/guard.h"
#include "widgets/moduls/inventory/inventory_actions.h"

namespace MarketConfirm {

void run(std::function<void(const QString& error)> done) {
  auto finish = std::make_shared<std::function<void(const QString&)>>(std::move(done));
  ComputeHelper::computeOperation({QString()}, &InventoryActions::callMarketConfirm)
      .then(QCoreApplication::instance(),
            [finish](const QString& answer) {
              guarded("market confirmation", [&] { (*finish)(InventoryActions::envelopeError(answer)); });
            })
      .onFailed(QCoreApplication::instance(), [finish] {
        guarded("market confirmation", [&] { (*finish)(QString::fromLatin1(confirmationNotRunText)); });
      });
}

}  // namespace MarketConfirm
