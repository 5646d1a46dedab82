#include "widgets/moduls/achievement/achievement_info_bar.h"

#include <QGridLayout>

#include "helper/app_fonts.h"
#include "helper/theme.h"
#include "models/providers/achievement_data_provider.h"
#include "models/providers/info_bar_holders.h"
#include "models/providers/meld_data_provider.h"
#include "widgets/kit/fitted_text.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/achievement/achievement_actions.h"

namespace {

// One cell of the missing-ingredients table: one line that shrinks a little
// and is then cut with an ellipsis, so a narrow side column keeps every column.
FittedText* cell(const QString& text, bool bold, Qt::Alignment alignment, QWidget* parent) {
  auto* label = new FittedText(text, AppFonts::font(AppFonts::baloo, 11, bold ? QFont::Bold : QFont::Normal), 11, 9, 1,
                               QString(), parent);
  label->setAlignment(alignment | Qt::AlignVCenter);
  label->setColour(Theme::color(Theme::accent));
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  label->setMinimumHeight(14);  // one line of the largest size
  return label;
}

QWidget* makeCard(const AchInfoItem& entry, const AchievementActions::InfoCard& data) {
  const bool table = data.missing && !data.missing->empty();
  const QString name =
      (entry.type ? QStringLiteral("meldInfoCard_") : QStringLiteral("achievementInfoCard_")) + entry.code;
  auto* card = new InfoBarCard(table ? 320 : 200, name,
                               [entry] { cells().read(infoAchItemsProvider).removeItemCode(entry.code, entry.type); });
  card->setPicture(data.image, 80);
  card->column()->addWidget(
      (new FittedText(data.label, AppFonts::font(AppFonts::baloo, 18, QFont::Bold), 18, 12, 3, name + "Label", card))
          ->justified(),
      2);
  card->column()->addWidget(
      (new FittedText(data.description, AppFonts::font(AppFonts::baloo, 13), 13, 13, 6, name + "Description", card))
          ->justified(),
      3);
  if (!table) return card;
  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setColumnStretch(0, 2);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  grid->addWidget(cell(QStringLiteral("Fish"), true, Qt::AlignLeft, card), 0, 0);
  grid->addWidget(cell(QStringLiteral("Available"), true, Qt::AlignHCenter, card), 0, 1);
  grid->addWidget(cell(QStringLiteral("Required"), true, Qt::AlignHCenter, card), 0, 2);
  int row = 1;
  for (const MeldItemMissingItem& item : *data.missing) {
    grid->addWidget(cell(item.label.value_or(QString()), false, Qt::AlignLeft, card), row, 0);
    grid->addWidget(cell(QString::number(item.availableQuantity.value_or(0)), false, Qt::AlignHCenter, card), row, 1);
    grid->addWidget(cell(QString::number(item.requiredQuantity.value_or(0)), false, Qt::AlignHCenter, card), row, 2);
    ++row;
  }
  card->column()->addLayout(grid, 4);
  return card;
}

}  // namespace

AchievementInfoBar::AchievementInfoBar(QWidget* parent)
    : InfoBarPanel(appString(QStringLiteral("achievement_info_bar")), QStringLiteral("achievementInfoBar"), parent) {
  // A new reload of the data makes the cards in view again; a pin or an
  // unpin keeps the cards already made.
  const auto reloaded = [this] { refresh(true); };
  watch(this, cells().read(infoAchItemsProvider), [this] { refresh(false); });
  watch(this, cells().read(achievementDataProvider), reloaded);
  watch(this, cells().read(meldDataProvider), reloaded);
  watch(this, cells().read(chatHiddenProvider), [this] { scrollToNewest(); });
  refresh(true);
  scrollToNewest();
}

void AchievementInfoBar::refresh(bool dataChanged) {
  QList<LazyCard> cards;
  const auto& achievements = *cells().value(achievementDataProvider);
  const auto& melds = *cells().value(meldDataProvider);
  for (const AchInfoItem& entry : *cells().value(infoAchItemsProvider)) {
    if (auto data = AchievementActions::infoCard(entry.code, entry.type, achievements, melds)) {
      const bool table = data->missing && !data->missing->empty();
      const QString key = (entry.type ? QStringLiteral("meld:") : QStringLiteral("achievement:")) + entry.code;
      cards.append(LazyCard{key, table ? 320 : 200, [entry, card = *data] { return makeCard(entry, card); }});
    }
  }
  setLazyCards(cards, dataChanged);
}
