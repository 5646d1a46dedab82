#pragma once

#include <QString>
#include <QWidget>

// What the top bar's buttons do. Each page button first loads its page's
// data (a failing loader ends the tap there, with nothing shown), then lights
// its button, lets the chat be hidden again, clears its badge and switches
// the page. UI thread only.
namespace TopBarActions {

// `value` is the button's `activeMenuProvider` value (1 Home … 7 Settings).
void tapPage(int value);

// The news feed: "null" explains that a research centre is needed; else the
// feed is stored and listed.
void showNewsFeed(QWidget* context);
// Fisherman to pirate and back, when the world allows it.
void switchProfession(QWidget* context);
// Lake to sea and back; the home page then shows the other map.
void switchEcoSystem();
// Once the sea is open, reads the world when none has been read in this
// session, so the profession switch shows the world's answer whichever map
// the session starts on (the sea map keeps it current while it shows). A
// world that cannot be read is tried again at the next loop answer.
void readWorldForSwitch();

// The compact time from now to `seconds` later ("4m 10s"): the largest
// non-zero unit of y, mo, w, d, h, m, s and at most the next three smaller,
// the cut part rounded half up into the last kept unit; "" under a second
// and beyond 100,000,000 days.
QString getRemaining(qint64 seconds);

}  // namespace TopBarActions
