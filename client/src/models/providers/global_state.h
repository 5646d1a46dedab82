#pragma once

// The state container: one per process, `globalStateContainer()`, owning every
// state cell (see models/providers/cell.h for the cells themselves).
//
// A cell is named by a definition, a top-level `inline const CellDef<C>`
// whose factory makes the cell. The container runs the factory at the first
// read of that definition; every later reader shares the instance.
//
// Lifetimes
// - Long-lived (the default): `read(def)` creates the cell once and it lives
//   until the container goes.
// - Auto-disposed (`CellDef::autoDispose`): `acquire(def)` hands out shared
//   ownership; the container keeps only a weak reference, so the cell is gone
//   once the last owner (a watching dialog or screen) drops it, and the next
//   `acquire` starts again from the factory. `watchAcquire` ties that ownership
//   to a widget's life.
//
// Everything here runs on the UI thread.

#include <QHash>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

#include "models/providers/cell.h"

class StateContainer;

template <class C>
struct CellDef {
  const char* name;
  std::function<std::unique_ptr<C>(StateContainer&)> make;
  bool autoDispose = false;
};

// Definition of a simple cell with a fixed initial value.
template <class T>
CellDef<Cell<T>> simpleCell(const char* name, T initial, bool autoDispose = false) {
  return CellDef<Cell<T>>{name, [initial](StateContainer&) { return std::make_unique<Cell<T>>(initial); }, autoDispose};
}

// Definition of a holder cell whose holder is made from the container.
template <class H>
CellDef<H> holderCell(const char* name) {
  return CellDef<H>{name, [](StateContainer& c) { return std::make_unique<H>(c); }, false};
}

class StateContainer {
 public:
  StateContainer() = default;
  ~StateContainer();
  StateContainer(const StateContainer&) = delete;
  StateContainer& operator=(const StateContainer&) = delete;

  // The long-lived cell of `def`, made on first read.
  template <class C>
  C& read(const CellDef<C>& def) {
    assertUiThread();
    Q_ASSERT_X(!def.autoDispose, def.name, "auto-disposed cells are reached through acquire()");
    auto it = m_longLived.find(&def);
    if (it == m_longLived.end()) {
      std::shared_ptr<CellBase> made(def.make(*this));
      it = m_longLived.insert(&def, made);
    }
    return static_cast<C&>(*it.value());
  }

  // The value of a simple or holder cell, made on first read.
  template <class C>
  const typename C::Value& value(const CellDef<C>& def) {
    return read(def).value();
  }

  // Writes a simple long-lived cell (always notifies).
  template <class T>
  void write(const CellDef<Cell<T>>& def, T v) {
    read(def).set(std::move(v));
  }

  // Shared ownership of an auto-disposed cell; remade after the last owner
  // has let go.
  template <class C>
  std::shared_ptr<C> acquire(const CellDef<C>& def) {
    assertUiThread();
    if (auto alive = m_autoDisposed.value(&def).lock()) return std::static_pointer_cast<C>(alive);
    std::shared_ptr<C> made(def.make(*this));
    m_autoDisposed.insert(&def, made);
    return made;
  }

  // Acquires an auto-disposed cell for `widget`'s lifetime and watches it.
  template <class C>
  C& watchAcquire(QWidget* widget, const CellDef<C>& def, std::function<void()> refresh = {}) {
    std::shared_ptr<C> cell = acquire(def);
    keepWhileAlive(widget, cell);
    watch(widget, *cell, std::move(refresh));
    return *cell;
  }

  // Whether an auto-disposed cell currently exists (for tests and checks).
  bool isAlive(const void* def) const { return !m_autoDisposed.value(def).expired(); }

  // Drops every cell (tests use it to start from a fresh container).
  void clear();

 private:
  static void keepWhileAlive(QObject* owner, std::shared_ptr<CellBase> cell);

  QHash<const void*, std::shared_ptr<CellBase>> m_longLived;
  QHash<const void*, std::weak_ptr<CellBase>> m_autoDisposed;
};

// The one container of the process, made at first use.
StateContainer& globalStateContainer();

// The short name the screens use for it.
inline StateContainer& cells() { return globalStateContainer(); }

// A new list without every `key` when it holds one, else with `key` appended.
template <class T>
QList<T> toggled(const QList<T>& list, const T& key) {
  QList<T> next = list;
  if (next.removeAll(key) == 0) next.append(key);
  return next;
}

// The same, on the list held by the cell `def`: a chip's or a section
// header's tap shows or hides what it names.
template <class T>
void toggleIn(const CellDef<Cell<QList<T>>>& def, const T& key) {
  Cell<QList<T>>& cell = cells().read(def);
  cell.set(toggled(cell.get(), key));
}
