#pragma once

// The small item dialogs (drop, recycle, equip in city, meld, the quantity
// dialogs of a transfer and of a release): a dialog card with a header, the
// item's picture in a box over its label (or, for the meld, recycle and
// equip dialogs, the two in one evenly spaced row, the label bold), what the
// dialog adds, and at the bottom, centred or at the right,
// "assets/buttons/cancel.png" left of "assets/buttons/confirm.png". Cancel
// closes the dialog with no value, as a tap outside does; what confirm does
// is the dialog's own.

#include <QLabel>
#include <QSize>
#include <QString>
#include <QVBoxLayout>

#include <functional>

#include "helper/completion.h"
#include "models/providers/cell.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/quantity_editor.h"

class ModalRoute;

namespace ItemDialog {

struct Spec {
  QSize size;
  QString name;  // object names start with it
  QString header;
  int headerPixelSize = 28;
  QString image;
  QSize imageBox;
  QString label;
  int labelPixelSize = 18;
  // The picture and the bold label side by side, spaced evenly.
  bool pictureBesideLabel = false;
  // The buttons at the bottom right instead of centred.
  bool buttonsRight = false;
};

// What the two quantity dialogs (of a transfer and of a release) share: a
// card 400 x 325, the header at 22, the picture in `imageBox` over the
// label, the buttons at the bottom right.
Spec quantitySpec(const QString& name, const QString& header, const QString& image, QSize imageBox,
                  const QString& label);

// The frame with its header, picture and label; add the rest to `column`.
struct Parts {
  DialogFrame* frame = nullptr;
  QVBoxLayout* column = nullptr;
  QLabel* label = nullptr;
  bool buttonsRight = false;
};
Parts build(const Spec& spec);

// Adds the quantity editor bound to `count` under the label; its side
// texts ("0" and the maximum) in bold `sidePixelSize`.
QuantityEditor* addQuantity(const Parts& parts, Cell<qint64>& count, qint64 maximum, int fieldPixelSize,
                            int sidePixelSize = QuantityEditor::sidePixelSize);

// Adds the cancel and confirm buttons and opens the dialog over `context`;
// a tap on confirm calls `onConfirm` with the open route (which closes it, or
// not). The completion finishes when the route closes.
Completion open(QWidget* context, const Parts& parts, std::function<void(ModalRoute* route)> onConfirm);

}  // namespace ItemDialog
