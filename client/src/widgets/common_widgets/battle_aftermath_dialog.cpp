#include "widgets/common_widgets/battle_aftermath_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "helper/app_fonts.h"
#include "helper/guard.h"
#include "helper/theme.h"
#include "models/backend/a_loop.h"
#include "models/codes.h"
#include "models/game/world_loop.h"
#include "models/providers/fight_log_provider.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/world_loop_provider.h"
#include "widgets/common_widgets/battle_aftermath_actions.h"
#include "widgets/kit/accent_label.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/shell_strings.h"

namespace {

inline const QString pirateBoat = QStringLiteral("assets/constructs/13-pirate-boat.png");
inline const QString fishingBoat = QStringLiteral("assets/constructs/13-fishing-boat.png");
inline constexpr int spoilCellWidth = 140;
inline constexpr int spoilCellHeight = 84;  // 5 wide to 3 high

inline constexpr int lineHeight = 20;
inline constexpr int pictureHeight = 80;

// One centred line of the report, of a fixed height so that the parts fit the card.
QLabel* text(const QString& content, int pixelSize, int weight, QWidget* parent, const QString& name = {}) {
  QLabel* label = accentLabel(content, pixelSize, weight, parent, name);
  label->setAlignment(Qt::AlignCenter);
  label->setFixedHeight(std::max(lineHeight, pixelSize + 4));
  return label;
}

QHBoxLayout* rowOfThree(QWidget* left, QWidget* middle, QWidget* right) {
  auto* row = new QHBoxLayout;
  row->addWidget(left, 1);
  row->addWidget(middle, 1);
  row->addWidget(right, 1);
  return row;
}

QLabel* boatPicture(const QString& path, bool mirrored, QWidget* parent, const QString& name) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(name);
  picture->setAlignment(Qt::AlignCenter);
  QImage image = ShellImages::image(path);
  if (mirrored) image = image.mirrored(true, false);
  picture->setPixmap(ShellImages::scaledDown(image, QSize(90, pictureHeight)));
  picture->setFixedHeight(pictureHeight);
  return picture;
}

QTableWidget* roundsTable(const std::vector<Round>& rounds, QWidget* parent) {
  auto* table = new QTableWidget(static_cast<int>(rounds.size()), 4, parent);
  table->setObjectName(QStringLiteral("battleRoundsTable"));
  table->setFixedSize(550, 200);
  table->setHorizontalHeaderLabels({QStringLiteral("Actor"), QStringLiteral("Damage done"),
                                    QStringLiteral("Damage to crew "), QStringLiteral(" Damage taken")});
  table->horizontalHeader()->setFont(AppFonts::font(AppFonts::baloo, 17, QFont::Bold));
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setShowGrid(false);
  table->setFont(AppFonts::font(AppFonts::baloo, 14));
  table->setStyleSheet(
      QStringLiteral("QTableWidget { background: white; color: %1; border: none; }").arg(Theme::css(Theme::accent)));
  for (int row = 0; row < static_cast<int>(rounds.size()); ++row) {
    const Round& round = rounds[static_cast<std::size_t>(row)];
    const QStringList cells{round.actor.value_or(QString()), QString::number(round.damageDone.value_or(0)),
                            QString::number(round.damageDoneToCrew.value_or(0)),
                            QString::number(round.damageTaken.value_or(0))};
    for (int column = 0; column < cells.size(); ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      if (row % 2 == 0) item->setBackground(QColor(200, 200, 200));
      table->setItem(row, column, item);
    }
  }
  return table;
}

// Both sides at the end, the player's on the left.
QGridLayout* endStats(const FightLog& log, bool pirate, QWidget* parent) {
  const AtEnd& mine = pirate ? log.pirateAtEnd : log.fishermanAtEnd;
  const AtEnd& theirs = pirate ? log.fishermanAtEnd : log.pirateAtEnd;
  const QString pirateHeading = QStringLiteral("Pirate end-stats");
  const QString fishermanHeading = QStringLiteral("Fisherman end-stats");
  auto* grid = new QGridLayout;
  grid->setSpacing(0);
  grid->addWidget(text(pirate ? pirateHeading : fishermanHeading, 16, QFont::Bold, parent), 0, 0);
  grid->addWidget(text(pirate ? fishermanHeading : pirateHeading, 16, QFont::Bold, parent), 0, 1);
  int column = 0;
  for (const AtEnd* side : {&mine, &theirs}) {
    const QString prefix = column == 0 ? QStringLiteral("battleMine") : QStringLiteral("battleTheirs");
    grid->addWidget(text(QString::number(side->vehicleHealth.value_or(0)) + QStringLiteral(" HP"), 16, QFont::Normal,
                         parent, prefix + QStringLiteral("Health")),
                    1, column);
    grid->addWidget(text(QStringLiteral("Crew count ") + QString::number(side->crewCount.value_or(0)), 16,
                         QFont::Normal, parent, prefix + QStringLiteral("Crew")),
                    2, column);
    grid->addWidget(text(side->isSunken.value_or(false) ? QStringLiteral("Sunken") : QStringLiteral("Afloat"), 16,
                         QFont::Normal, parent, prefix + QStringLiteral("State")),
                    3, column);
    ++column;
  }
  return grid;
}

