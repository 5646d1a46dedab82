#include "widgets/navigation/fish_button.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <exception>

#include "api/backend.h"
#include "models/providers/fetch_data_api.h"
#include "helper/compute_helper.h"
#include "helper/dialog_hooks.h"
#include "helper/guard.h"
#include "models/backend/a_loop.h"
#include "models/backend/fishing_content_data.h"
#include "notification_audio.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/common_widgets/event_dialog.h"
#include "widgets/common_widgets/info_dialog.h"
#include "widgets/common_widgets/shell_images.h"
#include "widgets/common_widgets/shell_strings.h"
#include "widgets/moduls/fishing/fishing-dialog.h"

CustomTimerPainter::CustomTimerPainter(double value, QColor background, QColor colour)
    : m_value(value), m_background(std::move(background)), m_colour(std::move(colour)) {}

void CustomTimerPainter::paint(QPainter& painter, QSizeF size) const {
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(size.width() / 2.0, size.height() / 2.0);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(m_background, 15, Qt::SolidLine, Qt::RoundCap));
  painter.drawEllipse(centre, 45.0, 45.0);
  QLinearGradient gradient(QPointF(size.width(), 0), QPointF(0, size.height()));
  gradient.setColorAt(0.0, m_colour);
  gradient.setColorAt(1.0, QColor(0xFF1B5E20u));
  painter.setPen(QPen(QBrush(gradient), 15, Qt::SolidLine, Qt::RoundCap));
  const double sweep = (1.0 - m_value) * 360.0;
  if (sweep > 0.0) painter.drawArc(QRectF(QPointF(), size), 90 * 16, qRound(sweep * 16));
}

FishButton::FishButton(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fishButton"));
  setFixedSize(side + 2 * margin, side + 2 * margin);
  setCursor(Qt::PointingHandCursor);
  ButtonTooltip::attach(this, QStringLiteral("Start fishing"));
  m_animation.setDuration(static_cast<int>(std::chrono::milliseconds(cooldown).count()));
  connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    m_value = value.toDouble();
    update();
  });
  watch(this, globalStateContainer().read(fishCoolDownProvider));
}

QString FishButton::getFishItems(const QStringList&) { return Backend::backendFacade().Game.gSessionStart(); }

void FishButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.translate(margin, margin);
  CustomTimerPainter(m_value, QColor(0, 0, 0, 31), QColor(0xFF9CE89Eu)).paint(painter, QSizeF(side, side));
  const bool ready = globalStateContainer().value(fishCoolDownProvider);
  const QImage fish = ShellImages::image(ready ? QStringLiteral("assets/icons/fish-it-active.png")
                                               : QStringLiteral("assets/icons/fish-it-disabled.png"));
  if (fish.isNull()) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QSize fitted = fish.size().scaled(QSize(85, 85), Qt::KeepAspectRatio);
  painter.drawImage(
      QRectF((side - fitted.width()) / 2.0, (side - fitted.height()) / 2.0, fitted.width(), fitted.height()), fish);
}

void FishButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  StateContainer& cells = globalStateContainer();
  if (!cells.value(fishCoolDownProvider)) return;
  cells.write(fishCoolDownProvider, false);
  QTimer::singleShot(cooldown, QCoreApplication::instance(),
                     [] { globalStateContainer().write(fishCoolDownProvider, true); });
  catchFishes();
}

void FishButton::resetAnimation() {
  m_animation.stop();
  m_animation.setStartValue(1.0);
  m_animation.setEndValue(0.0);
  m_animation.start();
}

void FishButton::catchFishes() {
  resetAnimation();
  NotificationAudio::instance().playSound(QStringLiteral("fish_it.mp3"));
  ComputeHelper::computeOperation({QString()}, &FishButton::getFishItems)
      .then(this, [this](const QString& text) { handleCatch(text); })
      .onFailed(this, [] {});
}

void FishButton::handleCatch(const QString& text) {
  if (text == QLatin1String("null")) {
    showInfoDialog(this, appString(QStringLiteral("fish_dialog_no_fish_header")),
                   appString(QStringLiteral("fish_dialog_no_fish_message_line1")) + QLatin1Char('\n') +
                       appString(QStringLiteral("fish_dialog_no_fish_message_line2")));
    return;
  }
  try {
    if (text.contains(QLatin1String("errorDescription"))) {
      const auto envelope = aLoopFromJson(text);
      if (envelope->hasError()) {
        // The library's verdict on this player: it is shown, then the game ends.
        showInfoDialog(this, QStringLiteral("Notice"), *envelope->errorDescription).then([](const QVariant&) {
          dialogHooks().exitApplication(0);
        });
        return;
      }
    }
    const auto catches = fishingContentFromJson(text);
    if (catches->size() == 1 && catches->front().isObtainable == false) {
      const FishingContent& event = catches->front();
      QString description = event.EventDescription.value_or(QString());
      description.replace(QStringLiteral("#XP#"), QStringLiteral("XP: ") + QString::number(event.xpValue.value_or(0)));
      showEventDialog(this, event.EventLabel.value_or(QString()), description, event.EventImageUrl.value_or(QString()));
      return;
    }
    // The dialog stores the location on show as it opens; once it closes,
    // that location's inventory is reloaded.
    dialogHooks().showFishingDialog(this, catches).then(QCoreApplication::instance(), [] {
      guarded("inventory reload after fishing",
              [] { FetchDataApi().getInventoryData(globalStateContainer().value(prevInventoryLocationProvider)); });
    });
  } catch (const std::exception&) {
    // An answer that is no list of catches ends the tap without a dialog.
  }
}
