/*
 * Hosts a shared Game inside a Qt widget through one owned GameRenderBox. Show and hide events
 * attach and detach the box, and resize events pass the widget's size to the game. Each game tick
 * asks the widget to repaint through the callback given to the box.
 */
#include "spritecore/embedded_game_widget.h"

#include <QKeyEvent>
#include <QPainter>

namespace spritecore {

EmbeddedGameWidget::EmbeddedGameWidget(std::shared_ptr<Game> game, TickerFactory tickerFactory, QWidget* parent)
    : QWidget(parent), m_game(std::move(game)), m_tickerFactory(std::move(tickerFactory)) {
  setObjectName(QStringLiteral("embeddedGameWidget"));
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Every pixel is painted here (a black fill, then the game), so Qt need not clear the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_box = makeBox();
}

EmbeddedGameWidget::~EmbeddedGameWidget() = default;

std::unique_ptr<GameRenderBox> EmbeddedGameWidget::makeBox() {
  // The callback captures the widget. The box is a member of the widget and is destroyed with it.
  return std::make_unique<GameRenderBox>(m_game, m_tickerFactory, [this] { update(); });
}

void EmbeddedGameWidget::rebuild() {
  // The old box is detached first. Otherwise its destructor would later call `onDetach` and clear
  // the wake handler after the new box had set its own.
  m_box->detach();
  m_box = makeBox();
  // For a hidden widget, `showEvent` attaches the box later.
  if (isVisible()) {
    m_box->attach();
    m_box->performResize(QSizeF(size()));
  }
}

void EmbeddedGameWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  m_box->paint(painter, QPointF(0, 0));
}

void EmbeddedGameWidget::resizeEvent(QResizeEvent*) {
  // Before the first show the box is detached, and `showEvent` gives it the size then.
  if (m_box->attached()) m_box->performResize(QSizeF(size()));
}

void EmbeddedGameWidget::showEvent(QShowEvent*) {
  m_box->attach();
  m_box->performResize(QSizeF(size()));
}

void EmbeddedGameWidget::hideEvent(QHideEvent*) { m_box->detach(); }

void EmbeddedGameWidget::keyPressEvent(QKeyEvent* event) {
  if (m_game->keyboardHandlerRegistered()) event->accept();
}

void EmbeddedGameWidget::keyReleaseEvent(QKeyEvent* event) {
  if (m_game->keyboardHandlerRegistered()) event->accept();
}

}  // namespace spritecore
