/*
 * Builds the inventory transfer dialog: a frame holding a TransferList whose boat column, hover
 * panel and city column are rebuilt from the global cells. The list loads all four holders through
 * TransferActions::open, then watches them. Any change to an inventory or a capacity rebuilds all
 * three columns, while a change to either hover cell rebuilds only the middle panel. Each
 * TransferListItem writes its code and location into the hover cells on pointer entry and clears
 * them on exit. A tap goes back through the list to TransferActions::selectItem.
 */
#include "widgets/common_widgets/boat_inventory_transfer/boat_inventory_transfer_dialog.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "helper/app_fonts.h"
#include "helper/guard.h"
#include "helper/theme.h"
#include "models/providers/transfer_cells.h"
#include "widgets/common_widgets/boat_inventory_transfer/transfer_actions.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/glyph.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/kit/tile_flow.h"

namespace {

// Tiles of at most 225 (two to a column in the dialog).
constexpr TileGrid::Shape transferTiles{225, 1.5625, 8, 6};

// Every text in the dialog comes from here: plain text, so item names are never read as markup,
// word-wrapped, centred, in the Baloo face and the accent colour.
QLabel* label(const QString& text, int pixelSize, bool bold, bool italic, const QString& objectName, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(objectName);
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignCenter);
  QFont font = AppFonts::font(AppFonts::baloo, pixelSize, bold ? QFont::Bold : QFont::Normal);
  font.setItalic(italic);
  l->setFont(font);
  QPalette palette = l->palette();
  palette.setColor(QPalette::WindowText, Theme::color(Theme::accent));
  l->setPalette(palette);
  return l;
}

// The title at 12 on the lines the card holds; a name too long for them is
// cut in its middle, and the count after it stays whole.
PictureTile::Look transferLook(qint64 quantity) {
  // The count suffix is passed as `kept`, so quantity 3 gives " (3)" and quantity 1 gives nothing.
  PictureTile::Look look;
  look.radius = 15;
  look.pictureShare = 0.45;
  look.pictureSide = 30;
  look.largest = 12;
  look.keepSize = true;
  look.bold = true;
  look.inset = 4;
  look.kept = TransferActions::count(quantity);
  return look;
}

// The header line: "<label> inventory " and, in its own colour (red when
// full), the capacity in brackets; empty while the capacity is unknown.
QWidget* capacityLine(const Shared<InventoryContent>& content, const Shared<InventoryCapacity>& capacity,
                      const QString& side, QWidget* parent) {
  auto* line = new QWidget(parent);
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addStretch();
  // Word wrap is turned off on both labels so the name and the bracketed capacity stay on one line
  // between the two stretches.
  QLabel* name = label(QString(), 15, true, false, side + QStringLiteral("Header"), line);
  name->setWordWrap(false);
  QLabel* used = label(QString(), 15, true, false, side + QStringLiteral("Capacity"), line);
  used->setWordWrap(false);
  row->addWidget(name);
  row->addWidget(used);
  row->addStretch();
  // Without a capacity both labels stay empty, and the line still takes its place in the column.
  if (!capacity) return line;
  name->setText((content ? content->LocationLabel.value_or(QString()) : QString()) + QStringLiteral(" inventory "));
  // Missing values count as 0, so a capacity with neither value shows "(0.00/0)" in red, since 0
  // >= 0.
  const double current = capacity->CurrentCapacity.value_or(0);
  const double maximum = capacity->MaxCapacity.value_or(0);
  // Current uses two decimals and maximum none: 12.5 of 40 shows "(12.50/40)" in the accent
  // colour, and 40 of 40 shows in red.
  used->setText(QLatin1Char('(') + QString::number(current, 'f', 2) + QLatin1Char('/') +
                QString::number(maximum, 'f', 0) + QLatin1Char(')'));
  QPalette palette = used->palette();
  palette.setColor(QPalette::WindowText, current >= maximum ? QColor(Qt::red) : Theme::color(Theme::accent));
  used->setPalette(palette);
  return line;
}

}  // namespace

// The object name joins location and code, for example "transferItem_L1_rope". The tap lambda
// holds its own copies of code and location, so it does not depend on the tile's members.
TransferListItem::TransferListItem(const QString& code, const QString& label, const QString& location, qint64 quantity,
                                   std::function<void(const QString&, const QString&)> selectItem, const QString& image,
                                   QWidget* parent)
    : PictureTile(
          QStringLiteral("transferItem_") + location + QLatin1Char('_') + code, image, label, transferLook(quantity),
          [code, location, selectItem] { selectItem(code, location); }, parent),
      m_code(code),
      m_location(location) {}

