#pragma once

#include <QString>

#include <memory>
#include <unordered_map>

#include "spritecore/image_asset_loader.h"
#include "spritecore/image_fetch.h"

namespace spritecore {

// The process-wide image cache: image name → loader. An entry is never replaced
// or removed, failed ones included, so each name is fetched and decoded once.
class Images {
 public:
  // The entry of `name`, made on first use from "images/" + name through `fetch`
  // (called at once). Later loads reuse the entry, whatever their fetch.
  std::shared_ptr<ImageAssetLoader> load(const QString& name, const ImageFetch& backendImageFetch);
  // The entry of `name`, made on first use from the Base64 text after the first
  // "," of `text` (the whole text when it holds none).
  std::shared_ptr<ImageAssetLoader> fromBase64(const QString& name, const QString& text);
  // The entry of `name`, or null.
  std::shared_ptr<ImageAssetLoader> find(const QString& name) const;
  // An entry whose image arrives later by `complete` (for an image decoded elsewhere).
  std::shared_ptr<ImageAssetLoader> addPending(const QString& name);
  std::size_t size() const { return m_entries.size(); }

 private:
  std::shared_ptr<ImageAssetLoader> entry(const QString& name, ImageAssetLoader::Loading loading);

  std::unordered_map<QString, std::shared_ptr<ImageAssetLoader>> m_entries;
};

// The engine's shared singletons.
class Spritecore {
 public:
  static Images& images();
};

}  // namespace spritecore
