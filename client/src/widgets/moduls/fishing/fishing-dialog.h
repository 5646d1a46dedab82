#pragma once

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

#include "helper/completion.h"
#include "models/backend/fishing_content_data.h"
#include "models/providers/global_state.h"

// The inventory location that was on show before fishing began; the fish
// button goes back to it after the fishing dialog closes.
inline const CellDef<Cell<QString>> prevInventoryLocationProvider =
    simpleCell("prevInventoryLocationProvider", QString());
// The volume of the catch on show (entries of positive volume only); it
// keeps its last value after the dialog.
inline const CellDef<Cell<double>> fishCountProvider = simpleCell("fishCountProvider", 0.0);

// The catch of one fishing session over `context` (500 x 425; a tap outside
// does not close it). Before it shows, the location of the inventory on show
// goes to `prevInventoryLocationProvider`, the home city's inventory is
// loaded and the catch's volume goes to `fishCountProvider`. The player
// releases entries (one unit of an entry of 5 or fewer, else as many as the
// release quantity dialog answers; the dialog closes once no volume is
// left), keeps the rest (refused with the notice "Inventory full" while it
// does not fit the home inventory) or releases all (the top cross). Never
// waits: its completion finishes when the dialog has closed.
Completion showFishingDialog(QWidget* context, const SharedList<FishingContent>& catches);

// The grid of catch cards over the fit line; it redraws after each release
// and when the inventory changes.
class FishingList : public QWidget {
  Q_OBJECT

 public:
  using Catch = std::shared_ptr<std::vector<FishingContent>>;
  // `close` ends the dialog.
  FishingList(Catch entries, std::function<void()> close, QWidget* parent = nullptr);

 private:
  void refresh();
  void deleteTransaction(qint64 eventId);
  void updateQty(qint64 eventId, qint64 quantity);

  Catch m_entries;
  std::function<void()> m_close;
  class QLabel* m_fit;
  class TileFlow* m_flow;
};
