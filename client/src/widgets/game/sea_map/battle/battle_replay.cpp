/*
 * Turns queued fight logs into battles replayed on the sea map. activationStep makes the first
 * queued battle activatable when none may run, then starts every runnable one. startBattle uses
 * initializeBattle to place both boats and their walls and to clear nearby route decorations, then
 * marks the battle active and sets its firing flag. roundStep later sets the flag again for the
 * next round, finalizes the battle when increaseFireRound returns false, or, once both sides are
 * finished, removes the fight's components and opens the aftermath report. Closing that report
 * re-renders the world.
 */
#include "widgets/game/sea_map/battle/battle_replay.h"

#include <QObject>

#include "helper/dialog_hooks.h"
#include "helper/guard.h"
#include "mapforge/base/game_controller.h"
#include "mapforge/enemy/enemy.h"
#include "mapforge/objects/rotation_body.h"
#include "mapforge/player/player.h"
#include "mapforge/tiled/tiled_world_map.h"
#include "models/codes.h"
#include "models/game/world_loop.h"
#include "models/providers/fight_log_provider.h"
#include "models/providers/global_state.h"
#include "models/providers/world_loop_provider.h"
#include "widgets/game/sea_map/battle/battle_boat.h"
#include "widgets/game/sea_map/battle/battle_setup.h"
#include "widgets/game/sea_map/battle/collision_box.h"
#include "widgets/game/sea_map/sea_map_actions.h"
#include "widgets/game/sea_map/world_render_plan.h"

namespace {

// Route decorations within this many steps of the battle anchor, on the same route prefix, are
// removed; e.g. a battle at step 10 clears steps 5 to 15.
inline constexpr int clearedSteps = 5;

FightLogDataNotifier& queue() { return globalStateContainer().read(fightLogDataProvider); }

// The player's vehicle of a battle in the world on record; none when it is not there.
const Vechicle* playerVehicle(const WorldLoop& world, const FightLogEntry& entry) {
  // The player's vehicle code is the loser's when the entry says the player lost, otherwise the
  // winner's.
  const OptText code =
      fightOutcomeFromString(entry.youAre) == FightOutcome::Looser ? entry.looserVehicleCode : entry.winnerVehicleCode;
  if (!world.vechicles || !code) return nullptr;
  for (const Vechicle& vehicle : *world.vechicles) {
    // A vehicle without a base never matches; the first matching vehicle is returned.
    if (vehicle.base && vehicle.base->code == code) return &vehicle;
  }
  return nullptr;
}

// A boat's picture, size and place at a route anchor; none without the anchor or the picture.
struct Placement {
  QString sprite;
  QRectF rect;
};
std::optional<Placement> placeAt(const mapforge::TiledWorldMap& map, const QString& anchorName, bool pirate,
                                 const BoatLocation& location) {
  const std::vector<mapforge::AnchorPoint> anchors = map.getObjectAnchors(anchorName);
  if (anchors.empty()) return std::nullopt;
  const QString sprite = BattleReplay::getBattleBoatImage(anchors.front(), pirate, location);
  const QSize size = SeaMapActions::boatImageSize(sprite);
  if (size.isEmpty()) return std::nullopt;
  const QPointF centre = anchors.front().position.toOffset();
  // The rectangle is centred on the first anchor: an anchor at (500, 300) with a 100 × 60 picture
  // gives a top-left of (450, 270); odd sizes halve with integer division.
  return Placement{sprite, QRectF(centre - QPointF(size.width() / 2, size.height() / 2), QSizeF(size))};
}

std::shared_ptr<spritecore::Component> makeBoat(BattleSide side, const Placement& place, const QString& role,
                                                double aim, const QString& componentId, const QString& fightKey) {
  BattleBoatSpec spec;
  spec.fightKey = fightKey;
  spec.height = place.rect.height();
  spec.width = place.rect.width();
  spec.code = role;
  spec.aimDegrees = aim;
  spec.initPosition = spritecore::Position(place.rect.left(), place.rect.top());
  spec.componentId = componentId;
  spec.sprite = place.sprite;
  if (side == BattleSide::Fisherman) return std::make_shared<FishBoat>(spec);
  return std::make_shared<PirateBoat>(spec);
}

}  // namespace

