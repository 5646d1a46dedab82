#pragma once

// Entry points that Qt calls (slots, timers, continuations) and steps that
// must not stop the steps after them run their work through one of these, so
// no exception leaves into the event loop.

#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

// Runs `work`; a failure ends only this work and is dropped (its name is
// logged in debug builds).
void guarded(const char* what, const std::function<void()>& work);

// Runs `work`; a failure's description goes to `report` (the one-argument
// form in models/providers/error_provider.h reports through the error holder).
void reported(const std::function<void()>& work, const std::function<void(const QString& description)>& report);

// Runs `work` and gives its value; a failure is dropped as by `guarded` and
// gives nothing.
template <typename Work>
auto attempt(const char* what, Work&& work) -> std::optional<std::invoke_result_t<Work&>> {
  std::optional<std::invoke_result_t<Work&>> result;
  guarded(what, [&] { result.emplace(work()); });
  return result;
}
