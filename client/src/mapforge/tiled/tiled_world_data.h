#pragma once

#include <memory>
#include <vector>

#include "mapforge/base/game_component.h"
#include "mapforge/map/map_world.h"

namespace mapforge {

// What a map load yields: the map component and the "above" decorations.
struct TiledWorldData {
  std::shared_ptr<MapWorld> map;
  std::vector<std::shared_ptr<GameComponent>> components;
};

}  // namespace mapforge
