/*
 * Fetches pictures through the process-wide InternalImageCache, logs a failed fetch as a warning
 * with a null result, and offers each picture as an image, as raw bytes, as a converted pixmap
 * kept in QPixmapCache, or as a pixmap scaled down to a box.
 */
#include "widgets/kit/shell_images.h"

#include <QPixmapCache>
#include <QtGlobal>

#include "helper/guard.h"
#include "helper/internal_image_cache.h"

namespace ShellImages {

namespace {
std::shared_ptr<const CachedImage> cached(const QString& path) {
  std::shared_ptr<const CachedImage> picture;
  // When the fetch fails, the description is logged with the path and `picture` stays empty, so
  // callers get a null image or empty bytes.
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

// Converted once per picture and kept in the pixmap cache: every card of a
// grid shows the same few pictures.
QPixmap pixmap(const QString& path) {
  // An empty path returns at once and touches neither cache.
  if (path.isEmpty()) return QPixmap();
  const QString key = QStringLiteral("shellImage:") + path;
  QPixmap converted;
  if (QPixmapCache::find(key, &converted)) return converted;
  converted = QPixmap::fromImage(image(path));
  // A null result is not cached, so a picture that cannot be read now is tried again on the next
  // call.
  if (!converted.isNull()) QPixmapCache::insert(key, converted);
  return converted;
}

QByteArray bytes(const QString& path) {
  const auto picture = cached(path);
  return picture ? picture->bytes() : QByteArray();
}

QPixmap scaledDown(const QImage& image, QSize box) {
  if (image.isNull()) return {};
  // Pictures are never enlarged: one already within the box is converted at its own size.
  if (image.width() <= box.width() && image.height() <= box.height()) return QPixmap::fromImage(image);
  return QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace ShellImages
