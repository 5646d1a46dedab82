/*
 * Implements the barrier widget of one modal route: it fills its window, takes the content as its
 * child and keeps it placed by watching the content's size. Presses and keys are accepted here so
 * none reach the page below; outside taps and Escape close the route only when it is dismissible.
 * Closing runs once, in the order closing, hide, closed, completion, deferred delete. The
 * destructor completes the completion when close never ran.
 */
#include "widgets/kit/modal_route.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ModalRoute::ModalRoute(QWidget* window, QWidget* content, RouteOptions options)
    : QWidget(window), m_content(content), m_options(std::move(options)) {
  setObjectName(m_options.name + QStringLiteral("Route"));
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);
  // Starts at the window's size; the navigator resets it on each window resize.
  setGeometry(window->rect());
  content->setParent(this);
  // The filter lets placeContent follow later size changes of the content.
  content->installEventFilter(this);
  content->show();
  placeContent();
}

ModalRoute::~ModalRoute() {
  // A route deleted with its window still counts as closed for its waiters.
  if (!m_closed) m_completion.complete();
}

void ModalRoute::close(const QVariant& value) {
  // The flag makes a second close, such as a tap and an Escape together, do nothing.
  if (m_closed) return;
  m_closed = true;
  // Emitted before hide, so a handler moving the focus still finds the route shown.
  Q_EMIT closing();
  hide();
  Q_EMIT closed(value);
  m_completion.complete(value);
  deleteLater();
}

void ModalRoute::placeContent() {
  if (!m_content) return;
  const QSize size = m_content->size();
  const QRect area =
      rect().marginsRemoved(QMargins(m_options.margin, m_options.margin, m_options.margin, m_options.margin));
  // Centred unless a flag says otherwise: a 600x400 route with margin 20 and 300x200 content has a
  // 560x360 area at (20,20), giving x = 20 + 130 = 150 and y = 20 + 80 = 100. Right and bottom use
  // right()+1 and bottom()+1 because QRect's right and bottom edges are inclusive.
  int x = area.left() + (area.width() - size.width()) / 2;
  int y = area.top() + (area.height() - size.height()) / 2;
  const Qt::Alignment align = m_options.alignment;
  if (align & Qt::AlignLeft) x = area.left();
  if (align & Qt::AlignRight) x = area.right() + 1 - size.width();
  if (align & Qt::AlignTop) y = area.top();
  if (align & Qt::AlignBottom) y = area.bottom() + 1 - size.height();
  m_content->move(x, y);
}

void ModalRoute::paintEvent(QPaintEvent*) {
  // A fully transparent barrier skips painting but still takes every press.
  if (m_options.barrierColor.alpha() == 0) return;
  QPainter painter(this);
  painter.fillRect(rect(), m_options.barrierColor);
}

void ModalRoute::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (!m_options.dismissible) return;
  // A press on the content's own rectangle does not dismiss the route.
  if (m_content && m_content->geometry().contains(event->position().toPoint())) return;
  close();
}

void ModalRoute::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (event->key() == Qt::Key_Escape && m_options.dismissible) close();
}

bool ModalRoute::focusNextPrevChild(bool next) {
  // Tab moves focus only among the route's own widgets.
  QWidget* current = focusWidget();
  QWidget* candidate = current ? (next ? current->nextInFocusChain() : current->previousInFocusChain()) : nullptr;
  // The walk is capped at 500 steps and ends on reaching the starting widget again, so a chain
  // with no eligible widget cannot loop.
  for (int guard = 0; candidate && guard < 500; ++guard) {
    if (candidate == this || isAncestorOf(candidate)) {
      if (candidate != this && candidate->isVisible() && candidate->isEnabled() &&
          (candidate->focusPolicy() & Qt::TabFocus)) {
        candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
      }
    }
    candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
    if (candidate == current) break;
  }
  // Returns true even when nothing qualified, so Tab never moves focus out of the route.
  return true;
}

bool ModalRoute::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_content && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
    placeContent();
  }
  return QWidget::eventFilter(watched, event);
}
