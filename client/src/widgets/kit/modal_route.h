#pragma once

#include <QColor>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "helper/completion.h"

// How a modal route sits on the window and how it may be left.
struct RouteOptions {
  // A tap on the barrier outside the content and the escape key close the
  // route (with no value). False for the EULA, passphrase, wait and progress
  // dialogs.
  bool dismissible = true;
  // The barrier's colour over the page below; fully transparent is allowed.
  QColor barrierColor = QColor(0, 0, 0, 138);
  // Where the content stands in the window, and its distance from the edges.
  Qt::Alignment alignment = Qt::AlignCenter;
  int margin = 0;
  // A name for the route, used for the barrier's objectName ("<name>Route").
  QString name = QStringLiteral("dialog");
};

// One modal overlay route: a barrier that covers the whole window (and keeps
// every click and key from the page below) holding one content widget. A
// route closes itself: `close` removes exactly this route wherever it lies in
// the navigator's stack, gives the keyboard focus back to the widget that had
// it before the route opened (through its navigator), completes its
// completion with the value and deletes the barrier and the content later.
// Made by `Navigator::push`.
class ModalRoute : public QWidget {
  Q_OBJECT
 public:
  ModalRoute(QWidget* window, QWidget* content, RouteOptions options);
  ~ModalRoute() override;

  // Closes this route with `value`; does nothing when it is closed already.
  void close(const QVariant& value = {});
  bool isClosed() const { return m_closed; }

  Completion completion() const { return m_completion; }
  // The widget that takes the keyboard focus back when this route closes.
  QWidget* returnFocus() const { return m_returnFocus; }
  void setReturnFocus(QWidget* widget) { m_returnFocus = widget; }
  QWidget* content() const { return m_content; }
  const RouteOptions& options() const { return m_options; }

  // Puts the content where its options say (after a resize of the window or content).
  void placeContent();

 Q_SIGNALS:
  // Right at the start of `close`, while the route still shows (and may hold the focus).
  void closing();
  void closed(const QVariant& value);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> m_content;
  QPointer<QWidget> m_returnFocus;
  RouteOptions m_options;
  Completion m_completion;
  bool m_closed = false;
};
