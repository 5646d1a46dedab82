#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "spritecore/image_fetch.h"

// Fixtures of the engine tests: solid-colour pictures as PNG bytes, fetch
// functions that count their calls, and a capture of the engine's log lines.
namespace fixtures {

// A PNG of w × h filled with one colour.
QByteArray solidPng(int w, int h, QColor color);
// A PNG of `columns` × `rows` cells of w × h, each cell filled with colours[i] (row by row).
QByteArray gridPng(int columns, int rows, int w, int h, const std::vector<QColor>& colours);

// A name no other test uses, so the process-wide image cache starts fresh for it.
QString uniqueName(const QString& stem);

// An image fetch over a table of path → bytes; counts calls per path and throws for unknown paths.
struct FetchTable {
  std::map<QString, QByteArray> files;
  std::map<QString, int> calls;

  spritecore::ImageFetch imageFetch();
  spritecore::JsonFetch jsonFetch();
  int total() const;
};

// Captures every engine log line while alive.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  QStringList lines;

 private:
  std::function<void(const QString&)> m_previous;
};

}  // namespace fixtures
