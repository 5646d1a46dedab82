/*
 * Fetches the splash animation file from the game library, turning any failure of the call into a
 * warning and an empty result.
 */
#include "widgets/pages/splash_actions.h"

#include <QString>
#include <QtGlobal>

#include "api/backend.h"
#include "helper/guard.h"

namespace SplashActions {

std::optional<QByteArray> splashAnimation() {
  std::optional<QByteArray> bytes;
  reported([&] { bytes = Backend::backendFacade().Game.getImageResource(QStringLiteral("animations/splash.flr")); },
           [](const QString& description) {
             qWarning("The splash animation could not be fetched: %s", qPrintable(description));
           });
  return bytes;
}

}  // namespace SplashActions
