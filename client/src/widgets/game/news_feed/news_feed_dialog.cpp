/*
 * Builds the news feed dialog: a titled DialogFrame whose body is a NewsFeedList, opened through
 * DialogRoute with a corner cross that closes the route. NewsFeedList reads the feed from the
 * global state once, in its constructor, and lays out one grid row per route. Column 0 holds a
 * vertical indicator of dashed Connectors around a white `node` card, and column 1 holds the amber
 * `routeCard` of totals, built line by line with `addLine`. Later feed changes do not reach a list
 * already built.
 */
#include "widgets/game/news_feed/news_feed_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "models/providers/global_state.h"
#include "helper/app_fonts.h"
#include "helper/theme.h"
#include "models/game/news_feed.h"
#include "models/providers/news_feed_provider.h"
#include "widgets/kit/accent_label.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"

namespace {

inline constexpr QRgb routeCardFill = 0xFFFDC130u;  // amber
// Minimum height of a connector; its Expanding vertical policy lets it grow to fill the row beside
// a taller route card.
inline constexpr int connectorHeight = 12;

QLabel* text(const QString& content, int pixelSize, int weight, QWidget* parent) {
  return accentLabel(content, pixelSize, weight, parent);
}

// The white dashed line (2 px, dashes 6, gaps 4) that leads into a node.
class Connector : public QWidget {
 public:
  explicit Connector(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(connectorHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QPen pen(Qt::white, 2);
    // With a 2 px pen this gives 6 px dashes and 4 px gaps; flat caps keep each dash from growing
    // past that length.
    pen.setDashPattern({3, 2});  // in pen widths: 6 on, 4 off
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(width() / 2.0, 0), QPointF(width() / 2.0, height()));
  }
};

// "start → destination" on a small white card.
QWidget* node(const RouteInfo& route, QWidget* parent) {
  auto* card = new QWidget(parent);
  card->setAttribute(Qt::WA_StyledBackground);
  card->setStyleSheet(QStringLiteral("background: white; border-radius: 4px;"));
  auto* layout = new QVBoxLayout(card);
  layout->setContentsMargins(8, 8, 8, 8);
  QLabel* label =
      text(route.startPoint.value_or(QString()) + QStringLiteral(" → ") + route.destinationPoint.value_or(QString()),
           15, QFont::Normal, card);
  label->setObjectName(QStringLiteral("newsFeedRouteLabel"));
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  return card;
}

void addLine(QGridLayout* grid, const QString& label, std::optional<qint64> value, QWidget* parent) {
  // Each call appends a new row after those already in the grid.
  const int row = grid->rowCount();
  // Without a value the label becomes a bold 15 px heading spanning both columns; with one, a 14
  // px label goes left and the number right-aligned in column 1.
  if (!value) {
    grid->addWidget(text(label, 15, QFont::Bold, parent), row, 0, 1, 2);
    return;
  }
  grid->addWidget(text(label, 14, QFont::Normal, parent), row, 0);
  QLabel* number = text(QString::number(*value), 14, QFont::Normal, parent);
  number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(number, row, 1);
}

// The amber card of one route's totals.
QWidget* routeCard(const RouteInfo& route, QWidget* parent) {
  auto* card = new QWidget(parent);
  card->setObjectName(QStringLiteral("newsFeedRouteCard"));
  card->setAttribute(Qt::WA_StyledBackground);
  // The object-name selector limits the fill, border and radius to the card itself, not its child
  // labels.
  card->setStyleSheet(QStringLiteral("QWidget#newsFeedRouteCard { background: %1; border: 2px solid white; "
                                     "border-radius: 30px; }")
                          .arg(Theme::css(routeCardFill)));
  auto* grid = new QGridLayout(card);
  grid->setContentsMargins(15, 15, 15, 15);
  grid->setVerticalSpacing(0);
  // Missing totals become 0 rather than nullopt, which addLine would turn into a heading.
  auto count = [](const OptInt& value) { return std::optional<qint64>(value.value_or(0)); };
  addLine(grid, QStringLiteral("Boats"), std::nullopt, card);
  addLine(grid, QStringLiteral("   Fishing boats "), count(route.totalFishingBoats), card);
  addLine(grid, QStringLiteral("   Pirate boats "), count(route.totalPirateBoats), card);
  addLine(grid, QStringLiteral("Boats destroyed"), std::nullopt, card);
  addLine(grid, QStringLiteral("   Fishing boats "), count(route.totalDestroyedFishingBoats), card);
  addLine(grid, QStringLiteral("   Pirate boats "), count(route.totalDestroyedPirateBoats), card);
  // The inventory section appears only when the route carries inventory info; a tier without a
  // number reads "Tier 0".
  if (route.inventoryInfo) {
    addLine(grid, QStringLiteral("Inventory"), std::nullopt, card);
    for (const InventoryInfo& tier : *route.inventoryInfo) {
      addLine(grid, QStringLiteral("   Tier ") + QString::number(tier.tier.value_or(0)), count(tier.totalQuantity),
              card);
    }
  }
  return card;
}

}  // namespace

