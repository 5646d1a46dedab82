#pragma once

#include <QString>
#include <QWidget>

#include "models/providers/global_state.h"
#include "helper/completion.h"

// The mini-map picture drawn over the base map of the home-city choice.
// Auto-disposed: every opening starts from the base map.
inline const CellDef<Cell<QString>> hoverCityProvider =
    simpleCell("hoverCityProvider", QStringLiteral("assets/images/game/mala-mapa.png"), true);

// The one-time choice of the home city: a 950 by 550 card with the four
// cities and a mini map that shows the hovered city's routes. No close
// button, and a tap outside does nothing: a tap on a city sends the choice
// and closes the dialog, whatever the answer (an error is shown). Opens over
// `context` without waiting; the completion finishes when it has closed.
Completion showHomeCityDialog(QWidget* context);
