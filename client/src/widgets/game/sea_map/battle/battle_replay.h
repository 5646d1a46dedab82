#pragma once

// The battles of the queue played out on the sea map. The sea map drives it:
// its set-up starts the battles that may run, its 1 s timer calls
// `activationStep` after the world check and its 3 s timer `roundStep`. A
// battle runs on the player's boat's route step: a fishing boat and a pirate
// boat three steps apart inside four walls, one logged round every 3 s, the
// sunk sides explode, and then the battle's report opens; closing it redraws
// the world.

#include <QHash>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

#include "helper/boat_route_lenght.h"

class QObject;
struct BattleData;

namespace mapforge {
struct AnchorPoint;
class GameController;
class TiledWorldMap;
}  // namespace mapforge

class BattleReplay {
 public:
  // A battle that cannot be placed this many times in a row (its boat has
  // arrived, left the world or sails where the map has no anchor) is not
  // replayed: its report opens instead, so it does not hold the boat's later
  // battles back for ever.
  static constexpr int startAttempts = 3;

  // `renderWorld` redraws the map's boats; it runs after a report closes,
  // and only while `owner` (the sea map) lives.
  BattleReplay(std::shared_ptr<mapforge::GameController> controller, std::shared_ptr<mapforge::TiledWorldMap> map,
               QObject* owner, std::function<void()> renderWorld);

  // Places the battle's two boats and walls and clears the route's boats
  // within 5 steps; false (and nothing placed) when the player's boat is not
  // under way in the world on record or an anchor it needs is missing.
  bool initializeBattle(const BattleData& battle);
  // The four walls round the two pictures (a tall box on the north-south routes).
  void drawCollisions(const QRectF& player, bool tall, const QRectF& opponent, const QString& fightKey);
  // The boat sprite rule of the sea map for `anchor`.
  static QString getBattleBoatImage(const mapforge::AnchorPoint& anchor, bool pirate, const BoatLocation& location);

  // Starts every battle that may run and is not running.
  void startRunnable();
  // The 1 s step: lets the first battle run when none may, then starts those that may.
  void activationStep();
  // The 3 s step: the next round of each running battle, its last round's
  // end, or, once both boats have finished, its report.
  void roundStep();

 private:
  void startBattle(const BattleData& battle);
  void endReplay(const BattleData& battle);
  void removeComponents(const QString& fightKey);
  void openReport(const BattleData& battle);

  std::shared_ptr<mapforge::GameController> m_controller;
  std::shared_ptr<mapforge::TiledWorldMap> m_map;
  QPointer<QObject> m_owner;
  std::function<void()> m_renderWorld;
  QHash<QString, int> m_failedStarts;
};
