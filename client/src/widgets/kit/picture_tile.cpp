#include "widgets/kit/picture_tile.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "helper/app_fonts.h"
#include "helper/guard.h"
#include "helper/theme.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/text_fit.h"

namespace {

constexpr int shadow = Theme::smallCardShadowOffset;

void drawLines(QPainter& painter, const TextFit::Fitted& fitted, const QRectF& box, Qt::Alignment alignment) {
  painter.setFont(fitted.font);
  const qreal lineHeight = fitted.font.pixelSize() > 0 ? fitted.font.pixelSize() * 1.2 : 14;
  const qreal top = box.center().y() - fitted.lines.size() * lineHeight / 2;
  for (int i = 0; i < fitted.lines.size(); ++i) {
    painter.drawText(QRectF(box.left(), top + i * lineHeight, box.width(), lineHeight), alignment | Qt::AlignVCenter,
                     fitted.lines[i]);
  }
}

// `text` on one line in `box`: as `alignment` says when it fits, else from
// the box's start, fading out over the box's last `fadeWidth` px.
void drawFading(QPainter& painter, const QString& text, const QFont& font, const QRectF& box, Qt::Alignment alignment) {
  constexpr qreal fadeWidth = 16;
  painter.setFont(font);
  if (QFontMetricsF(font).horizontalAdvance(text) <= box.width()) {
    painter.drawText(box, alignment | Qt::AlignVCenter, text);
    return;
  }
  const QColor ink = painter.pen().color();
  QColor clear = ink;
  clear.setAlpha(0);
  QLinearGradient fade(box.right() - fadeWidth, 0, box.right(), 0);
  fade.setColorAt(0, ink);
  fade.setColorAt(1, clear);
  painter.save();
  painter.setClipRect(box);
  painter.setPen(QPen(QBrush(fade), 1));
  painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
  painter.restore();
}

}  // namespace

PictureCard::PictureCard(const QString& image, const QString& label, Look look)
    : m_picture(image), m_label(label), m_look(std::move(look)) {}

ImageButton* PictureCard::addInfoButton(QWidget* card, const QString& objectName, std::function<void()> onTap) const {
  auto* info = new ImageButton(QStringLiteral("assets/buttons/information-i.png"), QSize(30, 30), objectName, card);
  info->move(10, 10 + static_cast<int>(frame(card->size()).top()));
  info->setCursor(Qt::PointingHandCursor);
  QObject::connect(info, &QAbstractButton::clicked, card,
                   [onTap = std::move(onTap)] { guarded("information button", onTap); });
  return info;
}

QRectF PictureCard::frame(QSize size) const {
  const int over = m_look.badge.isEmpty() ? 0 : m_look.badgeSide / 3;
  return QRectF(1, 1 + over, size.width() - shadow - 2 - over, size.height() - shadow - 2 - over);
}

void PictureCard::paint(QPainter& p, QSize size) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setOpacity(m_look.opacity);
  const QRectF frame = this->frame(size);
  QPainterPath outline;
  const qreal radius = std::min<qreal>(m_look.radius, std::min(frame.width(), frame.height()) / 2);
  outline.addRoundedRect(frame, radius, radius);
  p.fillPath(outline.translated(shadow, shadow), Theme::color(Theme::cardShadow));
  p.fillPath(outline, m_look.fill);
  p.setPen(QPen(Theme::color(Theme::cardBorder), 1));
  p.drawPath(outline);
  paintInside(p, frame, radius);
  if (!m_look.badge.isEmpty()) {
    const QImage badge = ShellImages::image(m_look.badge);
    if (!badge.isNull()) {
      p.setOpacity(1.0);
      const QSizeF side = QSizeF(badge.size()).scaled(QSizeF(m_look.badgeSide, m_look.badgeSide), Qt::KeepAspectRatio);
      p.drawImage(QRectF(QPointF(size.width() - side.width() - shadow, 0), side), badge);
    }
  }
}

void PictureCard::paintInside(QPainter& p, const QRectF& frame, qreal radius) {
  const QRectF inner =
      frame.adjusted(m_look.inset + radius / 4, m_look.inset, -m_look.inset - radius / 4, -m_look.inset);
  const qreal pictureHeight = inner.height() * m_look.pictureShare;
  const qreal textHeight = inner.height() - pictureHeight;
  QRectF pictureBox = m_look.labelOnTop ? QRectF(inner.left(), inner.top() + textHeight, inner.width(), pictureHeight)
                                        : QRectF(inner.left(), inner.top(), inner.width(), pictureHeight);
  const QRectF textBox = m_look.labelOnTop
                             ? QRectF(inner.left(), inner.top(), inner.width(), textHeight)
                             : QRectF(inner.left(), inner.top() + pictureHeight, inner.width(), textHeight);
  if (m_look.pictureSide > 0) {
    const qreal side = std::min<qreal>(m_look.pictureSide, pictureBox.height());
    pictureBox = QRectF(pictureBox.center().x() - side / 2, pictureBox.center().y() - side / 2, side, side);
  }
  m_picture.draw(p, pictureBox);

  p.setPen(Theme::color(Theme::accent));
  const QFont font = AppFonts::font(AppFonts::baloo, m_look.largest, m_look.bold ? QFont::Bold : QFont::Normal);
  const qreal labelWidth = textBox.width() * m_look.labelShare;
  const QRectF labelBox(textBox.left() + m_look.labelIndent, textBox.top(), labelWidth - m_look.labelIndent,
                        textBox.height());
  const Qt::Alignment alignment =
      m_look.number.isEmpty() && m_look.labelShare >= 1.0 ? Qt::AlignHCenter : Qt::AlignLeft;
  if (m_look.fade) {
    drawFading(p, m_label, font, labelBox, alignment);
  } else {
    drawLines(p,
              TextFit::fit(m_label, font, m_look.largest, m_look.smallest, labelBox.width(), m_look.maxLines,
                           labelBox.height()),
              labelBox, alignment);
  }
  if (!m_look.number.isEmpty()) {
    const QRectF numberBox(textBox.left() + labelWidth, textBox.top(), textBox.width() - labelWidth, textBox.height());
    drawLines(
        p, TextFit::fit(m_look.number, font, m_look.largest, m_look.smallest, numberBox.width(), 1, numberBox.height()),
        numberBox, Qt::AlignRight);
  }
  if (!m_look.corner.isEmpty()) {
    p.setFont(AppFonts::font(AppFonts::baloo, 12, QFont::Bold));
    p.drawText(QRectF(frame.left() + 12, frame.top() + 4, frame.width() / 2, 18), Qt::AlignLeft | Qt::AlignVCenter,
               m_look.corner);
  }
}

PictureTile::PictureTile(const QString& objectName, const QString& image, const QString& label, Look look,
                         std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), m_card(image, label, std::move(look)), m_onTap(std::move(onTap)) {
  setObjectName(objectName);
  if (m_onTap) setCursor(Qt::PointingHandCursor);
}

ImageButton* PictureTile::addInfoButton(const QString& objectName, std::function<void()> onTap) {
  return m_card.addInfoButton(this, objectName, std::move(onTap));
}

void PictureTile::paintEvent(QPaintEvent*) {
  QPainter p(this);
  m_card.paint(p, size());
}

void PictureTile::mousePressEvent(QMouseEvent* event) { m_tap.press(*event); }

void PictureTile::mouseReleaseEvent(QMouseEvent* event) {
  if (m_tap.release(*event, *this) && m_onTap) {
    guarded("card tap", m_onTap);
  }
  QWidget::mouseReleaseEvent(event);
}
