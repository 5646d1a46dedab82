/*
 * Builds the two meld dialogs. `showMeldOptionsDialog` opens an option grid bound to
 * `selectedMeldProvider`, with one picture tile per meld, where only enabled tiles can be picked.
 * `showMeldDialog` builds an item dialog with the meld's picture beside its label and its
 * description below. It closes with "success" only while `meldQtyProvider` is above zero.
 */
#include "widgets/moduls/inventory/meld_dialogs.h"

#include <memory>

#include "widgets/kit/dialog_route.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/item_dialog.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/option_grid_dialog.h"
#include "widgets/kit/picture_tile.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/kit/tile_grid.h"
#include "widgets/moduls/inventory/inventory_cells.h"

Completion showMeldOptionsDialog(QWidget* context, const SharedList<Meld>& melds) {
  OptionGridDialog::Spec spec{QStringLiteral("meldOptions"), appString(QStringLiteral("meld_options_dialog_header")),
                              appString(QStringLiteral("meld_options_dialog_line1"))};
  // The intro line stands at the top of the 270 high area, over the grid.
  spec.lineInArea = true;
  return OptionGridDialog::open(
      context, spec, cells().acquire(selectedMeldProvider),
      [melds](TileGrid* grid, const std::function<void(const QString&)>& pick) {
        QList<QWidget*> tiles;
        // A null meld list gives an empty grid rather than a failure.
        if (!melds) return tiles;
        for (const Meld& meld : *melds) {
          const QString code = meld.meldCode.value_or(QString());
          // A meld without `isEnabled` counts as disabled. It is drawn at half opacity and gets no
          // tap, so it cannot be picked.
          const bool enabled = meld.isEnabled.value_or(false);
          PictureTile::Look look;
          look.radius = 20;
          look.pictureShare = 0.7;
          look.opacity = enabled ? 1.0 : 0.5;
          look.bold = true;
          look.largest = 12;
          look.smallest = 11;
          look.maxLines = 2;
          std::function<void()> onTap;
          // A pick passes the meld's code, which the dialog stores in `selectedMeldProvider`.
          if (enabled) onTap = [pick, code] { pick(code); };
          tiles.append(new PictureTile(QStringLiteral("meldOption_") + code, meld.meldImageUrl.value_or(QString()),
                                       meld.meldLabel.value_or(QString()), look, onTap, grid));
        }
        return tiles;
      });
}

Completion showMeldDialog(QWidget* context, const MeldInfoData& meldInfo) {
  ItemDialog::Spec spec{QSize(450, 450),
                        QStringLiteral("meldDialog"),
                        appString(QStringLiteral("meld_dialog_header")),
                        24,
                        meldInfo.MeldAssetImgUrl.value_or(QString()),
                        QSize(200, 60),
                        meldInfo.MeldAssetLabel.value_or(QString())};
  spec.pictureBesideLabel = true;
  ItemDialog::Parts parts = ItemDialog::build(spec);
  QString description = meldInfo.MeldAssetDescription.value_or(QString());
  // "#XP#" is the only token replaced in this description.
  description.replace(QStringLiteral("#XP#"), QStringLiteral("XP: "));
  parts.column->addWidget(DialogCard::makeBody(description, 14, true, Qt::AlignCenter,
                                               QStringLiteral("meldDialogDescription"), parts.frame->card()));
  // The quantity cell is acquired through the dialog's frame and read when the dialog's callback
  // runs.
  Cell<qint64>& quantity = cells().watchAcquire(parts.frame, meldQtyProvider);
  return ItemDialog::open(context, parts, [&quantity](ModalRoute* route) {
    // At a quantity of 0 or below, the callback leaves the dialog open.
    if (quantity.get() > 0) route->close(QStringLiteral("success"));
  });
}
