/*
 * Loads one image lazily. `retreive` runs the stored loading function on its first call, and
 * `complete` records the outcome as Ready with the image or as Failed. Once the state leaves
 * Pending it never changes. `decode` turns encoded bytes into a premultiplied ARGB32 image, and
 * the string functions map each load state to a lower-case name and back.
 */
#include "spritecore/image_asset_loader.h"

#include <QBuffer>
#include <QImageReader>

namespace spritecore {

QString toString(ImageLoadState state) {
  switch (state) {
    case ImageLoadState::Pending:
      return QStringLiteral("pending");
    case ImageLoadState::Ready:
      return QStringLiteral("ready");
    case ImageLoadState::Failed:
      return QStringLiteral("failed");
  }
  // Reached only for a value outside the three enumerators.
  return {};
}

std::optional<ImageLoadState> imageLoadStateFromString(const QString& text) {
  for (auto state : {ImageLoadState::Pending, ImageLoadState::Ready, ImageLoadState::Failed}) {
    // An exact, case-sensitive match. Any other text gives nullopt.
    if (toString(state) == text) return state;
  }
  return std::nullopt;
}

ImageAssetLoader::ImageAssetLoader(Loading loading) : m_loading(std::move(loading)) {}

const QImage* ImageAssetLoader::retreive() {
  if (m_state == ImageLoadState::Pending && m_loading) {
    // The function is moved out before it runs, so a call made from inside it finds no loader and
    // cannot run it twice.
    auto loading = std::move(m_loading);
    m_loading = nullptr;
    std::optional<QImage> result;
    try {
      result = loading();
    } catch (...) {
      result = std::nullopt;
    }
    complete(std::move(result));
  }
  return image();
}

void ImageAssetLoader::complete(std::optional<QImage> image) {
  // A result arriving after the state is settled is ignored, so the first outcome stands.
  if (m_state != ImageLoadState::Pending) return;
  // A null QImage fails just as nullopt does.
  if (image && !image->isNull()) {
    m_image = std::move(*image);
    m_state = ImageLoadState::Ready;
  } else {
    m_state = ImageLoadState::Failed;
  }
}

std::optional<QImage> ImageAssetLoader::decode(const QByteArray& bytes) {
  // A local copy gives QBuffer the non-const QByteArray it needs.
  QByteArray data = bytes;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  // Each decoded image leaves in one pixel format, premultiplied ARGB32, converted only when it
  // arrives in another.
  if (image.format() != QImage::Format_ARGB32_Premultiplied) {
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
  }
  return image;
}

}  // namespace spritecore
