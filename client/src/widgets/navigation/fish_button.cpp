/*
 * Draws the fishing button and its cooldown ring, and starts fishing on a tap. The shared
 * `fishCoolDownProvider` cell decides whether a tap counts: a tap sets it to false, and a single
 * shot timer on the application sets it back to true after `cooldown`. Each tap also restarts the
 * ring: `m_ringClock` measures the time since the tap, and `m_ringTimer` calls `stepRing` every
 * 1/360 of the cooldown, which turns that time into `m_value` for `paintEvent`. The fishing
 * request runs through `ComputeHelper`, and its answer goes to `handleCatch`.
 */
#include "widgets/navigation/fish_button.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "helper/compute_helper.h"
#include "notification_audio.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/kit/shell_images.h"
#include "widgets/moduls/fishing/fishing_actions.h"

CustomTimerPainter::CustomTimerPainter(double value, QColor background, QColor colour)
    : m_value(value), m_background(std::move(background)), m_colour(std::move(colour)) {}

void CustomTimerPainter::paint(QPainter& painter, QSizeF size) const {
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(size.width() / 2.0, size.height() / 2.0);
  painter.setBrush(Qt::NoBrush);
  // The faint full circle has a fixed radius of 45 px, while the arc below follows the whole
  // rectangle it is given.
  painter.setPen(QPen(m_background, 15, Qt::SolidLine, Qt::RoundCap));
  painter.drawEllipse(centre, 45.0, 45.0);
  QLinearGradient gradient(QPointF(size.width(), 0), QPointF(0, size.height()));
  gradient.setColorAt(0.0, m_colour);
  gradient.setColorAt(1.0, QColor(0xFF1B5E20u));
  painter.setPen(QPen(QBrush(gradient), 15, Qt::SolidLine, Qt::RoundCap));
  // `m_value` is the share of the cooldown still left: 1 right after a tap draws no arc, and 0.5
  // draws 180°. Qt counts angles in 1/16 degree and counter-clockwise, so the arc starts at 90 *
  // 16 (12 o'clock).
  const double sweep = (1.0 - m_value) * 360.0;
  if (sweep > 0.0) painter.drawArc(QRectF(QPointF(), size), 90 * 16, qRound(sweep * 16));
}

FishButton::FishButton(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fishButton"));
  setFixedSize(side + 2 * margin, side + 2 * margin);
  setCursor(Qt::PointingHandCursor);
  ButtonTooltip::attach(this, QStringLiteral("Start fishing"));
  // 60000 ms / 360 = 166 ms per step, in integer milliseconds.
  m_ringTimer.setInterval(std::chrono::duration_cast<std::chrono::milliseconds>(cooldown) / ringSteps);
  connect(&m_ringTimer, &QTimer::timeout, this, [this] { stepRing(); });
  watch(this, globalStateContainer().read(fishCoolDownProvider));
}

void FishButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.translate(margin, margin);
  CustomTimerPainter(m_value, QColor(0, 0, 0, 31), QColor(0xFF9CE89Eu)).paint(painter, QSizeF(side, side));
  // The cell, not `m_value`, picks the picture, so the fish can show as ready before the ring is
  // drawn full.
  const bool ready = globalStateContainer().value(fishCoolDownProvider);
  const QImage& fish = fishPicture(ready);
  if (fish.isNull()) return;
  painter.drawImage(QPointF((side - fish.width()) / 2.0, (side - fish.height()) / 2.0), fish);
}

// The fish scaled once for each state: the ring repaints the button every
// step of the cooldown, and scaling the picture smoothly each time cost more
// than drawing the ring.
const QImage& FishButton::fishPicture(bool ready) {
  QImage& fitted = ready ? m_readyFish : m_waitingFish;
  if (fitted.isNull()) {
    const QImage fish = ShellImages::image(ready ? QStringLiteral("assets/icons/fish-it-active.png")
                                                 : QStringLiteral("assets/icons/fish-it-disabled.png"));
    if (!fish.isNull()) fitted = fish.scaled(QSize(85, 85), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  return fitted;
}

void FishButton::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the button, or with a button other than the left one, cancels the tap.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  StateContainer& cells = globalStateContainer();
  // While the cooldown runs, taps are ignored.
  if (!cells.value(fishCoolDownProvider)) return;
  cells.write(fishCoolDownProvider, false);
  // The timer's context is the application instance, so the cell goes back to true even if the
  // button is destroyed first.
  QTimer::singleShot(cooldown, QCoreApplication::instance(),
                     [] { globalStateContainer().write(fishCoolDownProvider, true); });
  catchFishes();
}

void FishButton::resetAnimation() {
  m_value = 1.0;
  // The clock starts before the timer, so every step measures from the tap.
  m_ringClock.start();
  m_ringTimer.start();
  update();
}

void FishButton::stepRing() {
  const double total = static_cast<double>(std::chrono::milliseconds(cooldown).count());
  const double left = std::max(0.0, 1.0 - static_cast<double>(m_ringClock.elapsed()) / total);
  // Whole steps only: a repaint always shows the ring one step further.
  m_value = std::ceil(left * ringSteps - 1e-9) / ringSteps;
  // The timer stops once the ring is full again.
  if (m_value <= 0.0) m_ringTimer.stop();
  update();
}

void FishButton::catchFishes() {
  resetAnimation();
  NotificationAudio::instance().playSound(QStringLiteral("fish_it.mp3"));
  // A failed request is dropped without a message; only a success reaches `handleCatch`, which
  // runs on this widget.
  ComputeHelper::computeOperation({QString()}, &FishingActions::startSession)
      .then(this, [this](const QString& text) { handleCatch(text); })
      .onFailed(this, [] {});
}

void FishButton::handleCatch(const QString& text) { FishingActions::showCatch(this, text); }