// One won asset: its picture, its label and quantity below, the tier in the corner.
QWidget* spoilsItem(const CombatSpoilAsset& asset, QWidget* parent) {
  auto* card = new QWidget(parent);
  card->setObjectName(QStringLiteral("battleSpoilsItem"));
  card->setFixedSize(spoilCellWidth, spoilCellHeight);
  card->setAttribute(Qt::WA_StyledBackground);
  card->setStyleSheet(QStringLiteral("QWidget#battleSpoilsItem { background: white; border-radius: 6px; }"));
  auto* column = new QVBoxLayout(card);
  column->setContentsMargins(4, 4, 4, 2);
  column->setSpacing(0);
  auto* picture = new QLabel(card);
  picture->setAlignment(Qt::AlignCenter);
  const int pictureHeight = (spoilCellHeight - 6) * 7 / 10;
  picture->setPixmap(ShellImages::scaledDown(ShellImages::image(asset.assetImage.value_or(QString())),
                                             QSize(spoilCellWidth - 8, pictureHeight)));
  column->addWidget(picture, 7);
  auto* row = new QHBoxLayout;
  const QFont bold = AppFonts::font(AppFonts::baloo, 12, QFont::Bold);
  const int labelWidth = (spoilCellWidth - 8) * 11 / 13;
  QLabel* label = text(QFontMetrics(bold).elidedText(asset.assetLabel.value_or(QString()), Qt::ElideRight, labelWidth),
                       12, QFont::Bold, card, QStringLiteral("battleSpoilsLabel"));
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  row->addWidget(label, 11);
  QLabel* quantity =
      text(QString::number(asset.quantity.value_or(0)), 12, QFont::Bold, card, QStringLiteral("battleSpoilsQuantity"));
  quantity->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  row->addWidget(quantity, 2);
  column->addLayout(row, 3);
  QLabel* tier = text(QStringLiteral("T") + QString::number(asset.assetTier.value_or(0)), 12, QFont::Bold, card,
                      QStringLiteral("battleSpoilsTier"));
  tier->move(6, 2);
  tier->adjustSize();
  return card;
}

}  // namespace

