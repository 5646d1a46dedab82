#pragma once

#include "mapforge/objects/flying_attack_angle_object.h"

namespace mapforge {

class RotationEnemy;

// Fires a shot when the enemy is alive and its "attackRange" gate (10 ms,
// grown by its last frame time) opens. The shot tests every obstacle, seen or not.
void simpleAttackRange(RotationEnemy& enemy, AttackRangeConfig config);

}  // namespace mapforge
