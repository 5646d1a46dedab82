#include "widgets/kit/shell_images.h"

#include <QtGlobal>

#include "helper/guard.h"
#include "helper/internal_image_cache.h"

namespace ShellImages {

namespace {
std::shared_ptr<const CachedImage> cached(const QString& path) {
  std::shared_ptr<const CachedImage> picture;
  reported([&] { picture = InternalImageCache::instance().getCachedImage(path); },
           [&](const QString& description) {
             qWarning("Picture '%s' could not be fetched: %s", qPrintable(path), qPrintable(description));
           });
  return picture;
}
}  // namespace

QImage image(const QString& path) {
  const auto picture = cached(path);
  return picture ? picture->image() : QImage();
}

QPixmap pixmap(const QString& path) { return path.isEmpty() ? QPixmap() : QPixmap::fromImage(image(path)); }

QByteArray bytes(const QString& path) {
  const auto picture = cached(path);
  return picture ? picture->bytes() : QByteArray();
}

QPixmap scaledDown(const QImage& image, QSize box) {
  if (image.isNull()) return {};
  if (image.width() <= box.width() && image.height() <= box.height()) return QPixmap::fromImage(image);
  return QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace ShellImages
