#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "widgets/kit/modal_route.h"

// The root navigator: a stack of modal overlay routes over one window. Routes
// are pushed on top; each closes itself (`ModalRoute::close`), wherever it lies in
// the stack, so closing one dialog never closes "whatever is on top". There
// is no blocking wait anywhere: callers chain on the route's completion.
//
// The keyboard focus follows the stack. A new route takes the focus and
// remembers the widget of the window that had it; while a route is the top
// one, no widget outside it can take the focus (a late `setFocus` below is
// turned back, and the widget is remembered as the one to come back to);
// when the top route closes, the focus goes back to the widget it
// remembered, else to the route now on top. A route that closes below the
// top one hands what it remembered to the route above it.
class Navigator : public QObject {
  Q_OBJECT
 public:
  explicit Navigator(QWidget* window);

  QWidget* window() const { return m_window; }

  // Opens `content` as a new top route; the route takes the content.
  ModalRoute* push(QWidget* content, RouteOptions options = {});

  // Open routes, bottom first.
  QList<ModalRoute*> routes() const;
  ModalRoute* top() const;
  // Whether an open route draws a visible barrier over the window, so that
  // what lies below is covered (a transparent barrier, as the progress
  // strip's, covers nothing).
  bool isCovered() const;

  // The navigator of the window that holds `context`, else the root one.
  static Navigator* of(QWidget* context);

 Q_SIGNALS:
  // A route was opened or closed.
  void routesChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watchFocus();
  void keepFocusOnTop(QWidget* now);
  void handBackFocus(ModalRoute* route);
  bool mayTakeFocus(const QWidget* widget, const ModalRoute* top) const;
  void prune();
  QPointer<QWidget> m_window;
  QPointer<QWindow> m_watchedHandle;
  QList<QPointer<ModalRoute>> m_routes;
};

// The global key of the root navigator. The application root attaches its
// navigator; code outside a screen takes its current navigator or context to
// open dialogs.
class NavigatorKey {
 public:
  void attach(Navigator* navigator) { m_navigator = navigator; }
  Navigator* currentNavigator() const { return m_navigator; }
  // The root navigator's window, or null before the root is attached.
  QWidget* currentContext() const { return m_navigator ? m_navigator->window() : nullptr; }

 private:
  QPointer<Navigator> m_navigator;
};

// The one root navigator key, and the key of the root message area (kept for
// the root's shape; nothing reads it).
NavigatorKey& navigatorKey();
NavigatorKey& scaffoldKey();
