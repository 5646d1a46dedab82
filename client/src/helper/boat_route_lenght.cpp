/*
 * Converts travel directions to and from text and turns a journey's progress into the name of a
 * boat position image. Routes are stored one way only; a journey the other way is found by
 * swapping its ends, and its step count runs backwards. The direction is flipped and the location
 * is marked as reversed.
 */
#include "helper/boat_route_lenght.h"

#include <algorithm>
#include <cmath>

QString toString(TravelDirection direction) {
  return direction == TravelDirection::LEFT ? QStringLiteral("LEFT") : QStringLiteral("RIGHT");
}

std::optional<TravelDirection> travelDirectionFromString(const QString& text) {
  if (text == QLatin1String("LEFT")) return TravelDirection::LEFT;
  if (text == QLatin1String("RIGHT")) return TravelDirection::RIGHT;
  // Matching is exact and case-sensitive, so "left" gives nothing.
  return std::nullopt;
}

const std::array<BoatRoute, 7>& BoatRouteHelper::boatRoutes() {
  using D = TravelDirection;
  // Each route: start, destination, number of steps, image prefix, and the direction the boat
  // faces going forward.
  static const std::array<BoatRoute, 7> routes{{
      {"AL", "X", 11, "ax_", D::RIGHT},
      {"AL", "CU", 35, "ac_", D::RIGHT},
      {"CU", "FE", 9, "cf_", D::LEFT},
      {"FE", "X", 9, "fx_", D::LEFT},
      {"FE", "Y", 22, "fy_", D::RIGHT},
      {"TI", "Y", 13, "ty_", D::LEFT},
      {"TI", "X", 47, "tx_", D::LEFT},
  }};
  return routes;
}

std::optional<BoatLocation> BoatRouteHelper::boatLocation(const QString& startPoint, const QString& destinationPoint,
                                                          int percent) {
  // Percent is clamped first, so -5 counts as 0 and 150 as 100.
  const double done = std::clamp(percent, 0, 100) / 100.0;
  for (const BoatRoute& route : boatRoutes()) {
    if (route.startPoint != startPoint || route.destinationPoint != destinationPoint) continue;
    const double n = route.steps;
    // Forward on AL to CU (35 steps) at 50%: ceil(17.5) is 18, giving "ac_18"; at 0% the step is
    // raised to 1.
    const int step = static_cast<int>(std::clamp(std::ceil(n * done), 1.0, n));
    return BoatLocation{route.prefix + QString::number(step), route.direction, false};
  }
  for (const BoatRoute& route : boatRoutes()) {
    if (route.startPoint != destinationPoint || route.destinationPoint != startPoint) continue;
    const double n = route.steps;
    // Backward on CU to AL at 50%: 35 - 17.5 is 17.5, rounded up to 18; at 100% it is 0 and is
    // raised to 1, at 0% it is 35.
    double step = n - n * done;
    if (step <= 1) step = 1;
    if (step > n) step = n;
    const auto opposite = route.direction == TravelDirection::LEFT ? TravelDirection::RIGHT : TravelDirection::LEFT;
    return BoatLocation{route.prefix + QString::number(static_cast<int>(std::ceil(step))), opposite, true};
  }
  // Neither direction of the pair matches a stored route.
  return std::nullopt;
}
