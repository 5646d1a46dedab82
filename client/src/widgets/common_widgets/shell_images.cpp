/*
 * Image lookups by path, plus scaledDown, which fits an image into a box without ever enlarging
 * it.
 */
#include "widgets/common_widgets/shell_images.h"

namespace ShellImages {

QImage image(const QString&) { return {}; }

QByteArray bytes(const QString&) { return {}; }

}  // namespace ShellImages

namespace ShellImages {

// A null image gives a null pixmap; e.g. 200x100 into 100x100 becomes 100x50, while 80x40 stays
// 80x40.
QPixmap scaledDown(const QImage& image, QSize box) {
  if (image.isNull()) return {};
  if (image.width() <= box.width() && image.height() <= box.height()) return QPixmap::fromImage(image);
  return QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace ShellImages
