/*
 * Builds one facility column: a rounded panel painted behind a scroll area. The area's sheet
 * lists, for each city of the world, a divider and then either a facility card or a short empty
 * entry, all framed by empty entries and a closing divider. `setWorld` rebuilds that list on each
 * world change. It reuses cards by city code and deletes the cards of cities that are gone.
 * `cards` and `entryCount` read the layout back in its current order.
 */
#include "widgets/game/control_center/control_item.h"

#include <QFrame>
#include <QPainter>
#include <QVBoxLayout>

#include "helper/theme.h"
#include "models/providers/world_loop_provider.h"
#include "widgets/game/control_center/facility_card.h"
#include "widgets/kit/plain_label.h"

namespace {

constexpr int panelWidth = 280;
constexpr int panelHeight = 435;

QFrame* divider(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setObjectName(QStringLiteral("divider"));
  line->setFixedHeight(1);
  line->setAutoFillBackground(true);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, QColor(255, 255, 255, 70));
  line->setPalette(palette);
  return line;
}

QWidget* emptyEntry(QWidget* parent) {
  auto* entry = new QWidget(parent);
  entry->setObjectName(QStringLiteral("emptyEntry"));
  entry->setFixedHeight(4);
  return entry;
}

}  // namespace

ControlItem::ControlItem(Shared<WorldLoop> worldLoop, const QString& type, QWidget* parent)
    : QWidget(parent), m_type(type) {
  setObjectName(QStringLiteral("controlItem_") + type);
  // The extra 10 and 20 leave room for the 5 px side and 10 px top and bottom margins around the
  // 280 x 435 panel.
  setFixedWidth(panelWidth + 10);
  setMinimumHeight(panelHeight + 20);
  auto* outer = new QVBoxLayout(this);
  // Outer margins 5 / 10, inner insets 15 left and 10 right, 2 px border.
  outer->setContentsMargins(5 + 15, 10 + 2, 5 + 10, 10 + 2);
  m_list = new QScrollArea(this);
  m_list->setObjectName(QStringLiteral("controlItemList"));
  m_list->setFrameShape(QFrame::NoFrame);
  m_list->setWidgetResizable(true);
  m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The sheet has no parent until `setWidget`, which makes the scroll area its owner.
  m_sheet = new QWidget;
  m_sheet->setAutoFillBackground(false);
  auto* entries = new QVBoxLayout(m_sheet);
  entries->setContentsMargins(0, 0, 5, 0);
  entries->setSpacing(0);
  m_list->setWidget(m_sheet);
  clearBackground(m_list);
  outer->addWidget(m_list);
  setWorld(worldLoop);
}

void ControlItem::setWorld(const Shared<WorldLoop>& worldLoop) {
  std::optional<Type> type = typeFromString(m_type);
  auto* entries = static_cast<QVBoxLayout*>(m_sheet->layout());
  // Take every entry out; the cards of cities still there come back in order.
  while (QLayoutItem* item = entries->takeAt(0)) {
    QWidget* widget = item->widget();
    delete item;
    if (widget && !qobject_cast<FacilityCard*>(widget)) delete widget;
  }
  QHash<QString, FacilityCard*> kept;
  entries->addWidget(emptyEntry(m_sheet));
  // A null world or a null city list gives an empty loop, so the list holds just the two empty
  // ends around a single divider.
  const auto& cities = worldLoop && worldLoop->cities ? *worldLoop->cities : std::vector<WorldCity>{};
  for (const WorldCity& city : cities) {
    entries->addWidget(divider(m_sheet));
    // Without a known type or a city code no card can be made or matched, so the city gets an
    // empty entry in its place.
    if (!type || !city.base || !city.base->code) {
      entries->addWidget(emptyEntry(m_sheet));
      continue;
    }
    const QString code = *city.base->code;
    const QString label = city.base->label.value_or(code);
    // `take` removes the card from `m_cards`, so whatever is left there after the loop belongs to
    // cities no longer in the world. Example: cards for A and B, then a world with B and C: B is
    // reused, C is made, and A is deleted below.
    FacilityCard* card = m_cards.take(code);
    if (card) {
      card->setFacility(label, facilityOf(city, *type));
    } else {
      card = makeFacilityCard(*type, code, label, facilityOf(city, *type), m_sheet);
    }
    kept.insert(code, card);
    entries->addWidget(card);
  }
  entries->addWidget(divider(m_sheet));
  entries->addWidget(emptyEntry(m_sheet));
  entries->addStretch();
  qDeleteAll(m_cards);
  m_cards = kept;
}

QList<FacilityCard*> ControlItem::cards() const {
  QList<FacilityCard*> inOrder;
  auto* entries = m_sheet->layout();
  for (int i = 0; i < entries->count(); ++i)
    if (auto* card = qobject_cast<FacilityCard*>(entries->itemAt(i)->widget())) inOrder << card;
  return inOrder;
}

int ControlItem::entryCount() const {
  int count = 0;
  auto* entries = m_sheet->layout();
  for (int i = 0; i < entries->count(); ++i) {
    QWidget* widget = entries->itemAt(i)->widget();
    // The stretch item has no widget, so this counts the empty entries and the cards, including
    // the empty entries that stand in for cities without a code.
    if (widget && widget->objectName() != QLatin1String("divider")) ++count;
  }
  return count;
}

void ControlItem::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The panel is drawn inside the 5 px side and 10 px top and bottom margins, one pixel further in
  // on each side; the layout's own margins keep the list inside it.
  const QRectF panel = QRectF(rect()).adjusted(5 + 1, 10 + 1, -5 - 1, -10 - 1);
  painter.setPen(QPen(Theme::color(Theme::cardBorder), Theme::cardBorderWidth));
  painter.setBrush(Theme::color(Theme::accent));
  painter.drawRoundedRect(panel, Theme::cardRadius, Theme::cardRadius);
}
