#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace spritecore {

enum class ImageLoadState { Pending, Ready, Failed };
QString toString(ImageLoadState state);
std::optional<ImageLoadState> imageLoadStateFromString(const QString& text);

// One entry of the image cache: the decoded image, or the work that yields
// it. The work runs at most once; a failure is kept as the entry's state.
class ImageAssetLoader {
 public:
  using Loading = std::function<std::optional<QImage>()>;

  // An entry whose image comes from `loading` at the first retrieval.
  explicit ImageAssetLoader(Loading loading);
  // An entry whose image arrives later through `complete`.
  ImageAssetLoader() = default;

  // The decoded image, or null when it failed or has not arrived yet.
  const QImage* retreive();
  void complete(std::optional<QImage> image);
  ImageLoadState state() const { return m_state; }
  const QImage* image() const { return m_state == ImageLoadState::Ready ? &m_image : nullptr; }

  // Decodes encoded bytes once, premultiplied for fast drawing; none on failure.
  static std::optional<QImage> decode(const QByteArray& bytes);

 private:
  Loading m_loading;
  QImage m_image;
  ImageLoadState m_state = ImageLoadState::Pending;
};

}  // namespace spritecore
