/*
 * Keeps the stack of modal routes over one window and steers the keyboard focus with it. push
 * records the window's focus widget as the new route's return target. It wires the route's closing
 * signal to handBackFocus and its closed signal to prune and routesChanged.
 * QApplication::focusChanged, and the window's own focusObjectChanged while the window is
 * inactive, both feed keepFocusOnTop, which pulls a stray focus back into the top route. The list
 * holds QPointers; routes() skips deleted and closed entries.
 */
#include "widgets/kit/navigator.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <algorithm>

Navigator::Navigator(QWidget* window) : QObject(window), m_window(window) {
  setObjectName(QStringLiteral("rootNavigator"));
  window->installEventFilter(this);
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepFocusOnTop(now); });
  }
  watchFocus();
}

void Navigator::watchFocus() {
  // While the window is not the active one, keys still go to its focus
  // widget, but QApplication::focusChanged stays silent: the window's own
  // focus object signal tells of the change then.
  QWindow* handle = m_window ? m_window->windowHandle() : nullptr;
  // The native handle may not exist yet at construction; a Show event tries again, and a new
  // handle gets its own connection.
  if (!handle || handle == m_watchedHandle) return;
  m_watchedHandle = handle;
  connect(handle, &QWindow::focusObjectChanged, this, [this](QObject* now) {
    if (m_window && !m_window->isActiveWindow()) keepFocusOnTop(qobject_cast<QWidget*>(now));
  });
}

ModalRoute* Navigator::push(QWidget* content, RouteOptions options) {
  // Dropping dead entries first keeps closed routes from piling up in the list.
  prune();
  watchFocus();
  // Read before the route is made, because the new route takes the focus just below.
  QWidget* had = m_window->focusWidget();
  auto* route = new ModalRoute(m_window, content, std::move(options));
  route->setReturnFocus(had);
  m_routes.append(route);
  connect(route, &ModalRoute::closing, this, [this, route] { handBackFocus(route); });
  connect(route, &ModalRoute::closed, this, [this] {
    prune();
    Q_EMIT routesChanged();
  });
  route->show();
  route->raise();
  route->setFocus(Qt::OtherFocusReason);
  Q_EMIT routesChanged();
  return route;
}

void Navigator::keepFocusOnTop(QWidget* now) {
  // Only focus changes inside this navigator's window matter.
  if (!now || !m_window || now->window() != m_window) return;
  ModalRoute* current = top();
  if (!current || now == current || current->isAncestorOf(now)) return;
  // Something below the top route took the focus: it gets it back when the
  // top route closes; until then the top route keeps it.
  current->setReturnFocus(now);
  // Focus returns to the route's last focused child if it is still inside and visible, else to the
  // barrier itself.
  QWidget* inside = current->focusWidget();
  if (inside && current->isAncestorOf(inside) && inside->isVisible()) {
    inside->setFocus(Qt::OtherFocusReason);
  } else {
    current->setFocus(Qt::OtherFocusReason);
  }
}

void Navigator::handBackFocus(ModalRoute* route) {
  QWidget* back = route->returnFocus();
  // A route missing from the list gives index -1, which skips the loop and hands the focus
  // straight to the top route.
  const qsizetype index = m_routes.indexOf(route);
  for (qsizetype i = index + 1; index >= 0 && i < m_routes.size(); ++i) {
    ModalRoute* above = m_routes.at(i);
    if (!above || above->isClosed()) continue;
    // A route still open above this one: the focus stays in it, and it comes
    // back to where this route would have gone, not into this route.
    QWidget* its = above->returnFocus();
    // The route above takes over this route's target only when its own target is empty or lies in
    // the closing route; a target elsewhere is kept.
    if (!its || its == route || route->isAncestorOf(its)) above->setReturnFocus(back);
    return;
  }
  // close marks the route closed before emitting closing, so top() already gives the open route
  // below it, or null.
  ModalRoute* below = top();
  if (mayTakeFocus(back, below)) {
    back->setFocus(Qt::OtherFocusReason);
  } else if (below) {
    below->setFocus(Qt::OtherFocusReason);
  }
}

bool Navigator::mayTakeFocus(const QWidget* widget, const ModalRoute* current) const {
  if (!widget || widget->window() != m_window || !widget->isVisible() || !widget->isEnabled()) return false;
  // With a top route, only the route or a widget inside it qualifies; otherwise any visible,
  // enabled widget of this window outside the open routes does.
  if (current) return widget == current || current->isAncestorOf(widget);
  for (const ModalRoute* route : routes()) {
    if (route == widget || route->isAncestorOf(widget)) return false;
  }
  return true;
}

QList<ModalRoute*> Navigator::routes() const {
  QList<ModalRoute*> open;
  for (const auto& route : m_routes) {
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
  return std::any_of(open.begin(), open.end(),
                     [](const ModalRoute* route) { return route->options().barrierColor.alpha() > 0; });
}

Navigator* Navigator::of(QWidget* context) {
  if (context) {
    if (QWidget* window = context->window()) {
      // Only a direct child of the window named rootNavigator counts; otherwise the global key's
      // navigator is returned, which is null before one is attached.
      if (auto* own = window->findChild<Navigator*>(QStringLiteral("rootNavigator"), Qt::FindDirectChildrenOnly)) {
        return own;
      }
    }
  }
  return navigatorKey().currentNavigator();
}

bool Navigator::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_window && event->type() == QEvent::Show) watchFocus();
  // Every open route is refitted to the window, and its content is placed again.
  if (watched == m_window && event->type() == QEvent::Resize) {
    for (ModalRoute* route : routes()) {
      route->setGeometry(m_window->rect());
      route->placeContent();
    }
  }
  return QObject::eventFilter(watched, event);
}

void Navigator::prune() {
  // A QPointer turns null once its route is deleted; such entries and closed routes leave the
  // list.
  m_routes.removeIf([](const QPointer<ModalRoute>& route) { return !route || route->isClosed(); });
}

// Function-local statics give one key of each kind per process, made on first use.
NavigatorKey& navigatorKey() {
  static NavigatorKey key;
  return key;
}

NavigatorKey& scaffoldKey() {
  static NavigatorKey key;
  return key;
}
