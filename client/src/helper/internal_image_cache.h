#pragma once

// Every image the client shows, fetched once from the game library by its
// resource path and kept for the life of the process (never evicted).
// UI thread only.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <functional>
#include <memory>

// One fetched image: the bytes as the library gave them, decoded on first use.
// Bytes that do not decode are kept all the same; the image is then null.
class CachedImage {
 public:
  explicit CachedImage(QByteArray bytes) : m_bytes(std::move(bytes)) {}

  const QByteArray& bytes() const { return m_bytes; }
  const QImage& image() const;
  QPixmap pixmap() const { return QPixmap::fromImage(image()); }
  bool isNull() const { return image().isNull(); }

 private:
  QByteArray m_bytes;
  mutable QImage m_image;
  mutable bool m_decoded = false;
};

class InternalImageCache {
 public:
  using Fetch = std::function<QByteArray(const QString& path)>;

  // The process's cache, fetching through this thread's facade.
  static InternalImageCache& instance();

  explicit InternalImageCache(Fetch fetch) : m_fetch(std::move(fetch)) {}

  // The image of `path` ("assets/" at its start is dropped once), the same
  // object on every request. A failed fetch stores nothing and throws.
  std::shared_ptr<const CachedImage> getCachedImage(const QString& path);

 private:
  Fetch m_fetch;
  QHash<QString, std::shared_ptr<const CachedImage>> m_images;
};