BattleReplay::BattleReplay(std::shared_ptr<mapforge::GameController> controller,
                           std::shared_ptr<mapforge::TiledWorldMap> map, QObject* owner,
                           std::function<void()> renderWorld)
    : m_controller(std::move(controller)),
      m_map(std::move(map)),
      m_owner(owner),
      m_renderWorld(std::move(renderWorld)) {}

QString BattleReplay::getBattleBoatImage(const mapforge::AnchorPoint& anchor, bool pirate,
                                         const BoatLocation& location) {
  return WorldRenderPlan::boatSpritePath(anchor.type, location, pirate);
}

bool BattleReplay::initializeBattle(const BattleData& battle) {
  const Shared<WorldLoop> world = globalStateContainer().value(worldLoopProvider);
  if (!world || !battle.fightLogEntry) return false;
  const Vechicle* vehicle = playerVehicle(*world, *battle.fightLogEntry);
  // No battle is placed for a vehicle without a route or one lying at anchor.
  if (!vehicle || !vehicle->route || vehicle->isAnchored.value_or(false)) return false;
  const Route& route = *vehicle->route;
  const double distanceDone = static_cast<double>(route.distanceDone.value_or(0));
  const std::optional<BoatLocation> location = BoatRouteHelper::boatLocation(
      route.startPoint.value_or(QString()), route.destinationPoint.value_or(QString()), static_cast<int>(distanceDone));
  if (!location) return false;
  const QString fightKey = battle.fightKey();
  // Recorded in the queue before the remaining checks, so it stays set even if placement fails
  // below.
  queue().setAnchorPoint(location->anchorName, fightKey);

  const std::optional<Profession> profession =
      professionFromString(world->proffesion ? world->proffesion->code : std::nullopt);
  // pirate picks the sprites: the own boat uses it and the opponent the opposite. The sides below
  // depend instead on a Fisherman profession, so any other profession plays the pirate side.
  const bool pirate = profession == Profession::Pirate;
  const std::optional<QString> opponentName = BattleSetup::opponentAnchorName(*location, distanceDone);
  const std::optional<BattleSetup::RouteStep> at = BattleSetup::routeStep(location->anchorName);
  if (!opponentName || !at) return false;
  const std::optional<Placement> own = placeAt(*m_map, location->anchorName, pirate, *location);
  const std::optional<Placement> other = placeAt(*m_map, *opponentName, !pirate, *location);
  if (!own || !other) return false;

  const double ownAim = BattleSetup::aimDegrees(own->rect.topLeft(), other->rect.topLeft());
  const double otherAim = BattleSetup::aimDegrees(other->rect.topLeft(), own->rect.topLeft());
  const bool fisherman = profession == Profession::Fisherman;
  const BattleSide ownSide = fisherman ? BattleSide::Fisherman : BattleSide::Pirate;
  const BattleSide otherSide = fisherman ? BattleSide::Pirate : BattleSide::Fisherman;
  // Both boat ids end in "_" plus the fight key, which is what removeComponents later checks with
  // belongsToFight.
  const QString suffix = QLatin1Char('_') + fightKey;
  m_controller->addGameComponent(
      makeBoat(ownSide, *own, QStringLiteral("player"), ownAim, location->anchorName + suffix, fightKey));
  m_controller->addGameComponent(
      makeBoat(otherSide, *other, QStringLiteral("enemy"), otherAim, *opponentName + suffix, fightKey));

  for (const auto& decoration : m_controller->allDecorations()) {
    if (!decoration->decorationId) continue;
    const std::optional<BattleSetup::RouteStep> step = BattleSetup::routeStep(*decoration->decorationId);
    if (!step || step->prefix != at->prefix || std::abs(step->step - at->step) > clearedSteps) continue;
    // Renaming the id to forDelete before remove keeps lookups by the old id, such as
    // decorationRendered, from finding the decoration.
    decoration->decorationId = WorldRenderPlan::forDelete;
    decoration->remove();
  }
  drawCollisions(own->rect, BattleSetup::isTallRoute(at->prefix), other->rect, fightKey);
  return true;
}

void BattleReplay::drawCollisions(const QRectF& player, bool tall, const QRectF& opponent, const QString& fightKey) {
  const QString id = QStringLiteral("wall_") + fightKey;
  for (const QRectF& wall : BattleSetup::battleWalls(player, opponent, tall)) {
    m_controller->addGameComponent(
        makeCollisionBox(wall.height(), wall.width(), spritecore::Position(wall.left(), wall.top()), id));
  }
}

