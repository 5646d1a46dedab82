#pragma once

#include <QString>

class QSettings;

namespace mapforge {

// Write-only copies of each loaded map (its JSON) and tileset image (its
// Base64 text), keyed by resource name. They live in a settings file of their
// own, apart from the user's preferences, so they never swell them. Nothing reads them back.
// One store serves the process; it is written out from the event loop, so a
// map load never waits for the disk.
class MapCache {
 public:
  void saveMap(const QString& path, const QString& mapJson);
  void saveBase64(const QString& name, const QString& text);

  // The file the copies go to; by default "map_cache.ini" in the app's data folder.
  static void setStorePath(const QString& path);
  static QString storePath();

 private:
  static QSettings& store();
};

}  // namespace mapforge
