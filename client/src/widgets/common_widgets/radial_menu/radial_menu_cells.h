#pragma once

// The cells the radial menus share with the screens that open them.

#include <QWidget>

#include <functional>

#include "models/providers/global_state.h"

// What a menu's centre disc shows: a maker of the widget, called with the
// disc as parent each time the cell changes while a menu is open. An empty
// maker leaves the disc empty.
using InfoWidget = std::function<QWidget*(QWidget* parent)>;

// The disc of the facility cards' menu; written by the facility cards.
inline const CellDef<Cell<InfoWidget>> controlInfoWidgetProvider =
    simpleCell("controlInfoWidgetProvider", InfoWidget());
// The disc of the boat cards' menu; written by the boat cards.
inline const CellDef<Cell<InfoWidget>> vehicleInfoWidgetProvider =
    simpleCell("vehicleInfoWidgetProvider", InfoWidget());
// The disc of the sea-map objects' menu; written by those objects.
inline const CellDef<Cell<InfoWidget>> infoWidgetProvider = simpleCell("infoWidgetProvider", InfoWidget());

// True while a sea-map menu is open: `GameRadialMenu::openMenu` refuses to
// open a second one and sets it; the map object's close handler clears it.
inline const CellDef<Cell<bool>> radialMenuOpenProvider = simpleCell("radialMenuOpenProvider", false);
