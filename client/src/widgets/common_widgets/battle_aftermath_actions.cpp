#include "widgets/common_widgets/battle_aftermath_actions.h"

#include "api/backend.h"
#include "helper/guard.h"
#include "models/providers/fight_log_provider.h"

namespace BattleAftermathActions {

void finishBattle(const QString& fightKey) {
  guarded("battle close", [&] {
    globalStateContainer().read(fightLogDataProvider).removeBattle(fightKey);
    Backend::backendFacade().Game.gFinishCombat(fightKey);
  });
}

}  // namespace BattleAftermathActions
