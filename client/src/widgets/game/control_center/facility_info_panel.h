#pragma once

#include <QString>

#include "models/codes.h"
#include "widgets/common_widgets/radial_menu/radial_menu_cells.h"

// What the disc of a facility card's menu shows, all in the accent colour,
// bold and centred. With `showInfo` false: `text` alone (an entry's caption).
// With `showInfo` (the card's default panel), read from the current world:
// a factory or research centre at work shows its product, picture and
// completion; an idle one `text` over "Level n"; a mine "Produces:", its
// city's ore icon, its level and rate. A facility gone from the world shows
// `text` alone.
InfoWidget facilityInfoPanel(Type type, const QString& cityCode, const QString& text, bool showInfo);
// `text` alone in that style ("Baloo" 24 bold, the accent colour, centred).
InfoWidget infoTextPanel(const QString& text);
