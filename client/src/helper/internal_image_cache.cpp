/*
 * Hands out shared CachedImage objects keyed by path and fetches the bytes once per key; decoding
 * waits until `image()` is first called.
 */
#include "helper/internal_image_cache.h"

#include "helper/resource_fetch.h"

const QImage& CachedImage::image() const {
  if (!m_decoded) {
    m_image = QImage::fromData(m_bytes);
    m_decoded = true;
  }
  return m_image;
}

InternalImageCache& InternalImageCache::instance() {
  static InternalImageCache cache([](const QString& path) { return resourceFetch().image(path); });
  return cache;
}

std::shared_ptr<const CachedImage> InternalImageCache::getCachedImage(const QString& path) {
  static const QString prefix = QStringLiteral("assets/");
  // Stripping the prefix makes "assets/a.png" and "a.png" share one entry.
  const QString key = path.startsWith(prefix) ? path.mid(prefix.size()) : path;
  auto it = m_images.constFind(key);
  if (it != m_images.constEnd()) return it.value();
  // The fetch runs before the insert, so a throwing fetch leaves no entry.
  auto image = std::make_shared<const CachedImage>(m_fetch(key));
  m_images.insert(key, image);
  return image;
}
