/*
 * Draws the chat icon and spins it once when a new-message flag arrives while the player is in a
 * chat room. The animation drives m_turns from its current value to 1.0 and repaints at each step.
 * When it finishes it resets to 0, so the icon comes to rest upright.
 */
#include "widgets/common_widgets/chat_button.h"

#include <QPainter>

#include "models/providers/chat_cells.h"
#include "models/providers/chat_message_provider.h"
#include "models/providers/global_state.h"
#include "widgets/kit/shell_images.h"

ChatButton::ChatButton(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("chatButton"));
  // The widget never takes mouse events, so clicks pass through to whatever lies beneath it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  m_animation.setDuration(500);
  m_animation.setEndValue(1.0);
  connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    m_turns = value.toDouble();
    update();
  });
  connect(&m_animation, &QVariantAnimation::finished, this, [this] {
    m_turns = 0.0;
    update();
  });
  StateContainer& cells = globalStateContainer();
  watch(this, cells.read(isInChatRoomProvider));
  listen(this, cells.read(newMsgFlagProvider), [this](bool arrived) {
    // Only a rising flag counts. Resetting the flag to false here lets the next message set it
    // again and start another turn.
    if (!arrived) return;
    StateContainer& state = globalStateContainer();
    if (!state.value(isInChatRoomProvider)) return;
    state.write(newMsgFlagProvider, false);
    forwardAnimation();
  });
}

void ChatButton::forwardAnimation() {
  ++m_started;
  // Restarting from the present angle continues a turn already under way: at 0.4 of a turn, a new
  // run goes from 0.4 to 1.0 over the full 500 ms.
  m_animation.stop();
  m_animation.setStartValue(m_turns);
  m_animation.start();
}

void ChatButton::paintEvent(QPaintEvent*) {
  const QImage icon = ShellImages::image(QStringLiteral("assets/icons/chat.png"));
  // If the image fails to load, nothing is drawn.
  if (icon.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::Antialiasing);
  const QSize fitted = icon.size().scaled(size(), Qt::KeepAspectRatio);
  // The icon is scaled to fit while keeping its aspect ratio, then rotated about the widget's
  // centre.
  painter.translate(width() / 2.0, height() / 2.0);
  painter.rotate(m_turns * 360.0);
  painter.drawImage(QRectF(-fitted.width() / 2.0, -fitted.height() / 2.0, fitted.width(), fitted.height()), icon);
}
