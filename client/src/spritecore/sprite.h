#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

#include "spritecore/image_asset_loader.h"
#include "spritecore/image_fetch.h"
#include "spritecore/paint.h"

class QPainter;

namespace spritecore {

// A region of an image. Made from a path, it starts loading through the shared
// image cache and draws nothing until the image is there; a missing width or
// height then becomes the image's own.
class Sprite {
 public:
  Sprite(const QString& path, const ImageFetch& fetch, double x = 0, double y = 0,
         std::optional<double> width = std::nullopt, std::optional<double> height = std::nullopt);
  // A sprite of an image already loaded.
  static std::shared_ptr<Sprite> fromImage(const QImage& image, double x = 0, double y = 0,
                                           std::optional<double> width = std::nullopt,
                                           std::optional<double> height = std::nullopt);
  // A sprite that shows the image of a cache entry once it has arrived.
  Sprite(std::shared_ptr<ImageAssetLoader> loader, double x, double y, std::optional<double> width,
         std::optional<double> height);

  // True once both the image and the source rectangle are known.
  bool loaded() const;
  const QImage* image() const;
  std::optional<QRectF> src() const;
  const Paint& paint() const { return m_paint; }

  // Draws the source region into `rect`, with `overridePaint` when given;
  // nothing while the image is missing.
  void renderRect(QPainter& canvas, const QRectF& rect, const Paint* overridePaint = nullptr) const;

 private:
  void resolve() const;

  Paint m_paint = PaletteEntry::white().paint();
  std::shared_ptr<ImageAssetLoader> m_loader;
  double m_x;
  double m_y;
  std::optional<double> m_width;
  std::optional<double> m_height;
  mutable QImage m_image;
  mutable std::optional<QRectF> m_src;
};

// A sprite of a region of an image already loaded (a missing width or height: the image's own).
std::shared_ptr<Sprite> getSprite(const QImage& image, double x = 0, double y = 0,
                                  std::optional<double> width = std::nullopt,
                                  std::optional<double> height = std::nullopt);

// Draws `source` of `image` into `target` with `paint` (its alpha as opacity,
// anti-aliasing switched off when the paint says so); never smooths the scaling.
void drawImageRegion(QPainter& canvas, const QImage& image, const QRectF& target, const QRectF& source,
                     const Paint& paint);

}  // namespace spritecore
