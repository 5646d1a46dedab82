/*
 * Picks the lake figure from the player's inventory in the backend facade.
 */
#include "widgets/game/lake_map/lake_map_actions.h"

#include "api/backend.h"

namespace LakeMapActions {

LakeFigure ownedFigure() {
  auto& inventory = Backend::backendFacade().Inventory;
  // Checked before "boat", so a player owning both gets the motor boat.
  if (inventory.iHasInventoryItem(QStringLiteral("motor-boat"))) return LakeFigure::MotorBoat;
  if (inventory.iHasInventoryItem(QStringLiteral("boat"))) return LakeFigure::Boat;
  return LakeFigure::Fisherman;
}

}  // namespace LakeMapActions
