#include "spritecore/sprite.h"

#include <QCache>
#include <QElapsedTimer>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <vector>

#include "spritecore/images.h"

namespace spritecore {

Sprite::Sprite(const QString& path, const ImageFetch& fetch, double x, double y, std::optional<double> width,
               std::optional<double> height)
    : Sprite(Spritecore::images().load(path, fetch), x, y, width, height) {}

Sprite::Sprite(std::shared_ptr<ImageAssetLoader> loader, double x, double y, std::optional<double> width,
               std::optional<double> height)
    : m_loader(std::move(loader)), m_x(x), m_y(y), m_width(width), m_height(height) {}

std::shared_ptr<Sprite> Sprite::fromImage(const QImage& image, double x, double y, std::optional<double> width,
                                          std::optional<double> height) {
  auto loader = std::make_shared<ImageAssetLoader>();
  loader->complete(image);
  return std::make_shared<Sprite>(std::move(loader), x, y, width, height);
}

std::shared_ptr<Sprite> getSprite(const QImage& image, double x, double y, std::optional<double> width,
                                  std::optional<double> height) {
  return Sprite::fromImage(image, x, y, width, height);
}

void Sprite::resolve() const {
  if (m_src || !m_loader) return;
  const QImage* image = m_loader->image();
  if (!image) return;
  m_image = *image;
  const double w = m_width.value_or(image->width());
  const double h = m_height.value_or(image->height());
  m_src = QRectF(m_x, m_y, w, h);
}

bool Sprite::loaded() const {
  resolve();
  return m_src.has_value() && !m_image.isNull();
}

const QImage* Sprite::image() const { return loaded() ? &m_image : nullptr; }

std::optional<QRectF> Sprite::src() const {
  resolve();
  return m_src;
}

void Sprite::renderRect(QPainter& canvas, const QRectF& rect, const Paint* overridePaint) const {
  if (!loaded()) return;
  drawImageRegion(canvas, m_image, rect, *m_src, overridePaint ? *overridePaint : m_paint);
}

namespace {

// A region of an image as the painter's nearest-neighbour scaling puts it on
// the device: the image, its source region, the exact device rectangle (its
// fraction decides which source pixel each device pixel takes) and the part
// of it on the device.
struct ScaledKey {
  qint64 image;
  QRectF source;
  QRectF target;
  QRect part;
  bool antialias;
  bool operator==(const ScaledKey& other) const {
    return image == other.image && source == other.source && target == other.target && part == other.part &&
           antialias == other.antialias;
  }
};

size_t qHash(const ScaledKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.image, key.source.x(), key.source.y(), key.source.width(), key.source.height(),
                    key.target.x(), key.target.y(), key.target.width(), key.target.height(), key.part.x(), key.part.y(),
                    key.part.width(), key.part.height(), key.antialias);
}

// A scaled copy and the parts of it that hold any pixel: a large copy that is
// mostly transparent (waves, clouds) is drawn band by band, skipping the empty
// blocks; a fully opaque one is kept without alpha, which the painter copies.
struct ScaledCopy {
  QImage image;
  std::vector<QRect> parts;
};

constexpr int blockSize = 64;

bool blockHasPixels(const QImage& image, const QRect& block) {
  for (int y = block.top(); y <= block.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = block.left(); x <= block.right(); ++x) {
      if (qAlpha(line[x]) != 0) return true;
    }
  }
  return false;
}

bool isOpaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 255) return false;
    }
  }
  return true;
}

// The runs of blocks of each band of `image` that hold any pixel.
std::vector<QRect> filledParts(const QImage& image) {
  std::vector<QRect> parts;
  for (int top = 0; top < image.height(); top += blockSize) {
    const int height = std::min(blockSize, image.height() - top);
    QRect run;
    for (int left = 0; left < image.width(); left += blockSize) {
      const QRect block(left, top, std::min(blockSize, image.width() - left), height);
      if (blockHasPixels(image, block)) {
        run = run.isNull() ? block : run.united(block);
      } else if (!run.isNull()) {
        parts.push_back(run);
        run = QRect();
      }
    }
    if (!run.isNull()) parts.push_back(run);
  }
  return parts;
}

ScaledCopy makeScaledCopy(QImage image) {
  ScaledCopy copy;
  if (image.width() * image.height() < blockSize * blockSize * 4) {
    copy.parts.push_back(image.rect());
  } else if (isOpaque(image)) {
    image = image.convertToFormat(QImage::Format_RGB32);
    copy.parts.push_back(image.rect());
  } else {
    copy.parts = filledParts(image);
  }
  copy.image = std::move(image);
  return copy;
}