void TransferListItem::enterEvent(QEnterEvent*) {
  // The list watches these two cells, so setting them rebuilds the hover panel with this item.
  guarded("transfer hover", [this] {
    cells().acquire(transferItemProvider)->set(m_code);
    cells().acquire(transferInventoryProvider)->set(m_location);
  });
}

void TransferListItem::leaveEvent(QEvent*) {
  // Clearing both cells brings the panel back to its arrows and help text.
  guarded("transfer hover", [] {
    cells().acquire(transferItemProvider)->set(std::nullopt);
    cells().acquire(transferInventoryProvider)->set(std::nullopt);
  });
}

// Holding the two hover cells as shared pointers keeps them alive for as long as the list exists.
TransferList::TransferList(const QString& boat, const QString& city, QWidget* parent)
    : QWidget(parent),
      m_boat(boat),
      m_city(city),
      m_hoverItem(cells().acquire(transferItemProvider)),
      m_hoverLocation(cells().acquire(transferInventoryProvider)) {
  setObjectName(QStringLiteral("transferList"));
  // The loads start before the watches are attached, and the refresh at the end builds from
  // whatever state they have reached by then.
  TransferActions::open(boat, city);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  const auto redraw = [this] { refresh(); };
  watch(this, cells().read(boatInventoryProvider), redraw);
  watch(this, cells().read(cityInventoryProvider), redraw);
  watch(this, cells().read(boatCapacityProvider), redraw);
  watch(this, cells().read(cityCapacityProvider), redraw);
  // Hover changes rebuild only the middle panel, so moving the pointer does not recreate the
  // tiles.
  watch(this, *m_hoverItem, [this] { refreshHover(); });
  watch(this, *m_hoverLocation, [this] { refreshHover(); });
  refresh();
}

void TransferList::selectItem(const QString& code, const QString& location) {
  guarded("transfer", [&] { TransferActions::selectItem(code, location, m_boat, m_city); });
}

QWidget* TransferList::makeColumn(bool boatSide) {
  // The boat and city columns differ only in the cells they read and in the "transferBoat" or
  // "transferCity" prefix of their object names.
  const Shared<InventoryContent>& content =
      boatSide ? cells().value(boatInventoryProvider) : cells().value(cityInventoryProvider);
  const Shared<InventoryCapacity>& capacity =
      boatSide ? cells().value(boatCapacityProvider) : cells().value(cityCapacityProvider);
  const QString side = boatSide ? QStringLiteral("transferBoat") : QStringLiteral("transferCity");
  auto* column = new QWidget(this);
  column->setObjectName(side + QStringLiteral("Column"));
  // Ignoring the horizontal size hint lets the 4 : 3 : 4 stretch factors alone set the column
  // widths, whatever the tiles ask for.
  column->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(capacityLine(content, capacity, side, column));
  // A missing content, a missing list or an empty list all show the italic "no item" text, which
  // fills the column.
  if (!content || !content->Items || content->Items->empty()) {
    layout->addWidget(label(appString(QStringLiteral("inventory_transfer_no_item")), 15, false, true,
                            side + QStringLiteral("Empty"), column),
                      1);
    return column;
  }
  auto* flow = new TileFlow(transferTiles, side + QStringLiteral("Grid"));
  QScrollArea* area = TileFlow::scrolling(flow, side + QStringLiteral("Area"), column);
  const QString location = content->LocationCode.value_or(QString());
  // Tiles reach the list through a QPointer, so a tap arriving after the list is gone does
  // nothing.
  const QPointer<TransferList> self(this);
  QList<QWidget*> tiles;
  for (const Item& item : *content->Items) {
    tiles.append(new TransferListItem(
        item.Code.value_or(QString()), item.Label.value_or(QString()), location, item.Quantity.value_or(0),
        [self](const QString& code, const QString& where) {
          if (self) self->selectItem(code, where);
        },
        item.Image.value_or(QString()), flow));
  }
  flow->setTiles(tiles);
  layout->addWidget(area, 1);
  return column;
}

