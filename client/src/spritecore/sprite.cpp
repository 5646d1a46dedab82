#include "spritecore/sprite.h"

#include <QPainter>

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

void drawImageRegion(QPainter& canvas, const QImage& image, const QRectF& target, const QRectF& source,
                     const Paint& paint) {
  const bool dim = paint.color.alpha() < 255;
  const bool smoothEdges = canvas.testRenderHint(QPainter::Antialiasing);
  if (dim) {
    canvas.save();
    canvas.setOpacity(canvas.opacity() * paint.color.alphaF());
  }
  if (!paint.isAntiAlias && smoothEdges) canvas.setRenderHint(QPainter::Antialiasing, false);
  canvas.drawImage(target, image, source);
  if (!paint.isAntiAlias && smoothEdges) canvas.setRenderHint(QPainter::Antialiasing, true);
  if (dim) canvas.restore();
}

}  // namespace spritecore
