/*
 * Keeps one replaceable log sink in a function-local static and writes every line through it. When
 * no sink is set, it falls back to a flushed UTF-8 line on standard output. `runGuarded` uses it
 * to turn any exception from engine work into a single log line.
 */
#include "spritecore/engine_log.h"

#include <cstdio>
#include <exception>

namespace spritecore {
namespace {

std::function<void(const QString&)>& sink() {
  static std::function<void(const QString&)> current;
  return current;
}

}  // namespace

void engineLog(const QString& line) {
  if (sink()) {
    sink()(line);
    return;
  }
  const QByteArray bytes = line.toUtf8();
  // Raw UTF-8 bytes, a newline and a flush for each line, so lines appear at once even when stdout
  // is buffered.
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

std::function<void(const QString&)> setEngineLogSink(std::function<void(const QString&)> next) {
  // The previous sink is handed back so a caller can restore it, for example a test after
  // recording lines.
  auto previous = std::move(sink());
  sink() = std::move(next);
  return previous;
}

bool runGuarded(const char* where, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    engineLog(QString::fromUtf8(where) + QStringLiteral(" Error: ") + QString::fromUtf8(error.what()));
  } catch (...) {
    engineLog(QString::fromUtf8(where) + QStringLiteral(" Error: unknown error"));
  }
  return false;
}

}  // namespace spritecore
