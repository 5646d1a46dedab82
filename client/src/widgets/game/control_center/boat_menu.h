#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "models/record_types.h"
#include "widgets/game/control_center/boat_item_actions.h"

// Shows the boat's name with its health bar in the centre disc of the boats'
// menu (what a long press on a card does, and the start of every opening).
void showBoatInCentre(const QString& label, OptInt health, OptInt maxHealth);

// Opens the radial menu of a boat card over `card` (the boats' variant,
// named "boatMenu"): its items, with the boat's name and health in the
// centre and the hovered item's caption in their place. A tap on an item
// closes the menu and then calls `onTap` with it. Never waits.
void openBoatMenu(QWidget* card, const std::vector<BoatItemActions::BoatMenuEntry>& items, const QString& label,
                  OptInt health, OptInt maxHealth, std::function<void(const BoatItemActions::BoatMenuEntry&)> onTap);