void TransferList::refresh() {
  auto* row = static_cast<QHBoxLayout*>(layout());
  // Old widgets are hidden at once and freed later, so a tile whose tap led to this refresh is not
  // destroyed while its handler still runs.
  for (QWidget* old : {m_boatColumn, m_hover, m_cityColumn}) {
    if (!old) continue;
    old->hide();
    old->deleteLater();
  }
  m_boatColumn = m_hover = m_cityColumn = nullptr;
  // While either side has no inventory the area stays empty.
  if (!cells().value(boatInventoryProvider) || !cells().value(cityInventoryProvider)) return;
  m_boatColumn = makeColumn(true);
  m_hover = new QWidget(this);
  m_hover->setObjectName(QStringLiteral("transferHover"));
  m_hover->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  new QVBoxLayout(m_hover);
  m_cityColumn = makeColumn(false);
  row->addWidget(m_boatColumn, 4);
  row->addWidget(m_hover, 3);
  row->addWidget(m_cityColumn, 4);
  refreshHover();
}

void TransferList::refreshHover() {
  if (!m_hover) return;
  QLayout* column = m_hover->layout();
  // Taking every item out deletes spacers as well as widgets, so stretches from an earlier build
  // do not pile up.
  while (QLayoutItem* item = column->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      widget->hide();
      widget->deleteLater();
    }
    delete item;
  }
  auto* box = static_cast<QVBoxLayout*>(column);
  const Item* hovered =
      TransferActions::getHoverItem(cells().value(boatInventoryProvider), cells().value(cityInventoryProvider),
                                    m_hoverItem->get(), m_hoverLocation->get());
  // With nothing hovered, the panel shows a right arrow, the help text and a left arrow, spaced by
  // stretches.
  if (!hovered) {
    auto arrow = [this](bool right, const QString& name) {
      auto* picture = new QLabel(m_hover);
      picture->setObjectName(name);
      picture->setAlignment(Qt::AlignCenter);
      const QPixmap forward = glyphPixmap(Glyph::ArrowForward, Theme::color(Theme::accent), 48);
      // The left arrow is the forward glyph mirrored horizontally.
      picture->setPixmap(right ? forward : forward.transformed(QTransform().scale(-1, 1)));
      return picture;
    };
    box->addStretch();
    box->addWidget(arrow(true, QStringLiteral("transferArrowRight")));
    box->addStretch();
    box->addWidget(label(appString(QStringLiteral("inventory_transfer_help")), 14, false, true,
                         QStringLiteral("transferHelp"), m_hover));
    box->addStretch();
    box->addWidget(arrow(false, QStringLiteral("transferArrowLeft")));
    box->addStretch();
    return;
  }
  auto* picture = new QLabel(m_hover);
  picture->setObjectName(QStringLiteral("transferHoverImage"));
  picture->setAlignment(Qt::AlignCenter);
  picture->setPixmap(ShellImages::scaledDown(ShellImages::image(hovered->Image.value_or(QString())), QSize(180, 90)));
  box->addWidget(picture);
  box->addWidget(
      label(hovered->Label.value_or(QString()), 16, true, false, QStringLiteral("transferHoverLabel"), m_hover));
  box->addWidget(label(QStringLiteral("Quantity: ") + QString::number(hovered->Quantity.value_or(0)), 14, false, false,
                       QStringLiteral("transferHoverQuantity"), m_hover));
  // An item without a tier shows "Tier: " with nothing after it.
  box->addWidget(label(QStringLiteral("Tier: ") + (hovered->Tier ? QString::number(*hovered->Tier) : QString()), 14,
                       false, false, QStringLiteral("transferHoverTier"), m_hover));
  box->addWidget(label(TransferActions::hoverDescription(*hovered), 13, false, true,
                       QStringLiteral("transferHoverDescription"), m_hover));
  box->addStretch();
}

// The dialog frame is 800 x 550 with 20 px side margins and 15 px top and bottom margins.
Completion showInventoryTransferDialog(QWidget* context, const QString& vehicle, const QString& city) {
  auto* frame =
      new DialogFrame(QSize(800, 550), {}, QMargins(20, 15, 20, 15), QStringLiteral("inventoryTransferDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn(6);
  column->addWidget(DialogCard::makeHeader(appString(QStringLiteral("inventory_transfer_header")),
                                           QStringLiteral("transferHeader"), card));
  column->addWidget(new TransferList(vehicle, city, card), 1);
  auto* close = new ImageButton(QStringLiteral("assets/buttons/close.png"), ImageButton::dialogButtonWidth,
                                QStringLiteral("transferClose"), card);
  column->addWidget(close, 0, Qt::AlignRight);
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("inventoryTransferDialog"));
  // When no route opens, the close button is left unconnected and the completion comes from a null
  // route.
  if (route) QObject::connect(close, &QAbstractButton::clicked, route, [route] { route->close(); });
  return DialogRoute::completionOf(route);
}
