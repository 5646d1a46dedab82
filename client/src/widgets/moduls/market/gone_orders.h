#pragma once

// Orders that left the market while the player looked at them: the traders
// withdraw and take orders at every step, and no loop answer says so. The
// order book and the market's information bar ask the library for the
// asset's open orders at each loop answer and let the gone ones go; a take or
// cancel that the library refuses because its order is gone refreshes the
// book. UI thread only; an open-order list the library cannot give is left
// for the next look, unreported.

#include <QString>
#include <QtGlobal>

namespace GoneOrders {

// What the player reads when the order they acted on has gone.
inline constexpr const char* goneText = "This order is no longer on the market.";

// The order book of `code` at `location` looks again: its orders that are no
// longer open leave its list (the others keep their order), and so do their
// pinned cards.
void dropFromBook(const QString& code, const QString& location);

// The information bar looks again: each pinned order of a book whose asset is
// no longer open at its market is unpinned. One look per asset and market.
void dropFromBar();

// After the library refused an action on order `id` of `code` at
// `location`: when the order is no longer open, the book's list becomes the
// open orders as they are now, its pinned cards go, and the answer is true.
// False when it is still open (or the open orders cannot be read): the
// refusal was about something else.
bool refreshIfGone(const QString& code, const QString& location, qint64 id);

}  // namespace GoneOrders