Completion showBattleSpoilsDialog(QWidget* context, const SharedList<CombatSpoilAsset>& spoils, bool won) {
  auto* frame = new DialogFrame(QSize(500, 425), QMargins(0, 5, 10, 0), QMargins(20, 20, 20, 15),
                                QStringLiteral("battleSpoilsDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn(10);
  column->addWidget(DialogCard::makeHeader(
      appString(won ? QStringLiteral("battle_spoils_win") : QStringLiteral("battle_spoils_loose")),
      QStringLiteral("battleSpoilsHeader"), card));
  auto* scroll = new QScrollArea(card);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setStyleSheet(QStringLiteral("background: transparent;"));
  auto* grid = new QWidget(scroll);
  auto* cells = new QGridLayout(grid);
  cells->setSpacing(10);
  cells->setContentsMargins(0, 0, 0, 0);
  const int perRow = 3;
  int index = 0;
  if (spoils) {
    for (const CombatSpoilAsset& asset : *spoils) {
      cells->addWidget(spoilsItem(asset, grid), index / perRow, index % perRow);
      ++index;
    }
  }
  cells->setRowStretch(index / perRow + 1, 1);
  cells->setColumnStretch(perRow, 1);
  scroll->setWidget(grid);
  column->addWidget(scroll, 1);
  ImageButton* cross = frame->addCornerCross(40, 5, 10, QStringLiteral("battleSpoilsClose"));
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("battleSpoilsDialog"));
  if (route) QObject::connect(cross, &QAbstractButton::clicked, route, [route] { route->close(); });
  return DialogRoute::completionOf(route);
}

Completion showBattleAftermathDialog(QWidget* context, const BattleData& battle) {
  const QString fightKey = battle.fightKey();
  const FightLogEntry entry = battle.fightLogEntry ? *battle.fightLogEntry : FightLogEntry{};
  const SharedList<CombatSpoilAsset> spoils = BattleAftermathActions::spoils(fightKey, entry);
  const bool won = BattleAftermathActions::playerWon(entry);
  auto winner = globalStateContainer().acquire(winnerSetProvider);
  if (won) winner->set(true);
  const Shared<WorldLoop> world = globalStateContainer().value(worldLoopProvider);
  const bool pirate = world && world->proffesion && professionFromString(world->proffesion->code) == Profession::Pirate;
  const Shared<ALoopContent> loop = globalStateContainer().value(gameDataProvider);
  const QString me = loop ? loop->playerUsername.value_or(QString()) : QString();
  const QString opponent = me == entry.winnerPlayerName.value_or(QString())
                               ? entry.looserPlayerName.value_or(QString())
                               : entry.winnerPlayerName.value_or(QString());
  const QString myBoat = (won ? entry.winnerVehicleName : entry.looserVehicleName).value_or(QString());
  const QString theirBoat = (won ? entry.looserVehicleName : entry.winnerVehicleName).value_or(QString());

  auto* frame = new DialogFrame(QSize(625, 575), QMargins(0, 5, 10, 0), QMargins(20, 20, 20, 15),
                                QStringLiteral("battleAftermathDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn(0);
  column->addWidget(
      DialogCard::makeHeader(BattleAftermathActions::header(appString(QStringLiteral("battle_aftermath_header")),
                                                            entry.youAre.value_or(QString())),
                             QStringLiteral("battleAftermathHeader"), card));
  column->addLayout(rowOfThree(text(myBoat, 16, QFont::Normal, card, QStringLiteral("battleMyBoat")),
                               text(QString(), 16, QFont::Normal, card),
                               text(theirBoat, 16, QFont::Normal, card, QStringLiteral("battleTheirBoat"))));
  column->addLayout(
      rowOfThree(boatPicture(pirate ? pirateBoat : fishingBoat, false, card, QStringLiteral("battleMyPicture")),
                 text(QStringLiteral("V.S."), 24, QFont::Bold, card),
                 boatPicture(pirate ? fishingBoat : pirateBoat, true, card, QStringLiteral("battleTheirPicture"))));
  column->addLayout(rowOfThree(
      text(QStringLiteral("(") + me + QLatin1Char(')'), 16, QFont::Normal, card, QStringLiteral("battleMyPlayer")),
      text(QString(), 16, QFont::Normal, card),
      text(QStringLiteral("(") + opponent + QLatin1Char(')'), 16, QFont::Normal, card,
           QStringLiteral("battleTheirPlayer"))));
  column->addWidget(roundsTable(entry.log.rounds, card), 0, Qt::AlignHCenter);
  column->addLayout(endStats(entry.log, pirate, card));
  QPushButton* spoilsButton = nullptr;
  if (spoils && !spoils->empty()) {
    spoilsButton = new QPushButton(appString(QStringLiteral("battle_spoils_button")), card);
    spoilsButton->setObjectName(QStringLiteral("battleSpoilsButton"));
    spoilsButton->setFont(AppFonts::font(AppFonts::baloo, 16, QFont::Bold));
    spoilsButton->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: transparent; border: 1px solid %1; "
                       "border-radius: 4px; padding: 4px 16px; }")
            .arg(Theme::css(Theme::accent)));
    column->addWidget(spoilsButton, 0, Qt::AlignHCenter);
  }
  column->addStretch();
  ImageButton* cross = frame->addCornerCross(40, 5, 10, QStringLiteral("battleAftermathClose"));
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("battleAftermathDialog"), false);
  if (!route) return DialogRoute::completionOf(route);
  // the report keeps the winner flag while it shows
  QObject::connect(route, &QObject::destroyed, [winner] {});
  if (spoilsButton) {
    QObject::connect(spoilsButton, &QPushButton::clicked, route,
                     [route, spoils, won] { showBattleSpoilsDialog(route, spoils, won); });
  }
  QObject::connect(cross, &QAbstractButton::clicked, route, [route, fightKey] {
    guarded("battle close", [&] { BattleAftermathActions::finishBattle(fightKey); });
    route->close();
  });
  return DialogRoute::completionOf(route);
}
