/*
 * Builds the fishing catch dialog and the card list inside it. showFishingDialog copies the catch
 * into a shared vector, writes its volume to fishCountProvider, and opens a frame that holds a
 * FishingList, a keep button and a release-all cross. FishingList draws one card per entry. A
 * card's cross calls deleteTransaction, which may first ask for a quantity. updateQty then
 * releases the units through FishingActions, rewrites the volume cell and redraws, and it closes
 * the dialog through the shared route once no volume is left.
 */
#include "widgets/moduls/fishing/fishing-dialog.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "helper/guard.h"
#include "models/providers/inventory_data_provider.h"
#include "widgets/common_widgets/fish_quantity_dialog.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/picture_tile.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/kit/tile_flow.h"
#include "widgets/moduls/fishing/fishing_actions.h"

namespace {

constexpr TileGrid::Shape catchTiles{140, 5.0 / 3.0, 8, 6};

// Keeps `cross` on the top-right corner of `card` as the card is sized.
class CornerKeeper final : public QObject {
 public:
  // The keeper is parented to the card, so it is destroyed with it and needs no other owner.
  CornerKeeper(QWidget* card, QWidget* cross) : QObject(card), m_cross(cross) { card->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      // For example, a card 140 wide with a 24-wide cross puts the cross at x = 112, four pixels
      // in from the right edge.
      m_cross->move(static_cast<QWidget*>(watched)->width() - m_cross->width() - 4, 0);
    }
    // Returning false lets the card handle its own resize as usual; the filter only watches.
    return false;
  }

 private:
  QWidget* m_cross;
};

// One catch card: "T" and the tier, the picture, the label and the quantity,
// and the release cross at the top right.
QWidget* fishingListItem(const FishingContent& entry, std::function<void()> release, QWidget* parent) {
  // An entry with no quantity or tier shows 0, so tier 3 reads "T3" and a missing tier reads "T0".
  PictureTile::Look look;
  look.radius = 15;
  look.pictureShare = 0.6;
  look.labelShare = 0.75;
  look.number = QString::number(entry.quantity.value_or(0));
  look.corner = QStringLiteral("T") + QString::number(entry.eventTier.value_or(0));
  look.largest = 12;
  look.smallest = 9;
  look.inset = 6;
  // The event id makes each card's and cross's object name distinct, for example "fishingItem_17"
  // and "fishingItemRelease_17".
  const QString id = QString::number(entry.eventId.value_or(0));
  auto* card = new PictureTile(QStringLiteral("fishingItem_") + id, entry.EventImageUrl.value_or(QString()),
                               entry.EventLabel.value_or(QString()), look, {}, parent);
  auto* cross = new ImageButton(QStringLiteral("assets/buttons/close-x.png"), QSize(24, 24),
                                QStringLiteral("fishingItemRelease_") + id, card);
  cross->setCursor(Qt::PointingHandCursor);
  // The card is the connection's context, so the connection ends when refresh deletes the card.
  QObject::connect(cross, &QAbstractButton::clicked, card,
                   [release = std::move(release)] { guarded("release", release); });
  new CornerKeeper(card, cross);
  return card;
}

}  // namespace

// m_entries is shared with showFishingDialog, so releases made here change the same vector the
// dialog was built from.
FishingList::FishingList(Catch entries, std::function<void()> close, QWidget* parent)
    : QWidget(parent),
      m_entries(std::move(entries)),
      m_close(std::move(close)),
      m_fit(new QLabel(this)),
      m_flow(new TileFlow(catchTiles, QStringLiteral("fishingGrid"))) {
  setObjectName(QStringLiteral("fishingList"));
  // The list height is fixed at 270 so that the grid scrolls inside it; the header and buttons
  // around it do not move.
  setFixedHeight(270);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  column->addWidget(DialogCard::makeBody(appString(QStringLiteral("fishing_dialog_discard_line1")), 13, true,
                                         Qt::AlignCenter, QStringLiteral("fishingDiscardLine"), this));
  m_fit->setObjectName(QStringLiteral("fishingFitLine"));
  m_fit->setTextFormat(Qt::PlainText);
  m_fit->setAlignment(Qt::AlignCenter);
  m_fit->setStyleSheet(QStringLiteral("color: #b00020; font-weight: bold;"));
  column->addWidget(m_fit);
  column->addWidget(TileFlow::scrolling(m_flow, QStringLiteral("fishingArea"), this), 1);
  // When the home inventory that openCatch requested arrives, or when the inventory otherwise
  // changes, the fit line is recomputed. The call right after draws the first state.
  watch(this, cells().read(inventoryDataProvider), [this] { refresh(); });
  refresh();
}

