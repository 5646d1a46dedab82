#include "widgets/common_widgets/battle_aftermath_actions.h"

#include "api/backend.h"
#include "models/providers/global_state.h"
#include "helper/guard.h"
#include "models/game/battle_log.h"
#include "models/game/world_loop.h"
#include "models/providers/error_provider.h"
#include "models/providers/fight_log_provider.h"
#include "models/providers/world_loop_provider.h"

namespace BattleAftermathActions {

QString header(const QString& text, const QString& youAre) {
  QString out = text;
  return out.replace(QStringLiteral("%s"), youAre.toLower() + QLatin1Char('!'));
}

bool playerWon(const FightLogEntry& entry) {
  const Shared<WorldLoop> world = globalStateContainer().value(worldLoopProvider);
  if (!world || !world->vechicles || !entry.winnerVehicleName) return false;
  for (const auto& vehicle : *world->vechicles) {
    if (vehicle.base && vehicle.base->label == entry.winnerVehicleName) return true;
  }
  return false;
}

SharedList<CombatSpoilAsset> spoils(const QString& fightKey, const FightLogEntry& entry) {
  SharedList<CombatSpoilAsset> won;
  if (entry.log.spoils.empty()) return won;
  reported([&] { won = assetLookupFromJson(Backend::backendFacade().Game.gGetCombatSpoils(fightKey)); });
  return won;
}

void finishBattle(const QString& fightKey) {
  // The answer is not read; a failing call ends the step quietly.
  guarded("battle close", [&] {
    globalStateContainer().read(fightLogDataProvider).removeBattle(fightKey);
    Backend::backendFacade().Game.gFinishCombat(fightKey);
  });
}

}  // namespace BattleAftermathActions
