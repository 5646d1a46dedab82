#include "widgets/moduls/inventory/meld_dialogs.h"

#include <QScrollArea>

#include <memory>

#include "widgets/kit/dialog_route.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/item_dialog.h"
#include "widgets/kit/picture_tile.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/kit/tile_grid.h"
#include "widgets/moduls/inventory/inventory_cells.h"
#include "widgets/navigation/modal_route.h"

namespace {

StateContainer& cells() { return globalStateContainer(); }

constexpr TileGrid::Shape optionTiles{140, 5.0 / 3.0, 10, 10};

QScrollArea* transparentArea(QWidget* parent, const QString& objectName) {
  auto* area = new QScrollArea(parent);
  area->setObjectName(objectName);
  area->setFrameShape(QFrame::NoFrame);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  return area;
}

}  // namespace

Completion showMeldOptionsDialog(QWidget* context, const SharedList<Meld>& melds) {
  auto* frame = new DialogFrame(QSize(450, 450), {}, QMargins(20, 15, 20, 15), QStringLiteral("meldOptionsDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn(4);
  column->addWidget(DialogCard::makeHeader(appString(QStringLiteral("meld_options_dialog_header")),
                                           QStringLiteral("meldOptionsHeader"), card));
  column->addWidget(DialogCard::makeBody(appString(QStringLiteral("meld_options_dialog_line1")), 14, true,
                                         Qt::AlignCenter, QStringLiteral("meldOptionsLine"), card));
  QScrollArea* area = transparentArea(card, QStringLiteral("meldOptionsArea"));
  area->setFixedHeight(270);
  auto* grid = new TileGrid(optionTiles, area, QStringLiteral("meldOptionsGrid"));
  column->addWidget(area);
  column->addStretch();
  auto* close = new ImageButton(QStringLiteral("assets/buttons/close.png"), ImageButton::dialogButtonWidth,
                                QStringLiteral("meldOptionsClose"), card);
  column->addWidget(close, 0, Qt::AlignHCenter);
  // The cell outlives the dialog for the caller, who holds it too.
  const std::shared_ptr<Cell<std::optional<QString>>> selected = cells().acquire(selectedMeldProvider);
  auto route = std::make_shared<QPointer<ModalRoute>>();
  QList<QWidget*> tiles;
  if (melds) {
    for (const Meld& meld : *melds) {
      const QString code = meld.meldCode.value_or(QString());
      const bool enabled = meld.isEnabled.value_or(false);
      PictureTile::Look look;
      look.radius = 20;
      look.pictureShare = 0.7;
      look.opacity = enabled ? 1.0 : 0.5;
      look.bold = true;
      look.largest = 12;
      look.smallest = 9;
      std::function<void()> pick;
      if (enabled) {
        pick = [selected, route, code] {
          selected->set(code);
          if (*route) (*route)->close();
        };
      }
      tiles.append(new PictureTile(QStringLiteral("meldOption_") + code, meld.meldImageUrl.value_or(QString()),
                                   meld.meldLabel.value_or(QString()), look, pick, grid));
    }
  }
  grid->setTiles(tiles);
  *route = DialogRoute::open(context, frame, QStringLiteral("meldOptionsDialog"));
  if (*route) {
    ModalRoute* open = *route;
    QObject::connect(close, &QAbstractButton::clicked, open, [open, selected] {
      selected->set(std::nullopt);
      open->close();
    });
  }
  return DialogRoute::completionOf(*route);
}

Completion showMeldDialog(QWidget* context, const MeldInfoData& meldInfo) {
  ItemDialog::Spec spec{QSize(450, 450),
                        QStringLiteral("meldDialog"),
                        appString(QStringLiteral("meld_dialog_header")),
                        28,
                        meldInfo.MeldAssetImgUrl.value_or(QString()),
                        QSize(300, 60),
                        meldInfo.MeldAssetLabel.value_or(QString())};
  ItemDialog::Parts parts = ItemDialog::build(spec);
  QString description = meldInfo.MeldAssetDescription.value_or(QString());
  description.replace(QStringLiteral("#XP#"), QStringLiteral("XP: "));
  parts.column->addWidget(DialogCard::makeBody(description, 16, true, Qt::AlignCenter,
                                               QStringLiteral("meldDialogDescription"), parts.frame->card()));
  Cell<qint64>& quantity = cells().watchAcquire(parts.frame, meldQtyProvider);
  return ItemDialog::open(context, parts, [&quantity](ModalRoute* route) {
    if (quantity.get() > 0) route->close(QStringLiteral("success"));
  });
}
