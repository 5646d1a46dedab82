/*
 * Draws a picture card: a rounded frame over an offset shadow, an optional badge at the top right,
 * a picture box, and a text strip split between a fitted label and a right-aligned number. The
 * geometry runs frame, then radius, then boxes, then the fitted label. The same chain serves
 * painting, shownLabel and the info button's placement, so all three agree. PictureTile paints the
 * card at its own size and runs its tap callback, guarded, when its tap tracker reports a
 * completed tap.
 */
#include "widgets/kit/picture_tile.h"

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
// Lines stand 1.2 pixel sizes apart.
constexpr qreal lineSpacing = 1.2;

void drawLines(QPainter& painter, const TextFit::Fitted& fitted, const QRectF& box, Qt::Alignment alignment) {
  painter.setFont(fitted.font);
  // Uses 14 px lines when the font has no pixel size. The lines are centred as a block: three
  // lines of 20 px type, 24 px apart, in a box centred at y 100 start at 64.
  const qreal lineHeight = fitted.font.pixelSize() > 0 ? fitted.font.pixelSize() * lineSpacing : 14;
  const qreal top = box.center().y() - fitted.lines.size() * lineHeight / 2;
  for (int i = 0; i < fitted.lines.size(); ++i) {
    painter.drawText(QRectF(box.left(), top + i * lineHeight, box.width(), lineHeight), alignment | Qt::AlignVCenter,
                     fitted.lines[i]);
  }
}

}  // namespace

PictureCard::PictureCard(const QString& image, const QString& label, Look look)
    : m_picture(image), m_label(label), m_look(std::move(look)) {}

ImageButton* PictureCard::addInfoButton(QWidget* card, const QString& objectName, std::function<void()> onTap) const {
  auto* info = new ImageButton(QStringLiteral("assets/buttons/information-i.png"), QSize(30, 30), objectName, card);
  // Placed 10 px from the left and 10 px below the frame's top, so a badge that lowers the frame
  // lowers the button too.
  info->move(10, 10 + static_cast<int>(frame(card->size()).top()));
  info->setCursor(Qt::PointingHandCursor);
  QObject::connect(info, &QAbstractButton::clicked, card,
                   [onTap = std::move(onTap)] { guarded("information button", onTap); });
  return info;
}

QRectF PictureCard::frame(QSize size) const {
  // A badge lowers the frame and narrows it by a third of the badge side to make room at the top
  // right. Example: a 200x150 card with badgeSide 30 and shadow s gives a frame at (1, 11) sized
  // (188 - s) x (138 - s).
  const int over = m_look.badge.isEmpty() ? 0 : m_look.badgeSide / 3;
  return QRectF(1, 1 + over, size.width() - shadow - 2 - over, size.height() - shadow - 2 - over);
}

qreal PictureCard::radiusFor(const QRectF& frame) const {
  // The radius never exceeds half the frame's smaller side, which keeps the rounded rect valid on
  // small frames.
  return std::min<qreal>(m_look.radius, std::min(frame.width(), frame.height()) / 2);
}

PictureCard::Boxes PictureCard::boxes(const QRectF& frame, qreal radius) const {
  // The side inset grows by a quarter of the radius, keeping the picture and text off the rounded
  // corners.
  const QRectF inner =
      frame.adjusted(m_look.inset + radius / 4, m_look.inset, -m_look.inset - radius / 4, -m_look.inset);
  // pictureShare splits the inner height; labelOnTop puts the text strip above the picture instead
  // of below it.
  const qreal pictureHeight = inner.height() * m_look.pictureShare;
  const qreal textHeight = inner.height() - pictureHeight;
  Boxes boxes;
  boxes.picture = m_look.labelOnTop ? QRectF(inner.left(), inner.top() + textHeight, inner.width(), pictureHeight)
                                    : QRectF(inner.left(), inner.top(), inner.width(), pictureHeight);
  const QRectF text = m_look.labelOnTop ? QRectF(inner.left(), inner.top(), inner.width(), textHeight)
                                        : QRectF(inner.left(), inner.top() + pictureHeight, inner.width(), textHeight);
  if (m_look.pictureSide > 0) {
    // A set pictureSide makes the picture a centred square, capped at the picture box's height.
    const qreal side = std::min<qreal>(m_look.pictureSide, boxes.picture.height());
    boxes.picture =
        QRectF(boxes.picture.center().x() - side / 2, boxes.picture.center().y() - side / 2, side, side);
  }
  // Example: a 160 wide strip with labelShare 0.75 and labelIndent 4 gives a label 116 wide at
  // left + 4 and a number 40 wide at left + 120.
  const qreal labelWidth = text.width() * m_look.labelShare;
  boxes.label = QRectF(text.left() + m_look.labelIndent, text.top(), labelWidth - m_look.labelIndent, text.height());
  boxes.number = QRectF(text.left() + labelWidth, text.top(), text.width() - labelWidth, text.height());
  return boxes;
}

