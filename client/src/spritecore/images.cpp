/*
 * Fills and reads the process-wide map from image name to loader. Every creating call goes through
 * entry, which makes a loader only when the name has none, so the first caller's loading work is
 * kept and a later caller's work is dropped.
 */
#include "spritecore/images.h"

namespace spritecore {

// Runs the entry's retrieval each time, whether the entry is new or reused.
std::shared_ptr<ImageAssetLoader> Images::entry(const QString& name, ImageAssetLoader::Loading loading) {
  auto& slot = m_entries[name];
  if (!slot) slot = std::make_shared<ImageAssetLoader>(std::move(loading));
  const auto loader = slot;
  loader->retreive();
  return loader;
}

std::shared_ptr<ImageAssetLoader> Images::load(const QString& name, const ImageFetch& backendImageFetch) {
  return entry(name, [name, backendImageFetch]() -> std::optional<QImage> {
    // An empty fetch gives no image and starts no request.
    if (!backendImageFetch) return std::nullopt;
    return ImageAssetLoader::decode(backendImageFetch(QStringLiteral("images/") + name));
  });
}

std::shared_ptr<ImageAssetLoader> Images::fromBase64(const QString& name, const QString& text) {
  return entry(name, [text]() -> std::optional<QImage> {
    // The text before the first comma is dropped: "data:image/png;base64,AAAA" keeps "AAAA".
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    const QString data = comma < 0 ? text : text.mid(comma + 1);
    // With this option, malformed Base64 gives an empty result, so the entry gets no image instead
    // of decoding damaged bytes.
    const auto decoded = QByteArray::fromBase64Encoding(data.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return ImageAssetLoader::decode(*decoded);
  });
}

std::shared_ptr<ImageAssetLoader> Images::find(const QString& name) const {
  const auto it = m_entries.find(name);
  return it == m_entries.end() ? nullptr : it->second;
}

// There is no loading work, so nothing is retrieved; an existing entry is returned in whatever
// state it is in.
std::shared_ptr<ImageAssetLoader> Images::addPending(const QString& name) {
  auto& slot = m_entries[name];
  if (!slot) slot = std::make_shared<ImageAssetLoader>();
  return slot;
}

// A function-local static is built once, on the first call.
Images& Spritecore::images() {
  static Images instance;
  return instance;
}

}  // namespace spritecore
