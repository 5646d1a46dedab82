/*
 * Draws one page button of the top bar and forwards its taps. `setItem` stores the plain and
 * active icon paths and the active flag, passes the count to the child `CountBadge` and repaints.
 * `paintEvent` loads the chosen picture through `ShellImages` and fits it, centred, inside a 5 px
 * border. A tap calls the callback given to `setTapCallback`, if there is one.
 */
#include "widgets/navigation/app_bar_item.h"

#include <QPainter>

#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/kit/count_badge.h"
#include "widgets/kit/shell_images.h"

AppBarItem::AppBarItem(const QString& label, const QString& objectName, QWidget* parent)
    : QAbstractButton(parent), m_label(label), m_badge(new CountBadge(objectName + QStringLiteral("Badge"), this)) {
  setObjectName(objectName);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  // 75 x 75: the 65 px icon plus the 5 px border on each side that `paintEvent` draws inside.
  setFixedSize(iconWidth + 10, iconWidth + 10);
  ButtonTooltip::attach(this, label);
  // With no callback set, a tap does nothing.
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (m_tap) m_tap();
  });
}

void AppBarItem::setItem(const QString& icon, const QString& activeIcon, bool active, std::optional<qint64> count) {
  m_icon = icon;
  m_activeIcon = activeIcon;
  m_active = active;
  // An absent count, or one of 0 or less, gives the badge an empty text; 7 gives "7".
  m_badge->setCount(count && *count >= 1 ? QString::number(*count) : QString());
  // The badge is placed again on each call at the button's top right corner.
  m_badge->placeAt(QPoint(width(), 0));
  update();
}

QString AppBarItem::badgeText() const { return m_badge->isVisibleTo(this) ? m_badge->text() : QString(); }

void AppBarItem::paintEvent(QPaintEvent*) {
  const QImage picture = ShellImages::image(shownIcon());
  if (picture.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Example: a 130 x 65 picture fits as 65 x 32 and is drawn at x 5, y 5 + 33 / 2 = 21.5.
  const QSize fitted = picture.size().scaled(QSize(iconWidth, iconWidth), Qt::KeepAspectRatio);
  painter.drawImage(QRectF(5 + (iconWidth - fitted.width()) / 2.0, 5 + (iconWidth - fitted.height()) / 2.0,
                           fitted.width(), fitted.height()),
                    picture);
}
