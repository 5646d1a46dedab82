/*
 * Shows the player's four ore amounts in a column of `StatPill`s. The `ores` table pairs each
 * ore's label and icon with the `OreAmounts` member that holds its amount. `refresh` runs at
 * construction and on every change of `gameDataProvider`, reading `resources` from the latest
 * answer.
 */
#include "widgets/navigation/resources_stats.h"

#include <QVBoxLayout>

#include "models/providers/global_state.h"
#include "models/providers/game_data_provider.h"
#include "widgets/navigation/stat_pill.h"

namespace {
struct Ore {
  const char* name;
  const char* icon;
  // A pointer to member, so one loop can read each ore from a `Resources` value.
  OptInt OreAmounts::*amount;
};
constexpr Ore ores[4] = {{"Al", "assets/icons/Al.png", &OreAmounts::al},
                         {"Fe", "assets/icons/Fe.png", &OreAmounts::fe},
                         {"Cu", "assets/icons/Cu.png", &OreAmounts::cu},
                         {"Ti", "assets/icons/Ti.png", &OreAmounts::ti}};
}  // namespace

ResourcesStats::ResourcesStats(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("resourcesStats"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  for (int i = 0; i < 4; ++i) {
    m_pills[i] = new StatPill(QString::fromLatin1(ores[i].icon), 80,
                              QStringLiteral("resource%1").arg(QLatin1String(ores[i].name)), this);
    column->addWidget(m_pills[i]);
  }
  watch(this, globalStateContainer().read(gameDataProvider), [this] { refresh(); });
  refresh();
}

void ResourcesStats::refresh() {
  const auto& answer = globalStateContainer().value(gameDataProvider);
  // A missing answer, or an answer without resources, empties every pill.
  const Resources* resources = answer ? answer->resources.get() : nullptr;
  for (int i = 0; i < 4; ++i) {
    // An absent amount gives an empty text, so the pill shows no number.
    const OptInt amount = resources ? resources->*ores[i].amount : OptInt();
    m_pills[i]->setText(amount ? QString::number(*amount) : QString());
  }
}