// Rebuilds the fit line and every card from m_entries. The fit line is shown only when the catch
// does not fit the inventory on show.
void FishingList::refresh() {
  const QString fit =
      FishingActions::fitLine(FishingActions::catchVolume(*m_entries), cells().value(inventoryDataProvider));
  m_fit->setText(fit);
  m_fit->setVisible(!fit.isEmpty());
  // deleteLater rather than delete, because refresh can run from inside a card's own click
  // handler. Destroying the sender while its signal is still being delivered would break that
  // delivery.
  for (const auto& tile : m_flow->tiles()) {
    if (tile) tile->deleteLater();
  }
  QList<QWidget*> tiles;
  // Each card's callback holds a QPointer, so a click that arrives after the list is destroyed
  // does nothing.
  const QPointer<FishingList> self(this);
  for (const FishingContent& entry : *m_entries) {
    // Only the id is captured, not the entry, because the vector may be changed or reordered
    // before the click.
    const qint64 id = entry.eventId.value_or(0);
    tiles.append(fishingListItem(
        entry,
        [self, id] {
          if (self) self->deleteTransaction(id);
        },
        m_flow));
  }
  // Cards are parented to m_flow when they are created and handed to it here in entry order.
  m_flow->setTiles(tiles);
}

void FishingList::deleteTransaction(qint64 eventId) {
  const FishingContent* entry = FishingActions::entryOf(*m_entries, eventId);
  if (!entry) return;
  // An entry of 6 or more asks how many units to release. An entry of 5 or fewer releases one unit
  // without asking.
  if (entry->quantity.value_or(0) > 5) {
    const QPointer<FishingList> self(this);
    showFishQuantityDialog(this, *entry).then(this, [self, eventId](const QVariant& answer) {
      bool ok = false;
      const qint64 n = answer.toLongLong(&ok);
      // A cancel (invalid answer), a non-number or a count of 0 or less releases nothing. The self
      // check covers a list destroyed while the question was open.
      if (self && answer.isValid() && ok && n > 0) self->updateQty(eventId, n);
    });
    return;
  }
  updateQty(eventId, 1);
}

void FishingList::updateQty(qint64 eventId, qint64 quantity) {
  // A failed release leaves the entries, the volume cell and the cards untouched.
  if (!FishingActions::release(*m_entries, eventId, quantity)) return;
  const double volume = FishingActions::catchVolume(*m_entries);
  // The cell must hold the new volume because the keep button checks fishCountProvider, not the
  // entries.
  cells().write(fishCountProvider, volume);
  refresh();
  // The volume counts only entries of positive unit volume, so the dialog also closes when only
  // zero-volume entries remain.
  if (volume == 0) m_close();
}

// The order matters: openCatch records the location on show and requests the home inventory before
// the list is created and starts watching the inventory.
Completion showFishingDialog(QWidget* context, const SharedList<FishingContent>& catches) {
  FishingActions::openCatch();
  // The dialog works on its own copy, so releases never change the caller's list. A null list
  // gives an empty catch.
  auto entries = std::make_shared<std::vector<FishingContent>>(catches ? *catches : std::vector<FishingContent>());
  cells().write(fishCountProvider, FishingActions::catchVolume(*entries));
  auto* frame = new DialogFrame(QSize(500, 425), QMargins(0, 10, 10, 0), QMargins(20, 15, 20, 15),
                                QStringLiteral("fishingDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn(6);
  column->addWidget(
      DialogCard::makeHeader(appString(QStringLiteral("fishing_dialog_line1")), QStringLiteral("fishingHeader"), card));
  // The route only exists after DialogRoute::open, but FishingList needs `close` before that. The
  // shared QPointer lets the lambda see the route once it is set, and it becomes null after the
  // route is destroyed, which makes close a no-op.
  auto route = std::make_shared<QPointer<ModalRoute>>();
  auto close = [route] {
    if (*route) (*route)->close();
  };
  column->addWidget(new FishingList(entries, close, card));
  column->addStretch();
  auto* keep = new ImageButton(QStringLiteral("assets/buttons/close.png"), ImageButton::dialogButtonWidth,
                               QStringLiteral("fishingKeep"), card);
  column->addWidget(keep, 0, Qt::AlignHCenter);
  ImageButton* releaseAll = frame->addCornerCross(40, 10, 10, QStringLiteral("fishingReleaseAll"));
  *route = DialogRoute::open(context, frame, QStringLiteral("fishingDialog"), false);
  // The buttons are wired only when a route opened. With the route as their context, the
  // connections end when it is destroyed.
  if (*route) {
    QObject::connect(keep, &QAbstractButton::clicked, *route, [close] {
      guarded("keep the catch", [&] {
        // keep reads the volume left after the releases. When it refuses, the dialog stays open.
        if (FishingActions::keep(cells().value(fishCountProvider))) close();
      });
    });
    // Release-all only sets the volume cell to 0 and closes; no release call reaches the backend
    // from here.
    QObject::connect(releaseAll, &QAbstractButton::clicked, *route, [close] {
      cells().write(fishCountProvider, 0.0);
      close();
    });
  }
  return DialogRoute::completionOf(*route);
}
