/*
 * Builds PNG test images by painting coloured cells over a transparent image, hands out unique
 * resource names, and wraps a path-to-bytes table in fetch lambdas that count each request. A
 * global gtest environment redirects the map cache into a temporary folder. LogCapture swaps in
 * its own engine log sink until it is destroyed.
 */
#include "engine_fixtures.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

#include "mapforge/tiled/map_cache.h"
#include "png_bytes.h"
#include "spritecore/engine_log.h"

namespace fixtures {
namespace {

// Map loads write their copies into a temporary folder, never the user's.
class MapCacheEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { mapforge::MapCache::setStorePath(m_dir.filePath(QStringLiteral("map_cache.ini"))); }

 private:
  QTemporaryDir m_dir;
};

[[maybe_unused]] auto* const mapCacheEnvironment = ::testing::AddGlobalTestEnvironment(new MapCacheEnvironment);

}  // namespace

QByteArray solidPng(int w, int h, QColor color) { return gridPng(1, 1, w, h, {color}); }

QByteArray gridPng(int columns, int rows, int w, int h, const std::vector<QColor>& colours) {
  QImage image(columns * w, rows * h, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // Cells past the end of colours keep the transparent fill, so a 2 × 2 grid with three colours
  // leaves its bottom-right cell empty.
  for (int i = 0; i < columns * rows && i < static_cast<int>(colours.size()); ++i) {
    painter.fillRect((i % columns) * w, (i / columns) * h, w, h, colours[static_cast<std::size_t>(i)]);
  }
  painter.end();
  return pngBytes(image);
}

QString uniqueName(const QString& stem) {
  static int counter = 0;
  return QStringLiteral("test/%1-%2.png").arg(stem).arg(++counter);
}

spritecore::ImageFetch FetchTable::imageFetch() {
  // The lambda captures this, so the table must outlive the returned function. The call is counted
  // before the lookup, so failed requests count too.
  return [this](const QString& path) -> QByteArray {
    ++calls[path];
    const auto it = files.find(path);
    if (it == files.end()) throw std::runtime_error("no such resource: " + path.toStdString());
    return it->second;
  };
}

spritecore::JsonFetch FetchTable::jsonFetch() {
  return [this](const QString& path) -> std::optional<QByteArray> {
    ++calls[path];
    const auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
}

int FetchTable::total() const {
  int sum = 0;
  for (const auto& [path, count] : calls) sum += count;
  return sum;
}

LogCapture::LogCapture() {
  // The previous sink is kept so that the destructor can put it back.
  m_previous = spritecore::setEngineLogSink([this](const QString& line) { lines << line; });
}

LogCapture::~LogCapture() { spritecore::setEngineLogSink(m_previous); }

}  // namespace fixtures