TextFit::Fitted PictureCard::fitLabel(const QRectF& box) const {
  const QFont font = AppFonts::font(AppFonts::baloo, m_look.largest, m_look.bold ? QFont::Bold : QFont::Normal);
  if (m_look.keepSize) {
    // keepSize fixes the size at largest and allows as many lines as fit at 1.2 times it, at least
    // one: a 50 px box at size 14 allows 50 / 16.8, so 2 lines.
    const int lines = std::max(1, static_cast<int>(box.height() / (m_look.largest * lineSpacing)));
    return TextFit::fit(m_label, font, m_look.largest, m_look.largest, box.width(), lines, box.height() / lineSpacing,
                        TextFit::Cut::Middle, m_look.kept);
  }
  return TextFit::fit(m_label, font, m_look.largest, m_look.smallest, box.width(), m_look.maxLines, box.height(),
                      TextFit::Cut::Middle, m_look.kept);
}

TextFit::Fitted PictureCard::shownLabel(QSize size) const {
  const QRectF frame = this->frame(size);
  return fitLabel(boxes(frame, radiusFor(frame)).label);
}

void PictureCard::paint(QPainter& p, QSize size) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // This opacity covers the shadow, frame and contents; the badge resets it to full.
  p.setOpacity(m_look.opacity);
  const QRectF frame = this->frame(size);
  QPainterPath outline;
  const qreal radius = radiusFor(frame);
  outline.addRoundedRect(frame, radius, radius);
  // The shadow is filled first, so the card's fill covers all of it except the offset edge.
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
      // The badge is scaled into a badgeSide square keeping its aspect ratio, and its right edge
      // ends shadow pixels short of the widget's.
      p.drawImage(QRectF(QPointF(size.width() - side.width() - shadow, 0), side), badge);
    }
  }
}

void PictureCard::paintInside(QPainter& p, const QRectF& frame, qreal radius) {
  const Boxes boxes = this->boxes(frame, radius);
  m_picture.draw(p, boxes.picture);

  p.setPen(Theme::color(Theme::accent));
  const Qt::Alignment alignment =
      m_look.number.isEmpty() && m_look.labelShare >= 1.0 ? Qt::AlignHCenter : Qt::AlignLeft;
  drawLines(p, fitLabel(boxes.label), boxes.label, alignment);
  if (!m_look.number.isEmpty()) {
    const QFont font = AppFonts::font(AppFonts::baloo, m_look.largest, m_look.bold ? QFont::Bold : QFont::Normal);
    // The number is fitted to a single line in its own box.
    drawLines(p,
              TextFit::fit(m_look.number, font, m_look.largest, m_look.smallest, boxes.number.width(), 1,
                           boxes.number.height()),
              boxes.number, Qt::AlignRight);
  }
  if (!m_look.corner.isEmpty()) {
    // The corner text is a fixed 12 px bold line at the frame's top left.
    p.setFont(AppFonts::font(AppFonts::baloo, 12, QFont::Bold));
    p.drawText(QRectF(frame.left() + 12, frame.top() + 4, frame.width() / 2, 18), Qt::AlignLeft | Qt::AlignVCenter,
               m_look.corner);
  }
}

PictureTile::PictureTile(const QString& objectName, const QString& image, const QString& label, Look look,
                         std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), m_card(image, label, std::move(look)), m_onTap(std::move(onTap)) {
  setObjectName(objectName);
  // Only a tile with a tap callback shows the hand cursor.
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
  // The callback runs only when m_tap.release reports true; a tile without a callback ignores
  // taps.
  if (m_tap.release(*event, *this) && m_onTap) {
    guarded("card tap", m_onTap);
  }
  QWidget::mouseReleaseEvent(event);
}
