/*
 * Calls into the library's game facade for the sea map: the world's dirty flag, a reload that
 * publishes the world to worldLoopProvider, and boat picture sizes cached per path.
 */
#include "widgets/game/sea_map/sea_map_actions.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>

#include "api/backend.h"
#include "models/providers/global_state.h"
#include "helper/guard.h"
#include "models/game/world_loop.h"
#include "models/providers/error_provider.h"
#include "models/providers/world_loop_provider.h"

namespace SeaMapActions {

namespace {

inline constexpr int imageAllocationLimitMb = 64;

QSize readImageSize(const QString& path) {
  QSize size;
  // Only the header is read through QImageReader::size, under a 64 MB allocation limit; a failure
  // or an empty size leaves the default, invalid QSize.
  guarded("boat picture size", [&] {
    QByteArray bytes = Backend::backendFacade().Game.getImageResource(QStringLiteral("images/") + path);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(imageAllocationLimitMb);
    const QSize read = reader.size();
    if (read.isValid() && !read.isEmpty()) size = read;
  });
  return size;
}

}  // namespace

bool worldIsDirty() { return Backend::backendFacade().Game.gIsWorldDirty(); }

Shared<WorldLoop> reloadWorld(bool reportFailure) {
  Shared<WorldLoop> world;
  auto read = [&] { world = worldLoopFromJson(Backend::backendFacade().Game.gGetWorld()); };
  if (reportFailure) {
    reported(read);
  } else {
    guarded("world reload", read);
  }
  if (world) globalStateContainer().read(worldLoopProvider).replace(world);
  return world;
}

QSize boatImageSize(const QString& path) {
  static QHash<QString, QSize> sizes;
  const auto found = sizes.constFind(path);
  if (found != sizes.constEnd()) return *found;
  const QSize size = readImageSize(path);
  // Only valid sizes are cached, so an unreadable picture is read again on the next call.
  if (size.isValid()) sizes.insert(path, size);
  return size;
}

}  // namespace SeaMapActions