void BattleReplay::startBattle(const BattleData& battle) {
  const QString fightKey = battle.fightKey();
  if (initializeBattle(battle)) {
    // Success clears the failure count, so a later failure starts again from zero.
    m_failedStarts.remove(fightKey);
    queue().setBattleState(fightKey);
    queue().startFire(fightKey);
    return;
  }
  // Each failed start counts up; once startAttempts failures are reached the count is dropped, the
  // battle is held for its dialog and its report opens.
  if (++m_failedStarts[fightKey] < startAttempts) return;
  m_failedStarts.remove(fightKey);
  queue().setWaitForDialog(fightKey, true);
  openReport(battle);
}

void BattleReplay::startRunnable() {
  // A local list taken before the loop, so queue changes made by startBattle leave the iteration
  // unchanged.
  const QList<BattleData> battles = globalStateContainer().value(fightLogDataProvider);
  for (const BattleData& battle : battles) {
    // a battle whose report is open (a sea map left meanwhile) is not placed again
    if (!battle.isBattleActive && battle.canActivateBattle && !battle.waitForDialog) startBattle(battle);
  }
}

void BattleReplay::activationStep() {
  const QList<BattleData> battles = globalStateContainer().value(fightLogDataProvider);
  if (battles.isEmpty()) return;
  const bool anyMayRun = std::any_of(battles.begin(), battles.end(), [](const BattleData& battle) {
    return battle.canActivateBattle || battle.isBattleActive;
  });
  // Only when no battle may run or is running is the first queued one promoted, so this step
  // promotes at most one battle.
  if (!anyMayRun) {
    queue().setCanActivateBattle(battles.first().fightKey());
    queue().setWaitForDialog(battles.first().fightKey(), false);
  }
  startRunnable();
}

void BattleReplay::roundStep() {
  const QList<BattleData> battles = globalStateContainer().value(fightLogDataProvider);
  for (const BattleData& battle : battles) {
    // Battles not yet active, or held for their report dialog, are skipped.
    if (!battle.isBattleActive || battle.waitForDialog) continue;
    const QString fightKey = battle.fightKey();
    if (battle.endBattleF && battle.endBattleP) {
      endReplay(battle);
    } else if (queue().increaseFireRound(fightKey)) {
      queue().startFire(fightKey);
    } else {
      queue().setFinalizeBattle(fightKey);
    }
  }
}

void BattleReplay::endReplay(const BattleData& battle) {
  // The battle is held for its dialog before its components leave, so roundStep skips it from now
  // on.
  queue().setWaitForDialog(battle.fightKey(), true);
  removeComponents(battle.fightKey());
  openReport(battle);
}

void BattleReplay::removeComponents(const QString& fightKey) {
  const auto belongs = [&fightKey](const mapforge::GameComponent* component) {
    // Only rotating sprites carry a component id to match; other enemies and players are kept.
    const auto* fighter = dynamic_cast<const mapforge::RotatingSprite*>(component);
    return fighter && BattleSetup::belongsToFight(fighter->componentId(), fightKey);
  };
  for (const auto& enemy : m_controller->livingEnemies()) {
    if (belongs(enemy.get())) enemy->remove();
  }
  for (const auto& player : m_controller->players()) {
    if (belongs(player.get())) player->remove();
  }
  for (const auto& decoration : m_controller->allDecorations()) {
    if (!decoration->decorationId || !BattleSetup::belongsToFight(*decoration->decorationId, fightKey)) continue;
    decoration->decorationId = WorldRenderPlan::forDelete;
    decoration->remove();
  }
}

void BattleReplay::openReport(const BattleData& battle) {
  Completion closed = dialogHooks().showBattleAftermathDialog(battle);
  QObject* owner = m_owner.data();
  // With the owner gone the report still shows, but closing it re-renders nothing.
  if (!owner) return;
  // The callback copies the render function instead of capturing this, so it touches no
  // BattleReplay member after the dialog closes.
  closed.then(owner, [render = m_renderWorld](const QVariant&) {
    guarded("battle report closed", [&] {
      if (render) render();
    });
  });
}
