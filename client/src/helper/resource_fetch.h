#pragma once

// How the helpers' process-wide tables (the interface texts, the image cache)
// reach the game library's resources without knowing its facade. Start-up
// fills it through this thread's facade (`installResourceFetch()` in
// api/resource_fetch_install.h); until then every fetch throws.

#include <QByteArray>
#include <QString>

#include <functional>

struct ResourceFetch {
  // The JSON resource at `path`, one character per byte.
  std::function<QString(const QString& path)> json;
  // The encoded image bytes at `path`.
  std::function<QByteArray(const QString& path)> image;
};

// The process's fetch functions.
ResourceFetch& resourceFetch();