NewsFeedList::NewsFeedList(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("newsFeedList"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  const Shared<NewsFeed> feed = globalStateContainer().value(newsFeedProvider);
  // Without a feed or without its route list, a fixed 300 × 350 centred message stands in for the
  // timeline.
  if (!feed || !feed->routeInfo) {
    QLabel* none = text(QStringLiteral("No news available."), 20, QFont::Normal, this);
    none->setObjectName(QStringLiteral("newsFeedNoNews"));
    none->setAlignment(Qt::AlignCenter);
    none->setFixedSize(300, 350);
    outer->addWidget(none, 0, Qt::AlignCenter);
    return;
  }
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(QStringLiteral("background: transparent;"));
  auto* timeline = new QWidget(scroll);
  timeline->setObjectName(QStringLiteral("newsFeedTimeline"));
  auto* grid = new QGridLayout(timeline);
  grid->setContentsMargins(10, 10, 10, 10);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(0);
  // Each entry: the node on the middle line of its card, the connector into
  // it above, and, but for the last, the start of the next connector below.
  const auto& routes = *feed->routeInfo;
  for (std::size_t i = 0; i < routes.size(); ++i) {
    auto* indicator = new QVBoxLayout;
    indicator->setSpacing(0);
    auto* into = new Connector(timeline);
    into->setObjectName(QStringLiteral("newsFeedConnector"));
    indicator->addWidget(into, 1);
    indicator->addWidget(node(routes[i], timeline));
    // All but the last entry get a tail connector toward the next node; the last gets plain
    // stretch, so nothing leads below it.
    if (i + 1 < routes.size()) {
      auto* onward = new Connector(timeline);
      onward->setObjectName(QStringLiteral("newsFeedConnectorTail"));
      indicator->addWidget(onward, 1);
    } else {
      indicator->addStretch(1);
    }
    const int row = static_cast<int>(i);
    grid->addLayout(indicator, row, 0);
    grid->addWidget(routeCard(routes[i], timeline), row, 1);
  }
  // Column 1 takes the spare width. The stretch on the row after the last entry (row 3 for three
  // routes) keeps the rows packed at the top.
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(static_cast<int>(routes.size()), 1);
  scroll->setWidget(timeline);
  outer->addWidget(scroll);
}

Completion showNewsFeedDialog(QWidget* context) {
  auto* frame = new DialogFrame(QSize(550, 550), QMargins(0, 5, 10, 0), QMargins(15, 10, 15, 5),
                                QStringLiteral("newsFeedDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn();
  QLabel* title = DialogCard::makeHeader(QStringLiteral("News feed"), QStringLiteral("newsFeedTitle"), card);
  title->setFixedHeight(50);
  title->setContentsMargins(8, 8, 8, 8);
  column->addWidget(title);
  column->addWidget(new NewsFeedList(card), 1);
  ImageButton* cross = frame->addCornerCross(35, 5, 10, QStringLiteral("newsFeedClose"));
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("newsFeedDialog"));
  // When `open` gives no route, the cross is left unconnected.
  if (route) QObject::connect(cross, &QAbstractButton::clicked, route, [route] { route->close(); });
  return DialogRoute::completionOf(route);
}
