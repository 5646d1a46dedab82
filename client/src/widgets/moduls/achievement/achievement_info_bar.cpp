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

// One cell of the missing-ingredients table, named after the card, its row
// and its column: one line that shrinks a little and is then cut with an
// ellipsis, so a narrow side column keeps every column. The quantities and
// their headings (columns 1 and 2) are never cut: the ingredient's name
// gives up its room first.
FittedText* cell(const QString& text, bool bold, int row, int column, const QString& card, QWidget* parent) {
  auto* label = new FittedText(text, AppFonts::font(AppFonts::baloo, 11, bold ? QFont::Bold : QFont::Normal), 11, 9, 1,
                               card + QStringLiteral("Cell_%1_%2").arg(row).arg(column), parent);
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  if (column > 0) label->whole();
  label->setAlignment((column > 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
  label->setColour(Theme::color(Theme::accent));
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
          ->justified()
          ->prose(),
      3);
  if (!table) return card;
  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 0, 0, 0);
  // The quantities take the room their headings ask for, the names the rest.
  grid->setColumnStretch(0, 1);
  grid->setHorizontalSpacing(8);
  const QStringList headings{QStringLiteral("Fish"), QStringLiteral("Available"), QStringLiteral("Required")};
  for (int column = 0; column < headings.size(); ++column) {
    grid->addWidget(cell(headings[column], true, 0, column, name, card), 0, column);
  }
  int row = 1;
  for (const MeldItemMissingItem& item : *data.missing) {
    const QStringList texts{item.label.value_or(QString()), QString::number(item.availableQuantity.value_or(0)),
                            QString::number(item.requiredQuantity.value_or(0))};
    for (int column = 0; column < texts.size(); ++column) {
      grid->addWidget(cell(texts[column], false, row, column, name, card), row, column);
    }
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
