/*
 * Walks a widget's parent chain up to the nearest modal route; null when no ancestor is one.
 */
#include "widgets/game/control_center/control_center_route.h"

#include "widgets/kit/modal_route.h"

namespace ControlCenterRoute {

ModalRoute* of(QWidget* widget) {
  for (QWidget* step = widget; step; step = step->parentWidget()) {
    if (auto* route = qobject_cast<ModalRoute*>(step)) return route;
  }
  return nullptr;
}

}  // namespace ControlCenterRoute
