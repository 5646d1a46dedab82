#pragma once

#include <QLatin1String>
#include <QString>

#include "widgets/kit/modal_route.h"
#include "widgets/kit/navigator.h"

// The route on top of the root navigator, or null when none is open.
inline ModalRoute* topRoute() {
  Navigator* navigator = navigatorKey().currentNavigator();
  return navigator ? navigator->top() : nullptr;
}

// Whether the route on top of the root navigator is the one of dialog
// `name`. A route is named after its dialog with "Route" after it; `name`
// may be given either way ("infoDialog" or "infoDialogRoute").
inline bool topIs(const char* name) {
  const ModalRoute* route = topRoute();
  if (!route) return false;
  const QString given = QString::fromLatin1(name);
  return route->objectName() == given || route->objectName() == given + QLatin1String("Route");
}
