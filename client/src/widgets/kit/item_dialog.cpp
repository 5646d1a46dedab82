#include "widgets/kit/item_dialog.h"

#include <QPointer>

#include "helper/app_fonts.h"
#include "helper/guard.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/shell_images.h"
#include "widgets/navigation/modal_route.h"

namespace ItemDialog {

Parts build(const Spec& spec) {
  Parts parts;
  parts.frame = new DialogFrame(spec.size, {}, QMargins(20, 15, 20, 15), spec.name);
  DialogCard* card = parts.frame->card();
  parts.column = parts.frame->makeColumn(4);
  QLabel* header = DialogCard::makeHeader(spec.header, spec.name + QStringLiteral("Header"), card);
  header->setFont(AppFonts::font(AppFonts::baloo, spec.headerPixelSize, QFont::Bold));
  header->setWordWrap(true);
  parts.column->addWidget(header);
  auto* picture = new QLabel(card);
  picture->setObjectName(spec.name + QStringLiteral("Image"));
  picture->setAlignment(Qt::AlignCenter);
  picture->setFixedHeight(spec.imageBox.height());
  picture->setPixmap(ShellImages::scaledDown(ShellImages::image(spec.image), spec.imageBox));
  parts.column->addWidget(picture);
  parts.label = DialogCard::makeBody(spec.label, spec.labelPixelSize, false, Qt::AlignCenter,
                                     spec.name + QStringLiteral("Label"), card);
  parts.column->addWidget(parts.label);
  return parts;
}

QuantityEditor* addQuantity(const Parts& parts, Cell<qint64>& count, qint64 maximum, int fieldPixelSize) {
  auto* editor = new QuantityEditor(count, maximum, fieldPixelSize, parts.frame->objectName(), parts.frame->card());
  parts.column->addWidget(editor);
  return editor;
}

Completion open(QWidget* context, const Parts& parts, std::function<void(ModalRoute* route)> onConfirm) {
  return DialogRoute::openWithCancelConfirm(context, parts.frame, parts.column, QVariant(), std::move(onConfirm));
}

}  // namespace ItemDialog
