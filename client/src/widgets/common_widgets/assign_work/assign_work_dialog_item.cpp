/*
 * Draws one selectable work tile and places its two child panels by hand: the upper one holds the
 * picture and the ore amounts, the lower one the label, work and tier. On resize the card (the
 * widget minus its shadow) is split 9 to 5 between the panels. Painting draws the shadow first,
 * then the card, filled according to the selection state. A left release inside the tile passes
 * its code to the select callback, which decides the new selection; setSelected repaints only when
 * the state changes.
 */
#include "widgets/common_widgets/assign_work/assign_work_dialog_item.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "helper/theme.h"
#include "widgets/kit/auto_size_label.h"
#include "widgets/kit/plain_label.h"

namespace {

// Corner radius, shadow offset and the lower panel's left inset, all in pixels.
constexpr int radius = 20;
constexpr int shadow = 4;
constexpr int inset = 3;
// The dialogs' texts are in the accent colour, the tiles' too.
constexpr QRgb ink = Theme::accent;
constexpr QRgb border = 0xFF37474Fu;

// A missing amount shows as 0.
QString amount(const OptInt& value) { return QString::number(value.value_or(0)); }

// "Caption: " in regular weight followed by the value in bold.
QWidget* captionLine(const QString& caption, const QString& value, const QString& name, Qt::Alignment alignment) {
  auto* line = new QWidget;
  line->setObjectName(name);
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // Right alignment adds the stretch first and left alignment adds it last, so the caption and
  // value always move together to one side.
  if (alignment & Qt::AlignRight) row->addStretch();
  row->addWidget(plainLabel(caption, balooFont(12), ink, QStringLiteral("caption"), line));
  row->addWidget(plainLabel(value, balooFont(12, QFont::Bold), ink, QStringLiteral("value"), line));
  if (alignment & Qt::AlignLeft) row->addStretch();
  return line;
}

}  // namespace

AssignWorkListItem::AssignWorkListItem(const WorkItem& item, bool selected, std::function<void(const QString&)> select,
                                       QWidget* parent)
    : QWidget(parent), m_code(item.code.value_or(QString())), m_selected(selected), m_select(std::move(select)) {
  setObjectName(QStringLiteral("assignWorkItem_") + m_code);
  setCursor(Qt::PointingHandCursor);
  // A missing cost gives a default Cost, whose ore amounts then show through amount's fallback.
  const Cost cost = item.cost ? *item.cost : Cost{};

  m_upper = new QWidget(this);
  auto* upper = new QHBoxLayout(m_upper);
  upper->setContentsMargins(8, 6, 8, 0);
  upper->addWidget(
      pictureLabel(item.imgUrl.value_or(QString()), 50, QStringLiteral("assignWorkItemPicture"), m_upper, 50), 0,
      Qt::AlignLeft | Qt::AlignVCenter);
  upper->addStretch();
  auto* ores = new QVBoxLayout;
  ores->setSpacing(0);
  ores->addWidget(
      captionLine(QStringLiteral("Al: "), amount(cost.al), QStringLiteral("assignWorkItemAl"), Qt::AlignRight));
  ores->addWidget(
      captionLine(QStringLiteral("Fe: "), amount(cost.fe), QStringLiteral("assignWorkItemFe"), Qt::AlignRight));
  ores->addWidget(
      captionLine(QStringLiteral("Cu: "), amount(cost.cu), QStringLiteral("assignWorkItemCu"), Qt::AlignRight));
  ores->addWidget(
      captionLine(QStringLiteral("Ti: "), amount(cost.ti), QStringLiteral("assignWorkItemTi"), Qt::AlignRight));
  upper->addLayout(ores);

  m_lower = new QWidget(this);
  auto* lower = new QVBoxLayout(m_lower);
  lower->setContentsMargins(inset, 0, 8, 2);
  lower->setSpacing(0);
  auto* label = new AutoSizeLabel(item.label.value_or(QString()), balooFont(12, QFont::Bold), 9, 2, ink,
                                  QStringLiteral("assignWorkItemLabel"), m_lower);
  label->setAlignment(Qt::AlignLeft);
  lower->addWidget(label);
  auto* facts = new QHBoxLayout;
  facts->setContentsMargins(0, 0, 0, 0);
  facts->addWidget(captionLine(QStringLiteral("Work required: "), amount(item.workRequired),
                               QStringLiteral("assignWorkItemWork"), Qt::AlignLeft));
  facts->addWidget(
      captionLine(QStringLiteral("Tier: "), amount(item.tier), QStringLiteral("assignWorkItemTier"), Qt::AlignRight));
  lower->addLayout(facts);
}

void AssignWorkListItem::setSelected(bool selected) {
  if (selected == m_selected) return;
  m_selected = selected;
  update();
}

void AssignWorkListItem::resizeEvent(QResizeEvent*) {
  const QRect card = rect().adjusted(0, 0, -shadow, -shadow);
  // Integer division: a card 136 high gives an upper panel 87 high and a lower one 49 high.
  const int upperHeight = card.height() * 9 / 14;
  m_upper->setGeometry(card.x(), card.y(), card.width(), upperHeight);
  m_lower->setGeometry(card.x(), card.y() + upperHeight, card.width(), card.height() - upperHeight);
}

void AssignWorkListItem::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset puts the 1 px antialiased border on whole pixels.
  const QRectF card = QRectF(rect().adjusted(0, 0, -shadow, -shadow)).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 60));
  // The shadow is the card moved 4 px down and right and drawn first, so the card covers all of it
  // except the offset edge.
  painter.drawRoundedRect(card.translated(shadow, shadow), radius, radius);
  painter.setBrush(m_selected ? QColor::fromRgba(Theme::lightAccent) : QColor(Qt::white));
  painter.setPen(QPen(QColor::fromRgba(border), 1));
  painter.drawRoundedRect(card, radius, radius);
}

void AssignWorkListItem::mouseReleaseEvent(QMouseEvent* event) {
  // The release is accepted for any button, so it does not reach the parent widgets.
  event->accept();
  // Only a release that is still inside the tile counts, so dragging off the tile cancels the tap.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_select) m_select(m_code);
}
