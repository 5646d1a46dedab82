#include "widgets/common_widgets/battle_aftermath_actions.h"

#include "api/backend.h"
#include "helper/guard.h"
#include "models/codes.h"
#include "models/providers/error_provider.h"
#include "models/providers/fight_log_provider.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/world_loop_provider.h"

namespace BattleAftermathActions {

std::vector<CombatSpoilAsset> loadSpoils(const FightLogEntry& entry, const QString& fightKey) {
  std::vector<CombatSpoilAsset> spoils;
  if (entry.log.spoils.empty()) return spoils;
  reported([&] {
    const SharedList<CombatSpoilAsset> answer =
        assetLookupFromJson(Backend::backendFacade().Game.gGetCombatSpoils(fightKey));
    if (answer) spoils = *answer;
  });
  return spoils;
}

bool playerWon(const FightLogEntry& entry) {
  if (!entry.winnerVehicleName) return false;
  const Shared<WorldLoop> world = globalStateContainer().read(worldLoopProvider).state();
  if (!world || !world->vechicles) return false;
  for (const Vechicle& vehicle : *world->vechicles) {
    if (vehicle.base && vehicle.base->label == entry.winnerVehicleName) return true;
  }
  return false;
}

QString playerUsername() {
  const Shared<ALoopContent> loop = globalStateContainer().read(gameDataProvider).state();
  return loop ? loop->playerUsername.value_or(QString()) : QString();
}

bool playerIsPirate() {
  const Shared<WorldLoop> world = globalStateContainer().read(worldLoopProvider).state();
  return world && world->proffesion && professionFromString(world->proffesion->code) == Profession::Pirate;
}

void finishBattle(const QString& fightKey) {
  guarded("battle close", [&] {
    globalStateContainer().read(fightLogDataProvider).removeBattle(fightKey);
    Backend::backendFacade().Game.gFinishCombat(fightKey);
  });
}

}  // namespace BattleAftermathActions
