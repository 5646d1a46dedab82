#pragma once

// State cells: small observable values that every screen and every holder
// shares through the one container of global_state.h.
//
// Kinds of cell
// - `Cell<T>`: a simple cell holding one value of type T, read with `get()`
//   and replaced as a whole with `set()`.
// - `Holder<S>`: the base of every `...Notifier`. Its `state()` is the cell's
//   value; its named operations compute a new state and end with
//   `replaceState()`. A holder always replaces its state with a new value,
//   also after changing the held one in place.
// - Any other `CellBase` subclass that calls `notifyChanged()` itself (the
//   preferences) is a change-notifying cell.
//
// Rules every cell keeps
// - A write always notifies, also when the new value equals the old one;
//   nothing compares values.
// - Cells are read and written on the UI thread only (checked in debug builds).
// - `watch(widget, cell, refresh)` runs `refresh` and then repaints the widget
//   in a later event-loop step; `listen(ctx, cell, reaction)` runs `reaction`
//   with the cell's latest value in a later step. Both are coalesced: several
//   writes in a row before the step runs give one call, which sees the latest
//   value. So code may set a flag and then the value that goes with it, and the
//   reaction to the flag sees both. Neither ever runs inside the write.
// - A subscription ends with its context object or with the cell, whichever
//   goes first.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

// Asserts (in debug builds) that the caller runs on the application's thread.
void assertUiThread();

class CellBase : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 Q_SIGNALS:
  // Emitted on every write or state replacement, without equality check.
  void changed();

 protected:
  void notifyChanged();
};

template <class T>
class Cell final : public CellBase {
 public:
  using Value = T;
  explicit Cell(T initial) : m_value(std::move(initial)) {}

  const T& get() const {
    assertUiThread();
    return m_value;
  }
  const T& value() const { return get(); }
  void set(T value) {
    assertUiThread();
    m_value = std::move(value);
    notifyChanged();
  }

 private:
  T m_value;
};

template <class S>
class Holder : public CellBase {
 public:
  using Value = S;

  const S& state() const {
    assertUiThread();
    return m_state;
  }
  const S& value() const { return state(); }

 protected:
  explicit Holder(S initial) : m_state(std::move(initial)) {}
  void replaceState(S state) {
    assertUiThread();
    m_state = std::move(state);
    notifyChanged();
  }

 private:
  S m_state;
};

namespace cells_detail {

// Connects `cell` to run `step` once in a later event-loop step of `ctx`'s
// thread after one or more notifications.
void connectDeferred(QObject* ctx, CellBase& cell, std::function<void()> step);

// How many `watch`/`listen` subscriptions are alive, on every cell together:
// a screen that goes takes its own with it (tests check that none stays).
int liveSubscriptions();

// How many `watch`/`listen` steps are queued and have not run yet (tests run
// the event loop until none is left).
int queuedReactions();

}  // namespace cells_detail

// Redraws `widget` (after running `refresh`, when given) in a later step
// whenever `cell` notifies; several writes in a row give one redraw.
template <class C>
void watch(QWidget* widget, C& cell, std::function<void()> refresh = {}) {
  QPointer<QWidget> target(widget);
  cells_detail::connectDeferred(widget, cell, [target, refresh = std::move(refresh)] {
    if (!target) return;
    if (refresh) refresh();
    target->update();
  });
}

// Runs `reaction(latestValue)` in a later step whenever `cell` notifies;
// several writes before it runs give one reaction with the latest value.
template <class C, class F>
void listen(QObject* ctx, C& cell, F reaction) {
  QPointer<C> source(&cell);
  cells_detail::connectDeferred(ctx, cell, [source, reaction = std::move(reaction)]() mutable {
    if (source) reaction(source->value());
  });
}
