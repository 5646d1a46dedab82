#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "models/backend/fishing_content_data.h"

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

// Before the fishing dialog shows: the home city's inventory is loaded; a
// failure leaves the inventory as it was.
void loadHomeInventory();

}  // namespace FishingActions
