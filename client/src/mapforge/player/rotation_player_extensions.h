#pragma once

#include "mapforge/objects/flying_attack_angle_object.h"

namespace mapforge {

class Player;
class RotationPlayer;

// Fires unless the player's facing angle is 0 (an unset angle fires).
void simpleAttackRange(RotationPlayer& player, AttackRangeConfig config);
// The player's firing step: nothing once dead. The shot tests visible obstacles only.
void simpleAttackRangeByAngle(Player& player, double height, AttackRangeConfig config);

}  // namespace mapforge
