#pragma once

#include <QString>

#include <functional>

namespace spritecore {

// The engine's one output channel: a line on standard output (flushed), or
// whatever sink a test installs. Engine code logs one line and carries on.
void engineLog(const QString& line);

// Replaces the sink; an empty function restores standard output. Returns the previous sink.
std::function<void(const QString&)> setEngineLogSink(std::function<void(const QString&)> sink);

// Runs `work`, turning any exception into one log line "<where> Error: <what>".
// Answers whether the work ran through.
bool runGuarded(const char* where, const std::function<void()>& work);

}  // namespace spritecore
