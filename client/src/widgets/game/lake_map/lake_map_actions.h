#pragma once

// What the lake map asks the library: which figure stands on the lake.
namespace LakeMapActions {

// The player on foot, in a rowing boat or in a motor boat.
enum class LakeFigure { Fisherman, Boat, MotorBoat };

// The motor boat when the player owns one ("motor-boat"), else the rowing
// boat when the player owns one ("boat"), else the fisherman. An answer other
// than "TRUE" counts as not owned.
LakeFigure ownedFigure();

}  // namespace LakeMapActions
