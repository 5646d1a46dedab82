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
// the device: the image, its source region, the device size and the fraction
// of the device origin (together they decide which source pixel each device
// pixel takes), the part of the picture held (relative to its whole pixels)
// and the edges. A picture moved by whole pixels keeps its key.
struct ScaledKey {
  qint64 image;
  QRectF source;
  QSizeF size;
  QPointF phase;
  QRect part;
  bool antialias;
  bool operator==(const ScaledKey& other) const {
    return image == other.image && source == other.source && size == other.size && phase == other.phase &&
           part == other.part && antialias == other.antialias;
  }
  // The key of every placing of the same picture at the same size, whatever its phase.
  ScaledKey picture() const { return {image, source, size, QPointF(-1, -1), QRect(), antialias}; }
};

size_t qHash(const ScaledKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.image, key.source.x(), key.source.y(), key.source.width(), key.source.height(),
                    key.size.width(), key.size.height(), key.phase.x(), key.phase.y(), key.part.x(), key.part.y(),
                    key.part.width(), key.part.height(), key.antialias);
}

// A scaled copy and the parts of it that hold any pixel: a large copy that is
// mostly transparent (waves, clouds) is drawn band by band, skipping the empty
// blocks; one fully opaque but for clear edges is kept without alpha and
// without those edges, which the painter copies.
struct ScaledCopy {
  QImage image;
  std::vector<QRect> parts;
  QPoint offset;  // of `image` within the placing's part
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

bool isOpaque(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qAlpha(line[x]) != 255) return false;
    }
  }
  return true;
}

