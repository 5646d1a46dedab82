#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

// The end of something on the UI thread that finishes later (a dialog
// closing, the wait dialog shown long enough), with the value it finished
// with. Callers chain continuations on it with `then`; each continuation runs
// once, on the UI thread, in a later step of the event loop (never inside the
// code that completes it). A continuation given a guard object is skipped
// when that object is gone. Copies share one state. A default Completion
// never completes. Dialogs end in a Completion; work on a worker thread ends
// in a QFuture instead.
class Completion {
 public:
  Completion();

  // Finishes with `value`; later calls do nothing. Returns whether this call finished it.
  bool complete(const QVariant& value = {}) const;

  // Runs `fn(value)` once finished (queued). `guard` may be null.
  const Completion& then(QObject* guard, std::function<void(const QVariant&)> fn) const;
  const Completion& then(std::function<void(const QVariant&)> fn) const { return then(nullptr, std::move(fn)); }

  bool isDone() const;
  QVariant result() const;

  // A completion that is already finished with `value`.
  static Completion done(const QVariant& value = {});

 private:
  struct Waiter {
    QPointer<QObject> guard;
    bool guarded = false;
    std::function<void(const QVariant&)> fn;
  };
  struct State {
    bool done = false;
    QVariant value;
    std::vector<Waiter> waiters;
  };
  static void schedule(Waiter waiter, const QVariant& value);
  std::shared_ptr<State> m_state;
};
