#include "widgets/common_widgets/battle_aftermath_dialog.h"

#include <QCoreApplication>

#include "models/providers/fight_log_provider.h"
#include "widgets/common_widgets/battle_aftermath_actions.h"
#include "widgets/interim/interim_page.h"

namespace {

QString orNone(const OptText& text) { return text.value_or(QStringLiteral("-")); }

}  // namespace

Completion showBattleAftermathDialog(QWidget* context, const BattleData& battle) {
  const QString fightKey = battle.fightKey();
  QStringList lines{QStringLiteral("Fight: ") + fightKey};
  if (const auto& entry = battle.fightLogEntry) {
    lines << QStringLiteral("Winner: ") + orNone(entry->winnerVehicleName)
          << QStringLiteral("Loser: ") + orNone(entry->looserVehicleName)
          << QStringLiteral("You are: ") + orNone(entry->youAre)
          << QStringLiteral("Rounds: ") + QString::number(entry->log.rounds.size());
  }
  // The report counts as closed once the fight is finished too.
  const Completion finished;
  showInterimDialog(context, QStringLiteral("battleAftermathDialog"), QStringLiteral("Battle report"), lines,
                    QSize(700, 500))
      .then(QCoreApplication::instance(), [fightKey, finished](const QVariant&) {
        BattleAftermathActions::finishBattle(fightKey);
        finished.complete();
      });
  return finished;
}
