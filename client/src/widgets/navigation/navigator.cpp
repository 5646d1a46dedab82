/*
 * Keeps a window's stack of modal routes. `push` creates a `ModalRoute` over the window, shows and
 * focuses it, and when it closes drops closed routes, gives focus to the new top and emits
 * `routesChanged`. `routes` and `top` skip routes that are closed or deleted. An event filter on
 * the window resizes each open route with it. `of` finds a window's navigator by object name, or
 * falls back to the navigator of `navigatorKey`.
 */
#include "widgets/navigation/navigator.h"

#include <QEvent>

#include <algorithm>

Navigator::Navigator(QWidget* window) : QObject(window), m_window(window) {
  setObjectName(QStringLiteral("rootNavigator"));
  // Needed for `eventFilter` to see the window's resize events.
  window->installEventFilter(this);
}

ModalRoute* Navigator::push(QWidget* content, RouteOptions options) {
  // Clears deleted or closed routes before the new one is added.
  prune();
  auto* route = new ModalRoute(m_window, content, std::move(options));
  m_routes.append(route);
  connect(route, &ModalRoute::closed, this, [this] {
    prune();
    // Focus goes back to the route that is now on top, if there is one.
    if (ModalRoute* below = top()) below->setFocus(Qt::OtherFocusReason);
    Q_EMIT routesChanged();
  });
  route->show();
  route->raise();
  route->setFocus(Qt::OtherFocusReason);
  Q_EMIT routesChanged();
  return route;
}

QList<ModalRoute*> Navigator::routes() const {
  QList<ModalRoute*> open;
  for (const auto& route : m_routes) {
    // A `QPointer` becomes null when its route is deleted.
    if (route && !route->isClosed()) open.append(route);
  }
  return open;
}

ModalRoute* Navigator::top() const {
  const auto open = routes();
  return open.isEmpty() ? nullptr : open.last();
}

bool Navigator::isCovered() const {
  const auto open = routes();
  // Any open route with a barrier colour that is not fully transparent covers the window.
  return std::any_of(open.begin(), open.end(),
                     [](const ModalRoute* route) { return route->options().barrierColor.alpha() > 0; });
}

Navigator* Navigator::of(QWidget* context) {
  if (context) {
    if (QWidget* window = context->window()) {
      // Only a direct child of the window named "rootNavigator" counts.
      if (auto* own = window->findChild<Navigator*>(QStringLiteral("rootNavigator"), Qt::FindDirectChildrenOnly)) {
        return own;
      }
    }
  }
  return navigatorKey().currentNavigator();
}

bool Navigator::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_window && event->type() == QEvent::Resize) {
    for (ModalRoute* route : routes()) {
      // Each open route takes the window's full rectangle, then places its content again.
      route->setGeometry(m_window->rect());
      route->placeContent();
    }
  }
  return QObject::eventFilter(watched, event);
}

void Navigator::prune() {
  m_routes.removeIf([](const QPointer<ModalRoute>& route) { return !route || route->isClosed(); });
}

NavigatorKey& navigatorKey() {
  static NavigatorKey key;
  return key;
}

NavigatorKey& scaffoldKey() {
  static NavigatorKey key;
  return key;
}
