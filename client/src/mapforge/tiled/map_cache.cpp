#include "mapforge/tiled/map_cache.h"

#include <QSettings>
#include <QStandardPaths>

namespace mapforge {
namespace {

QString& configuredPath() {
  static QString path;
  return path;
}

}  // namespace

MapCache::MapCache() = default;
MapCache::~MapCache() = default;

void MapCache::setStorePath(const QString& path) { configuredPath() = path; }

QString MapCache::storePath() {
  if (!configuredPath().isEmpty()) return configuredPath();
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/map_cache.ini");
}

QSettings& MapCache::store() {
  if (!m_store) m_store = std::make_unique<QSettings>(storePath(), QSettings::IniFormat);
  return *m_store;
}

void MapCache::saveMap(const QString& path, const QString& mapJson) { store().setValue(path, mapJson); }

void MapCache::saveBase64(const QString& name, const QString& text) { store().setValue(name, text); }

}  // namespace mapforge
