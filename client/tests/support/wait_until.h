#pragma once

#include <chrono>
#include <functional>

// Runs the event loop until `condition` holds or `timeout` passes; returns
// whether the condition held. No fixed sleeps: it returns as soon as it can.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(5));