// `image` less its outer rows and columns that hold no pixel: the whole
// pixels a placing touches without taking any source pixel.
QRect withoutClearEdges(const QImage& image) {
  QRect area = image.rect();
  if (area.height() > 2 && !blockHasPixels(image, QRect(0, area.top(), area.width(), 1))) area.setTop(area.top() + 1);
  if (area.height() > 2 && !blockHasPixels(image, QRect(0, area.bottom(), area.width(), 1))) {
    area.setBottom(area.bottom() - 1);
  }
  if (area.width() > 2 && !blockHasPixels(image, QRect(area.left(), area.top(), 1, area.height()))) {
    area.setLeft(area.left() + 1);
  }
  if (area.width() > 2 && !blockHasPixels(image, QRect(area.right(), area.top(), 1, area.height()))) {
    area.setRight(area.right() - 1);
  }
  return area;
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
  } else if (const QRect core = withoutClearEdges(image); isOpaque(image, core)) {
    image = image.copy(core).convertToFormat(QImage::Format_RGB32);
    copy.parts.push_back(image.rect());
    copy.offset = core.topLeft();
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

// For each picture, the key of its latest whole copy: a camera on the move
// draws it from there, moved by whole pixels.
QCache<ScaledKey, ScaledKey>& wholeCopies() {
  thread_local QCache<ScaledKey, ScaledKey> copies(1024);
  return copies;
}

// How often `key` was asked for lately, this time included. A camera on the
// move places every picture anew each frame (or, gliding slowly, at most
// twice in one place), so it makes no copies it would use once.
int timesAsked(const ScaledKey& key) {
  thread_local QCache<ScaledKey, int> asked(4096);
  if (int* count = asked.object(key)) return ++*count;
  asked.insert(key, new int(1));
  return 1;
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

CopyBudget& copyBudget() {
  thread_local CopyBudget budget;
  return budget;
}

// Where a picture lands on the device: its exact rectangle, the whole pixels
// it touches, the part of them the copy holds and the copy's key.
struct Placing {
  QRectF mapped;
  QRect covered;
  QRect part;  // relative to covered
  ScaledKey key;
  bool whole() const { return part.size() == covered.size(); }
};

// A whole copy is kept of a picture no larger than twice the device (the
// tiles of a map seen whole), so a camera moving over it finds all of it; of
// a larger one only the part on the device.
Placing placingOf(const QImage& image, const QRectF& source, const QRectF& mapped, const QSize& device,
                  bool antialias) {
  Placing placing{mapped, mapped.toAlignedRect(), {}, {}};
  const qint64 area = qint64(placing.covered.width()) * placing.covered.height();
  const qint64 deviceArea = qint64(device.width()) * device.height();
  placing.part = area <= 2 * deviceArea ? QRect(QPoint(), placing.covered.size())
                                        : (placing.covered & QRect(QPoint(), device)).translated(-placing.covered.topLeft());
  placing.key = {image.cacheKey(), source, mapped.size(), mapped.topLeft() - placing.covered.topLeft(),
                 placing.part, antialias};
  return placing;
}

// Makes and keeps the copy of `placing`: exactly the pixels the painter would
// make there. Null when it is larger than the whole cache.
const ScaledCopy* makeCopy(const QImage& image, const QRectF& source, const Placing& placing) {
  QElapsedTimer making;
  making.start();
  QImage pixels(placing.part.size(), QImage::Format_ARGB32_Premultiplied);
  pixels.fill(Qt::transparent);
  QPainter painter(&pixels);
  painter.setRenderHint(QPainter::Antialiasing, placing.key.antialias);
  painter.translate(-(placing.covered.topLeft() + placing.part.topLeft()));
  painter.drawImage(placing.mapped, image, source);
  painter.end();
  auto made = std::make_unique<ScaledCopy>(makeScaledCopy(std::move(pixels)));
  const qsizetype cost = std::max<qsizetype>(1, made->image.sizeInBytes() / 1024);
  const ScaledCopy* copy = made.get();
  copyBudget().spend(making.nsecsElapsed());
  if (!scaledCache().insert(placing.key, made.release(), cost)) return nullptr;
  if (placing.whole()) wholeCopies().insert(placing.key.picture(), new ScaledKey(placing.key));
  return copy;
}

// Draws what of `copy` falls on the device with the placing's part at `origin`.
void drawCopy(QPainter& canvas, const ScaledCopy& copy, QPoint origin, const QSize& device) {
  origin += copy.offset;
  const QRect onDevice = QRect(QPoint(), device).translated(-origin);
  const QTransform transform = canvas.worldTransform();
  canvas.setWorldTransform(QTransform());
  for (const QRect& filled : copy.parts) {
    const QRect shown = filled & onDevice;
    if (!shown.isEmpty()) canvas.drawImage(origin + shown.topLeft(), copy.image, shown);
  }
  canvas.setWorldTransform(transform);
}

// A camera on the move: the picture's whole copy made at another phase, put
// at the nearest whole pixel (the edges between its source pixels land at most
// half a device pixel from where the painter would put them). False when
// there is none.
bool drawMoved(QPainter& canvas, const Placing& placing, const QSize& device) {
  const ScaledKey* latest = wholeCopies().object(placing.key.picture());
  const ScaledCopy* copy = latest ? scaledCache().object(*latest) : nullptr;
  if (!copy) return false;
  const QPoint origin(qRound(placing.mapped.x() - latest->phase.x()), qRound(placing.mapped.y() - latest->phase.y()));
  drawCopy(canvas, *copy, origin, device);
  return true;
}

// Draws `source` of `image` scaled into `target` through a cached copy of
// exactly the pixels the painter would make (or, while the camera moves, of
// the same picture a fraction of a pixel away); false when the painter's
// state needs the direct path (rotation, mirroring, a high-density device,
// smooth scaling, another composition, or a plain one-to-one copy).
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
  const QSize deviceSize(device->width(), device->height());
  if ((mapped.toAlignedRect() & QRect(QPoint(), deviceSize)).isEmpty()) return true;
  const Placing placing = placingOf(image, source, mapped, deviceSize, canvas.testRenderHint(QPainter::Antialiasing));
  const ScaledCopy* copy = scaledCache().object(placing.key);
  if (!copy) {
    const int asked = timesAsked(placing.key);
    // A picture met at one size in several frames, each time elsewhere, is
    // being panned over: it gets a copy to be moved about.
    const bool panned = asked == 1 && placing.whole() && timesAsked(placing.key.picture()) > 2;
    if (asked == 1 && placing.whole() && drawMoved(canvas, placing, deviceSize)) return true;
    if ((asked > 2 || panned) && copyBudget().open()) copy = makeCopy(image, source, placing);
    if (!copy) return false;
  }
  drawCopy(canvas, *copy, placing.covered.topLeft() + placing.part.topLeft(), deviceSize);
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
