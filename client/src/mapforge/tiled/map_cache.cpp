/*
 * Keeps one INI-format `QSettings` store for the cached map and image copies, at the configured
 * path or the app-data default. Every save goes through `store`, which reopens the store whenever
 * the path differs from the one it last opened. So `setStorePath` takes effect on the next save,
 * even after copies were written.
 */
#include "mapforge/tiled/map_cache.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>

namespace mapforge {
namespace {

QString& configuredPath() {
  static QString path;
  return path;
}

}  // namespace

// An empty path brings back the default location, since `storePath` treats empty as unset.
void MapCache::setStorePath(const QString& path) { configuredPath() = path; }

QString MapCache::storePath() {
  if (!configuredPath().isEmpty()) return configuredPath();
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/map_cache.ini");
}

QSettings& MapCache::store() {
  // Owned by the application object, so it is written out before the process ends.
  static QPointer<QSettings> shared;
  static QString openedPath;
  const QString path = storePath();
  // If the application object has deleted the store, the `QPointer` reads null and a new store is
  // made.
  if (!shared || openedPath != path) {
    delete shared;
    shared = new QSettings(path, QSettings::IniFormat, QCoreApplication::instance());
    openedPath = path;
  }
  return *shared;
}

void MapCache::saveMap(const QString& path, const QString& mapJson) { store().setValue(path, mapJson); }

void MapCache::saveBase64(const QString& name, const QString& text) { store().setValue(name, text); }

}  // namespace mapforge
