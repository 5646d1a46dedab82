/*
 * Draws one equipment slot and forwards its taps. setSpec stores the spec that decides the fill,
 * the face, the cursor and the cross, then repaints. paintEvent draws only from that spec and the
 * cached picture. A release on the box calls the fit callback when the spec allows fitting, and
 * the cross calls the remove callback with the spec's kind, index and item code.
 */
#include "widgets/common_widgets/boat_equipment/equipment_slot.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "helper/guard.h"
#include "helper/theme.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/text_fit.h"

namespace {

using Content = BoatEquipmentActions::SlotSpec::Content;
constexpr int crossSide = 30;
constexpr int radius = 20;

// Scales the picture up or down to fit `area`, keeping its shape, and centres it; a null pixmap
// draws nothing.
void drawFitted(QPainter& p, const QPixmap& pixmap, const QRectF& area) {
  if (pixmap.isNull()) return;
  const QSizeF size = QSizeF(pixmap.size()).scaled(area.size(), Qt::KeepAspectRatio);
  p.drawPixmap(QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size), pixmap, pixmap.rect());
}

}  // namespace

EquipmentSlot::EquipmentSlot(Fit fit, Remove remove, QWidget* parent)
    : QWidget(parent), m_fit(std::move(fit)), m_remove(std::move(remove)) {
  // The box plus the 8 px overhang and the shadow offset, in each direction. The box sits 8 px
  // down, which leaves room for the cross.
  setFixedSize(sizeHint());
  m_cross = new ImageButton(QStringLiteral("assets/buttons/close-x.png"), QSize(crossSide, crossSide), QString(), this);
  // The cross sits at x 78 (100 + 8 - 30), y 0, so it reaches 8 px past the box's right edge and
  // above its top.
  m_cross->setGeometry(boxWidth + overhang - crossSide, 0, crossSide, crossSide);
  connect(m_cross, &QAbstractButton::clicked, this, [this] {
    guarded("equipment removal", [this] {
      // Re-checks showRemove; an absent item code is sent as an empty string.
      if (m_remove && m_spec.showRemove) m_remove(m_spec.type, m_spec.index, m_spec.itemCode.value_or(QString()));
    });
  });
  m_cross->hide();
}

QSize EquipmentSlot::sizeHint() const {
  return QSize(boxWidth + overhang + Theme::smallCardShadowOffset, boxHeight + overhang + Theme::smallCardShadowOffset);
}

QRect EquipmentSlot::box() const { return QRect(0, overhang, boxWidth, boxHeight); }

QColor EquipmentSlot::fill() const { return m_spec.itemCode ? Theme::color(Theme::slotGold) : QColor(Qt::white); }

void EquipmentSlot::setSpec(const BoatEquipmentActions::SlotSpec& spec) {
  // The picture is reloaded only when the image or face changes or none is held yet. A refresh
  // with the same spec reuses the cached pixmap.
  const bool newPicture = spec.image != m_spec.image || spec.content != m_spec.content || m_picture.isNull();
  m_spec = spec;
  // Both radars have index 0, so their names come from the image path instead: fish or ship.
  const QString name = toString(spec.type) + QLatin1Char('_') +
                       (spec.type != SlotType::Radar                       ? QString::number(spec.index)
                        : spec.image.contains(QLatin1String("fish-radar")) ? QStringLiteral("fish")
                                                                           : QStringLiteral("ship"));
  setObjectName(QStringLiteral("equipSlot_") + name);
  m_cross->setObjectName(QStringLiteral("equipRemove_") + name);
  m_cross->setVisible(spec.showRemove);
  if (newPicture) {
    m_picture =
        ShellImages::pixmap(spec.content == Content::Add ? QStringLiteral("assets/buttons/equip.png") : spec.image);
  }
  setCursor(spec.fits ? Qt::PointingHandCursor : Qt::ArrowCursor);
  update();
}

void EquipmentSlot::mouseReleaseEvent(QMouseEvent* event) {
  // Only a left release inside the box counts, not one in the overhang or shadow margin, and only
  // when the spec fits.
  if (event->button() == Qt::LeftButton && box().contains(event->position().toPoint()) && m_spec.fits && m_fit) {
    guarded("equipment slot tap", [this] { m_fit(m_spec.type, m_spec.index); });
  }
  QWidget::mouseReleaseEvent(event);
}

void EquipmentSlot::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The 1 px inset keeps the border from being clipped. The shadow is the same outline, filled
  // first and shifted by the shadow offset.
  const QRectF frame = QRectF(box()).adjusted(1, 1, -1, -1);
  QPainterPath outline;
  outline.addRoundedRect(frame, radius, radius);
  p.fillPath(outline.translated(Theme::smallCardShadowOffset, Theme::smallCardShadowOffset),
             Theme::color(Theme::cardShadow));
  p.fillPath(outline, fill());
  p.setPen(QPen(Theme::color(Theme::cardBorder), Theme::cardBorderWidth));
  p.drawPath(outline);
  const QRectF inner = frame.adjusted(4, 3, -4, -2);
  switch (m_spec.content) {
    case Content::Part: {
      // The picture takes the top two thirds of the inner area and the caption the last third; the
      // caption is one line, shrinking from 14 px to 10 px.
      const qreal pictureHeight = inner.height() * 2 / 3;
      drawFitted(p, m_picture, QRectF(inner.left(), inner.top(), inner.width(), pictureHeight));
      // A caption wider than the slot (a long real) gets smaller, then cut.
      const QRectF captionBox(inner.left(), inner.top() + pictureHeight, inner.width(), inner.height() - pictureHeight);
      const TextFit::Fitted caption = TextFit::fit(m_spec.caption, AppFonts::font(AppFonts::baloo, 14, QFont::Bold), 14,
                                                   10, captionBox.width(), 1, captionBox.height() + 4);
      p.setFont(caption.font);
      p.setPen(Theme::color(Theme::accent));
      p.drawText(captionBox, Qt::AlignCenter, caption.lines.value(0));
      break;
    }
    // The radar picture is a 38 px square 5 px above the bottom; the add picture below is a 20 px
    // square 15 px above it. Both are centred.
    case Content::Picture:
      drawFitted(p, m_picture, QRectF(frame.center().x() - 19, frame.bottom() - 5 - 38, 38, 38));
      break;
    case Content::Add:
      drawFitted(p, m_picture, QRectF(frame.center().x() - 10, frame.bottom() - 15 - 20, 20, 20));
      break;
    case Content::Nothing:
      break;
  }
}
