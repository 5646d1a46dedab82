#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

#include "models/providers/global_state.h"
#include "models/providers/cell.h"

// One queued game notice: its message and the moment from which it counts
// down (may lie in the future).
struct SnackClass {
  QString message;
  QDateTime displayTime;
};

using SnackRef = std::shared_ptr<const SnackClass>;

// The snackbar queue, in the order the snacks were added. Every change
// replaces the list with a new one. Removal is by identity, not content.
class SnackDataNotifier final : public Holder<std::vector<SnackRef>> {
 public:
  explicit SnackDataNotifier(StateContainer& container);

  // Appends `snack` and raises `snackCountProvider` by one.
  SnackRef addSnack(const SnackClass& snack);
  // Removes that very snack; the others keep their order.
  void removeSnack(const SnackRef& snack);

 private:
  StateContainer& m_container;
};

// The queue, and the number of snacks added since the count was last reset.
inline const CellDef<SnackDataNotifier> allSnacksProvider = holderCell<SnackDataNotifier>("allSnacksProvider");
inline const CellDef<Cell<int>> snackCountProvider = simpleCell<int>("snackCountProvider", 0);
