#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

#include "models/backend/fishing_content_data.h"
#include "models/backend/inventory_content_data.h"

// What the fish button and the fishing dialog do with the game library: start
// a session, read its answer, show what it says, and load the inventories
// around the fishing dialog. UI thread only, but for `startSession`.
namespace FishingActions {

// The worker's operation: starts a fishing session through the worker's own
// facade (the argument is not used); the answer as it came.
QString startSession(const QStringList& argument);

// What one session start's answer says.
struct Catch {
  enum class Kind {
    Nothing,     // "null": no fish this time
    Verdict,     // the library's error text for this player
    Event,       // one catch that cannot be kept: a special event
    Catches,     // the catches to keep or release
    Unreadable,  // neither of these
  };
  Kind kind = Kind::Unreadable;
  QString verdict;
  SharedList<FishingContent> catches;  // the event's one item, or the catches
};
Catch readCatch(const QString& answer);

// Shows over `context` what a session start's answer says: that nothing was
// caught (two lines), the verdict (closing it ends the game), the event with
// its XP, or the fishing dialog, after which the inventory of the location
// it noted is reloaded. An unreadable answer shows nothing.
void showCatch(QWidget* context, const QString& answer);

// Before the fishing dialog shows: the location of the inventory on show
// goes to `prevInventoryLocationProvider` and the home city's inventory is
// loaded; a failure leaves the inventory as it was.
void openCatch();

// The catch's volume: quantity times unit volume over the entries whose
// volume is above 0.
double catchVolume(const std::vector<FishingContent>& entries);
// "Inventory: 40.00/50 Required: 12.50 Available: 10.00" while the catch
// does not fit `inventory`; "" when it does.
QString fitLine(double volume, const Shared<InventoryContent>& inventory);
// The first entry of `eventId`, or null.
const FishingContent* entryOf(const std::vector<FishingContent>& entries, qint64 eventId);
// Releases `quantity` units of the entry `eventId` (`gSessionRemoveItem`);
// on success every entry of that id goes when it held exactly that many,
// else its quantity drops by them, and true comes back. A refusal, or an
// answer that is no envelope, changes nothing and gives false.
bool release(std::vector<FishingContent>& entries, qint64 eventId, qint64 quantity);
// Keeping the catch of `volume`: the notice "Inventory full" while it does
// not fit the inventory on show (false), else `gSessionEnd` (true).
bool keep(double volume);

}  // namespace FishingActions
