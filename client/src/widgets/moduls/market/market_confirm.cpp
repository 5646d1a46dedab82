/*
 * Runs the market confirmation off the UI thread and returns its result on it. `run` starts
 * `marketConfirm` through ComputeHelper. On the application object's thread, it then calls `done`
 * with the envelope's error, or with `confirmationNotRunText` when the operation failed.
 */
#include "widgets/moduls/market/market_confirm.h"

#include <QCoreApplication>

#include <memory>

#include "api/backend.h"
#include "helper/compute_helper.h"
#include "helper/guard.h"
#include "models/backend/envelope_reader.h"

namespace MarketConfirm {

void run(std::function<void(const QString& error)> done) {
  auto finish = std::make_shared<std::function<void(const QString&)>>(std::move(done));
  ComputeHelper::computeOperation({QString()}, &marketConfirm)
      .then(QCoreApplication::instance(),
            [finish](const QString& answer) {
              guarded("market confirmation", [&] { (*finish)(readEnvelope(answer).error); });
            })
      .onFailed(QCoreApplication::instance(), [finish] {
        guarded("market confirmation", [&] { (*finish)(QString::fromLatin1(confirmationNotRunText)); });
      });
}

QString marketConfirm(const QStringList&) { return Backend::backendFacade().Market.mConfirm(); }

}  // namespace MarketConfirm
