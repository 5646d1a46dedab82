/*
 * Shows the picker of parts for one slot: a 450 x 350 dialog with a header, a message and a
 * scrolling grid of tiles, one per part in the list. Each tile carries its part code and calls the
 * dialog's pick callback. That callback closes the dialog first and then runs the caller's pick
 * with the slot kind, index and code. The route is kept in a shared holder that is filled only
 * after the dialog opens, because the pick callback is made before the route exists.
 */
#include "widgets/common_widgets/boat_equipment/slot_items_dialog.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

#include "helper/guard.h"
#include "helper/theme.h"
#include "models/providers/error_provider.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/kit/text_fit.h"
#include "widgets/kit/tile_grid.h"

namespace {

constexpr TileGrid::Shape partTiles{140, 40.0 / 27.0, 10, 15};
constexpr int tileRadius = 20;
constexpr int tileInset = 10;

}  // namespace

SlotListItem::SlotListItem(const QString& code, const QString& label, const QString& image, std::function<void()> onTap,
                           QWidget* parent)
    : QWidget(parent), m_label(label), m_onTap(std::move(onTap)) {
  setObjectName(QStringLiteral("slotListItem_") + code);
  setCursor(Qt::PointingHandCursor);
  m_picture = ShellImages::pixmap(image);
}

void SlotListItem::mouseReleaseEvent(QMouseEvent* event) {
  // A left release counts only while the pointer is still inside the tile.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) {
    guarded("part pick", m_onTap);
  }
  QWidget::mouseReleaseEvent(event);
}

void SlotListItem::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const int shadow = Theme::smallCardShadowOffset;
  // The frame leaves the shadow offset free at the right and bottom, plus 1 px so the border is
  // not clipped.
  const QRectF frame(1, 1, width() - shadow - 2, height() - shadow - 2);
  QPainterPath outline;
  outline.addRoundedRect(frame, tileRadius, tileRadius);
  p.fillPath(outline.translated(shadow, shadow), Theme::color(Theme::cardShadow));
  p.fillPath(outline, Qt::white);
  p.setPen(QPen(Theme::color(Theme::cardBorder), Theme::cardBorderWidth));
  p.drawPath(outline);
  const QRectF inner = frame.adjusted(tileInset, tileInset / 2.0, -tileInset, -tileInset / 2.0);
  // The picture area is 7/11 of the inner height and the label takes the rest: an inner height of
  // 110 gives 70 and 40.
  const qreal pictureHeight = inner.height() * 7 / 11;
  if (!m_picture.isNull()) {
    QSizeF size = QSizeF(m_picture.size());
    // Unlike the equipment slot, a picture here is only scaled down to fit, never up.
    if (size.width() > inner.width() || size.height() > pictureHeight) {
      size = size.scaled(QSizeF(inner.width(), pictureHeight), Qt::KeepAspectRatio);
    }
    p.drawPixmap(
        QRectF(QPointF(inner.center().x() - size.width() / 2, inner.top() + (pictureHeight - size.height()) / 2), size),
        m_picture, m_picture.rect());
  }
  const QRectF textBox(inner.left(), inner.top() + pictureHeight, inner.width(), inner.height() - pictureHeight);
  // Up to two lines, shrinking from 13 px to 12 px.
  const TextFit::Fitted label = TextFit::fit(m_label, AppFonts::font(AppFonts::baloo, 13, QFont::Bold), 13, 12,
                                             textBox.width(), 2, textBox.height());
  const QFont& font = label.font;
  const QStringList& lines = label.lines;
  p.setFont(font);
  p.setPen(Theme::color(Theme::accent));
  // The line height is the font's pixel size when it has one, or else the metrics height. The
  // lines are stacked and centred on the text box.
  const qreal lineHeight = font.pixelSize() > 0 ? font.pixelSize() : QFontMetricsF(font).height();
  const qreal top = textBox.center().y() - lines.size() * lineHeight / 2;
  for (int i = 0; i < lines.size(); ++i) {
    p.drawText(QRectF(textBox.left(), top + i * lineHeight, textBox.width(), lineHeight), Qt::AlignCenter, lines[i]);
  }
}

SlotItemsList::SlotItemsList(const Shared<AvailableEquipment>& available, SlotPick onPick, SlotType type,
                             std::int64_t index, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("slotItemsList"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(DialogCard::makeBody(appString(QStringLiteral("boat_equip_slot_message")), 14, true,
                                         Qt::AlignCenter, QStringLiteral("slotItemsMessage"), this));
  auto* area = new QScrollArea(this);
  area->setFrameShape(QFrame::NoFrame);
  area->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  auto* grid = new TileGrid(partTiles, area, QStringLiteral("slotItemsGrid"));
  QList<QWidget*> tiles;
  // No state or no Items gives an empty grid. Each tile's tap captures its code by value.
  if (available && available->Items) {
    for (const EquipItem& item : *available->Items) {
      const QString code = item.Code.value_or(QString());
      tiles.append(new SlotListItem(
          code, item.Label.value_or(QString()), item.Image.value_or(QString()),
          [onPick, type, index, code] { onPick(type, index, code); }, grid));
    }
  }
  grid->setTiles(tiles);
  column->addWidget(area, 1);
}

Completion showSlotItemsDialog(QWidget* context, const Shared<AvailableEquipment>& available, std::int64_t index,
                               SlotType type, SlotPick onPick) {
  auto* frame = new DialogFrame(QSize(450, 350), QMargins(0, 8, 10, 0), QMargins(20, 20, 20, 5),
                                QStringLiteral("slotItemsDialog"));
  QVBoxLayout* column = frame->makeColumn();
  column->addWidget(DialogCard::makeHeader(appString(QStringLiteral("boat_equip_slot_header")),
                                           QStringLiteral("slotItemsHeader"), frame->card()));
  column->addSpacing(10);
  // The holder is shared, so the pick lambda, made before the route, sees the route once it is
  // assigned below. The QPointer becomes null if the route is deleted, and the close is then
  // skipped.
  auto holder = std::make_shared<QPointer<ModalRoute>>();
  SlotPick pick = [holder, onPick](SlotType t, std::int64_t at, const QString& code) {
    // Closes the picker before running the pick, which may raise an error.
    if (*holder) (*holder)->close();
    reported([&] { onPick(t, at, code); });
  };
  auto* list = new SlotItemsList(available, pick, type, index, frame->card());
  list->setFixedHeight(270);
  column->addWidget(list);
  ImageButton* cross = frame->addCornerCross(40, 8, 10, QStringLiteral("slotItemsClose"));
  // When open gives no route, the cross is left unconnected and the holder stays empty, so a pick
  // only runs the caller's callback.
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("slotItemsDialog"));
  *holder = route;
  if (route) QObject::connect(cross, &QAbstractButton::clicked, route, [route] { route->close(); });
  return DialogRoute::completionOf(route);
}