// Scaled copies made for the device, by cost in KiB: a still camera draws each
// of them again with a plain copy instead of scaling its source every frame.
constexpr qsizetype scaledCacheKiB = 96 * 1024;

QCache<ScaledKey, ScaledCopy>& scaledCache() {
  thread_local QCache<ScaledKey, ScaledCopy> cache(scaledCacheKiB);
  return cache;
}

// True when `key` was asked for in two recent frames; counts the request
// otherwise. A camera on the move places every picture anew each frame (or,
// gliding slowly, at most twice in one place), so it draws directly and makes
// no copies it would use once.
bool askedBefore(const ScaledKey& key) {
  thread_local QCache<ScaledKey, int> asked(4096);
  if (int* count = asked.object(key)) return ++*count > 2;
  asked.insert(key, new int(1));
  return false;
}

// Making copies takes at most a few milliseconds in every frame's worth of
// time; when a camera comes to rest, the copies are made over a few frames
// instead of all in one long frame.
class CopyBudget {
 public:
  bool open() {
    if (!m_window.isValid() || m_window.nsecsElapsed() > windowNs) {
      m_window.start();
      m_spentNs = 0;
    }
    return m_spentNs < budgetNs;
  }
  void spend(qint64 ns) { m_spentNs += ns; }

 private:
  static constexpr qint64 windowNs = 16'000'000;
  static constexpr qint64 budgetNs = 3'000'000;
  QElapsedTimer m_window;
  qint64 m_spentNs = 0;
};

// Draws `source` of `image` scaled into `target` through a cached copy of
// exactly the pixels the painter would make; false when the painter's state
// needs the direct path (rotation, mirroring, a high-density device, smooth
// scaling, another composition, or a plain one-to-one copy).
bool drawScaledCopy(QPainter& canvas, const QImage& image, const QRectF& target, const QRectF& source) {
  const QTransform transform = canvas.worldTransform();
  const QPaintDevice* device = canvas.device();
  if (!device || device->devicePixelRatio() != 1 || transform.type() > QTransform::TxScale || transform.m11() <= 0 ||
      transform.m22() <= 0 || canvas.testRenderHint(QPainter::SmoothPixmapTransform) ||
      canvas.compositionMode() != QPainter::CompositionMode_SourceOver) {
    return false;
  }
  const QRectF mapped = transform.mapRect(target);
  if (mapped.size() == source.size()) return false;
  const QRect covered = mapped.toAlignedRect();
  const QRect part = covered & QRect(0, 0, device->width(), device->height());
  if (part.isEmpty()) return true;
  const bool antialias = canvas.testRenderHint(QPainter::Antialiasing);
  const ScaledKey key{image.cacheKey(), source, mapped, part, antialias};
  QCache<ScaledKey, ScaledCopy>& cache = scaledCache();
  const ScaledCopy* copy = cache.object(key);
  thread_local CopyBudget budget;
  if (!copy && (!askedBefore(key) || !budget.open())) return false;
  if (!copy) {
    QElapsedTimer making;
    making.start();
    QImage pixels(part.size(), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing, antialias);
    painter.translate(-part.topLeft());
    painter.drawImage(mapped, image, source);
    painter.end();
    auto made = std::make_unique<ScaledCopy>(makeScaledCopy(std::move(pixels)));
    const qsizetype cost = std::max<qsizetype>(1, made->image.sizeInBytes() / 1024);
    copy = made.get();
    budget.spend(making.nsecsElapsed());
    if (!cache.insert(key, made.release(), cost)) return false;  // larger than the whole cache
  }
  canvas.setWorldTransform(QTransform());
  for (const QRect& filled : copy->parts) canvas.drawImage(part.topLeft() + filled.topLeft(), copy->image, filled);
  canvas.setWorldTransform(transform);
  return true;
}

}  // namespace

void drawImageRegion(QPainter& canvas, const QImage& image, const QRectF& target, const QRectF& source,
                     const Paint& paint) {
  const bool dim = paint.color.alpha() < 255;
  const bool smoothEdges = canvas.testRenderHint(QPainter::Antialiasing);
  if (dim) {
    canvas.save();
    canvas.setOpacity(canvas.opacity() * paint.color.alphaF());
  }
  if (!paint.isAntiAlias && smoothEdges) canvas.setRenderHint(QPainter::Antialiasing, false);
  if (!drawScaledCopy(canvas, image, target, source)) canvas.drawImage(target, image, source);
  if (!paint.isAntiAlias && smoothEdges) canvas.setRenderHint(QPainter::Antialiasing, true);
  if (dim) canvas.restore();
}

}  // namespace spritecore
