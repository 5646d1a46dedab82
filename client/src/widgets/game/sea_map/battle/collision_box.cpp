/*
 * Builds an invisible battle wall: a 1 x 1 pixel sprite fetched through the world map's image
 * loader, carrying a collision of the given size and the caller's id.
 */
#include "widgets/game/sea_map/battle/collision_box.h"

#include "widgets/game/lake_map/map_resize.h"

std::shared_ptr<mapforge::GameDecoration> makeCollisionBox(double height, double width,
                                                           const spritecore::Position& position, const QString& id) {
  auto pixel =
      std::make_shared<spritecore::Sprite>(QStringLiteral("game/magic_pixel.png"), WorldMapFrame::imageFetch());
  return mapforge::GameDecoration::withSprite(std::move(pixel), position, 1, 1, mapforge::Collision(height, width), id);
}
