/*
 * Assembles the small item dialogs from a Spec: build makes the frame, a header, the picture and
 * the label, either stacked or side by side, and returns them as Parts. Callers add their own
 * widgets to Parts::column, for example through addQuantity, and then call open, which adds cancel
 * and confirm and shows the dialog. Parts carries buttonsRight from the Spec so open can place the
 * buttons.
 */
#include "widgets/kit/item_dialog.h"

#include <QHBoxLayout>
#include <QPointer>

#include "helper/app_fonts.h"
#include "helper/guard.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/shell_images.h"

namespace ItemDialog {

namespace {

QLabel* pictureOf(const Spec& spec, QWidget* card) {
  auto* picture = new QLabel(card);
  picture->setObjectName(spec.name + QStringLiteral("Image"));
  picture->setAlignment(Qt::AlignCenter);
  // The picture row is always as high as the box, even when the image is smaller or missing.
  picture->setFixedHeight(spec.imageBox.height());
  // Scaled to fit `imageBox`, as the name says only downwards.
  picture->setPixmap(ShellImages::scaledDown(ShellImages::image(spec.image), spec.imageBox));
  return picture;
}

// The picture and the label in one row, the gaps beside them equal; a long
// label takes the gaps' room and wraps.
void addPictureBesideLabel(Parts& parts, const Spec& spec, QLabel* picture) {
  DialogCard* card = parts.frame->card();
  // Fixed at the pixmap's width so the stretches alone share the row's spare room; with no pixmap
  // the box's height stands in.
  picture->setFixedWidth(picture->pixmap().width() > 0 ? picture->pixmap().width() : spec.imageBox.height());
  parts.label = DialogCard::makeBody(spec.label, spec.labelPixelSize, false, Qt::AlignCenter,
                                     spec.name + QStringLiteral("Label"), card, DialogCard::LineHeight::Tight);
  // The body font is replaced by bold Baloo at the label size.
  parts.label->setFont(AppFonts::font(AppFonts::baloo, spec.labelPixelSize, QFont::Bold));
  auto* row = new QHBoxLayout;
  row->setSpacing(10);
  // Three equal stretches around the picture and the label make the gaps equal.
  row->addStretch(1);
  row->addWidget(picture);
  row->addStretch(1);
  row->addWidget(parts.label, 0, Qt::AlignVCenter);
  row->addStretch(1);
  parts.column->addLayout(row);
}

}  // namespace

Spec quantitySpec(const QString& name, const QString& header, const QString& image, QSize imageBox,
                  const QString& label) {
  // Fields in declaration order: the header at 22, and the label size and pictureBesideLabel keep
  // their defaults of 18 and false.
  Spec spec{QSize(400, 325), name, header, 22, image, imageBox, label};
  spec.buttonsRight = true;
  return spec;
}

Parts build(const Spec& spec) {
  Parts parts;
  // Every dialog gets the same inner margins, 20 at the sides and 15 at top and bottom.
  parts.frame = new DialogFrame(spec.size, {}, QMargins(20, 15, 20, 15), spec.name);
  parts.buttonsRight = spec.buttonsRight;
  DialogCard* card = parts.frame->card();
  parts.column = parts.frame->makeColumn(4);
  QLabel* header = DialogCard::makeHeader(spec.header, spec.name + QStringLiteral("Header"), card);
  // The header font is replaced so `headerPixelSize` holds; word wrap lets a long header take more
  // lines.
  header->setFont(AppFonts::font(AppFonts::baloo, spec.headerPixelSize, QFont::Bold));
  header->setWordWrap(true);
  parts.column->addWidget(header);
  QLabel* picture = pictureOf(spec, card);
  if (spec.pictureBesideLabel) {
    addPictureBesideLabel(parts, spec, picture);
    // The row helper has added picture and label, so the stacked layout below is skipped.
    return parts;
  }
  parts.column->addWidget(picture);
  parts.label = DialogCard::makeBody(spec.label, spec.labelPixelSize, false, Qt::AlignCenter,
                                     spec.name + QStringLiteral("Label"), card);
  parts.column->addWidget(parts.label);
  return parts;
}

QuantityEditor* addQuantity(const Parts& parts, Cell<qint64>& count, qint64 maximum, int fieldPixelSize,
                            int sidePixelSize) {
  // Named after the frame and parented to its card; it goes below whatever the column holds so
  // far.
  auto* editor = new QuantityEditor(count, maximum, fieldPixelSize, parts.frame->objectName(), parts.frame->card());
  editor->setSidePixelSize(sidePixelSize);
  parts.column->addWidget(editor);
  return editor;
}

Completion open(QWidget* context, const Parts& parts, std::function<void(ModalRoute* route)> onConfirm) {
  // No value is passed to the route; the button row is right-aligned or centred by `buttonsRight`.
  return DialogRoute::openWithCancelConfirm(context, parts.frame, parts.column, QVariant(), std::move(onConfirm),
                                            parts.buttonsRight ? Qt::AlignRight : Qt::AlignHCenter);
}

}  // namespace ItemDialog
