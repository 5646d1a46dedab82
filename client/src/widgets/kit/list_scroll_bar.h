#pragma once

// The look of the scrollbar every scrolling list of the pages shares: always
// there, 12 px thick, 14 under the pointer, a white handle on a clear track.

#include <QString>

// The style sheet of such a vertical scrollbar.
QString listScrollBarStyle();
