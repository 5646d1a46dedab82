#pragma once

// Where a boat under way is drawn: the seven fixed sea routes, each a row of
// numbered anchors on the sea map ("ax_1" ... "ax_11"), and the anchor that a
// route's progress in percent falls on.

#include <QString>

#include <array>
#include <optional>

enum class TravelDirection { LEFT, RIGHT };

QString toString(TravelDirection direction);
std::optional<TravelDirection> travelDirectionFromString(const QString& text);

struct BoatRoute {
  QString startPoint;
  QString destinationPoint;
  int steps;
  QString prefix;
  TravelDirection direction;  // the side a boat faces from start to destination
};

struct BoatLocation {
  QString anchorName;
  TravelDirection direction;
  bool reversed;  // true when the boat runs from the route's destination to its start
};

class BoatRouteHelper {
 public:
  // The anchor, facing and running sense of a boat `percent` of the way from
  // `startPoint` to `destinationPoint`; none when no route joins them.
  // Percents outside 0..100 count as 0 or 100.
  static std::optional<BoatLocation> boatLocation(const QString& startPoint, const QString& destinationPoint,
                                                  int percent);

  static const std::array<BoatRoute, 7>& boatRoutes();
};
