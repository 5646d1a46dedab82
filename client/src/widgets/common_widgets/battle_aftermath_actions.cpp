/*
 * Gathers what the battle report shows, from the global state and the game backend, and closes a
 * battle. Spoils are fetched only when the log lists some, the win is judged by matching boat
 * names, and finishing takes the battle off the queue before telling the backend.
 */
#include "widgets/common_widgets/battle_aftermath_actions.h"

#include "api/backend.h"
#include "helper/guard.h"
#include "models/codes.h"
#include "models/game/battle_log.h"
#include "models/game/world_loop.h"
#include "models/providers/error_provider.h"
#include "models/providers/fight_log_provider.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/global_state.h"
#include "models/providers/world_loop_provider.h"

namespace BattleAftermathActions {

QString header(const QString& text, const QString& youAre) {
  QString out = text;
  // Works on a copy: text "You are %s" with youAre "Pirate" gives "You are pirate!".
  return out.replace(QStringLiteral("%s"), youAre.toLower() + QLatin1Char('!'));
}

SharedList<CombatSpoilAsset> spoils(const QString& fightKey, const FightLogEntry& entry) {
  SharedList<CombatSpoilAsset> won;
  // No backend call when the log lists no spoils; the result stays default-constructed.
  if (entry.log.spoils.empty()) return won;
  // `won` is assigned only when the lookup returns, so a failing call leaves it as it was.
  reported([&] { won = assetLookupFromJson(Backend::backendFacade().Game.gGetCombatSpoils(fightKey)); });
  return won;
}

bool playerWon(const FightLogEntry& entry) {
  const Shared<WorldLoop> world = globalStateContainer().value(worldLoopProvider);
  // A missing world, vehicle list or winner name counts as a loss.
  if (!world || !world->vechicles || !entry.winnerVehicleName) return false;
  for (const Vechicle& vehicle : *world->vechicles) {
    // Vehicles without a base are skipped; a win needs the base label to equal the winner's name.
    if (vehicle.base && vehicle.base->label == entry.winnerVehicleName) return true;
  }
  return false;
}

QString playerUsername() {
  const Shared<ALoopContent> loop = globalStateContainer().value(gameDataProvider);
  return loop ? loop->playerUsername.value_or(QString()) : QString();
}

bool playerIsPirate() {
  const Shared<WorldLoop> world = globalStateContainer().value(worldLoopProvider);
  // False when no world or no profession is on record.
  return world && world->proffesion && professionFromString(world->proffesion->code) == Profession::Pirate;
}

void finishBattle(const QString& fightKey) {
  guarded("battle close", [&] {
    // The battle leaves the queue before the backend call, so a failing gFinishCombat still leaves
    // it removed.
    globalStateContainer().read(fightLogDataProvider).removeBattle(fightKey);
    Backend::backendFacade().Game.gFinishCombat(fightKey);
  });
}

}  // namespace BattleAftermathActions
