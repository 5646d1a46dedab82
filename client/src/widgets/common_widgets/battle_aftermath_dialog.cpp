#include "widgets/common_widgets/battle_aftermath_dialog.h"

#include <QCoreApplication>

#include "api/backend.h"
#include "helper/guard.h"
#include "models/providers/fight_log_provider.h"
#include "widgets/interim/interim_page.h"

namespace {

QString orNone(const OptText& text) { return text.value_or(QStringLiteral("-")); }

}  // namespace

QFuture<void> showBattleAftermathDialog(QWidget* context, const BattleData& battle) {
  const QString fightKey = battle.fightKey();
  QStringList lines{QStringLiteral("Fight: ") + fightKey};
  if (const auto& entry = battle.fightLogEntry) {
    lines << QStringLiteral("Winner: ") + orNone(entry->winnerVehicleName)
          << QStringLiteral("Loser: ") + orNone(entry->looserVehicleName)
          << QStringLiteral("You are: ") + orNone(entry->youAre)
          << QStringLiteral("Rounds: ") + QString::number(entry->log.rounds.size());
  }
  QFuture<void> closed = showInterimDialog(context, QStringLiteral("battleAftermathDialog"),
                                           QStringLiteral("Battle report"), lines, QSize(700, 500));
  return closed.then(QCoreApplication::instance(), [fightKey] {
    guarded("battle close", [&] {
      globalStateContainer().read(fightLogDataProvider).removeBattle(fightKey);
      Backend::backendFacade().Game.gFinishCombat(fightKey);
    });
  });
}
