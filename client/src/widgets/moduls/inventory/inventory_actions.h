#pragma once

// What the inventory page and its item menu do with the game library: read
// an item's options, run the flow behind each menu action (its dialog, the
// commands in order, the test of each answer, then sound, message,
// information-bar change and reload, or the error), pin an item, and choose a
// city. UI thread only; the market's confirmation runs on a compute worker
// (market_confirm.h).
//
// "Reload" reads the inventory of `cityProvider`, or of the record's own
// location while that cell is empty. Envelope answers are read by
// `readEnvelope` (models/backend/envelope_reader.h): anything but success
// fails with its error text. Failures go to the error dialog.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

#include "models/backend/inventory_content_data.h"
#include "models/backend/inventory_item_options.h"
#include "models/providers/info_bar_holders.h"

namespace InventoryActions {

// The options of `code` at `location`; all false (and no melds) when the
// answer is no options object.
InventoryItemOptions getFlags(const QString& code, const QString& location);

// One action of an item's menu, in menu order.
struct MenuAction {
  enum class Kind { Meld, CreateListing, Drop, AutoRelease, Recycle, Equip, MakeBid };
  Kind kind;
  QString name;     // how tests find it ("meld", "listing", ...)
  QString tooltip;  // "Meld item", ...
  QString icon;
  bool runs = false;  // the flow runs; otherwise the tap only closes the menu
};
// The actions `options` allow, in menu order.
std::vector<MenuAction> menuActions(const InventoryItemOptions& options);

// Runs `action` for `item` of `record` (the record the menu was built from),
// its dialogs over `context`.
void run(const MenuAction& action, QWidget* context, const Shared<InventoryContent>& record, const Item& item,
         const InventoryItemOptions& options);

// The item's description with every "#VOL#" replaced by "Volume: " and its
// volume, then every "#tier#" by "Tier: " and its tier.
QString describe(const Item& item);
// Pins `item` to the inventory information bar.
void pinItem(const Item& item);

// The city selector: scrolls nothing itself; sets `cityProvider` and loads
// that city's inventory (a failure leaves the page as it was).
void chooseCity(const QString& code);

}  // namespace InventoryActions
