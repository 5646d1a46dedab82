#include "widgets/common_widgets/battle_aftermath_dialog.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <array>
#include <memory>

#include "helper/app_fonts.h"
#include "models/providers/fight_log_provider.h"
#include "widgets/common_widgets/battle_aftermath_actions.h"
#include "widgets/common_widgets/battle_spoils_dialog.h"
#include "widgets/common_widgets/dialog_frame.h"
#include "widgets/common_widgets/dialog_route.h"
#include "widgets/common_widgets/shell_images.h"
#include "widgets/common_widgets/shell_strings.h"

namespace {

inline const QString piratePicture = QStringLiteral("assets/constructs/13-pirate-boat.png");
inline const QString fisherPicture = QStringLiteral("assets/constructs/13-fishing-boat.png");
inline constexpr int pictureWidth = 90;
inline constexpr QSize tableSize(550, 200);
inline constexpr int zebraGrey = 200;
// Room under a line of text beyond its font size.
inline constexpr int lineGap = 8;

QLabel* text(const QString& value, int pixelSize, int weight, const QString& objectName, QWidget* parent,
             Qt::Alignment alignment = Qt::AlignCenter) {
  auto* label = new QLabel(value, parent);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment);
  label->setFont(AppFonts::font(AppFonts::baloo, pixelSize, weight));
  label->setFixedHeight(pixelSize + lineGap);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, DialogCard::textColor());
  label->setPalette(palette);
  return label;
}

QString number(const OptInt& value) { return value ? QString::number(*value) : QString(); }

// Three texts spread over the width: the player's, a middle one, the opponent's.
QHBoxLayout* threeRow(QWidget* left, QWidget* middle, QWidget* right) {
  auto* row = new QHBoxLayout;
  row->addWidget(left, 1);
  row->addWidget(middle, 1);
  row->addWidget(right, 1);
  return row;
}

QLabel* boatPicture(const QString& path, bool mirrored, const QString& objectName, QWidget* parent) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(objectName);
  picture->setAlignment(Qt::AlignCenter);
  QImage image = ShellImages::image(path);
  if (mirrored) image = image.mirrored(true, false);
  picture->setPixmap(ShellImages::scaledDown(image, QSize(pictureWidth, pictureWidth)));
  return picture;
}

QTableWidget* roundsTable(const std::vector<Round>& rounds, QWidget* parent) {
  static const std::array<QString, 4> headings{QStringLiteral("Actor"), QStringLiteral("Damage done"),
                                               QStringLiteral("Damage to crew "), QStringLiteral(" Damage taken")};
  auto* table = new QTableWidget(static_cast<int>(rounds.size()), static_cast<int>(headings.size()), parent);
  table->setObjectName(QStringLiteral("battleAftermathRounds"));
  table->setFixedSize(tableSize);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  table->setShowGrid(false);
  table->verticalHeader()->hide();
  table->setStyleSheet(QStringLiteral("QTableWidget { background: white; border: none; }"));
  table->setFont(AppFonts::font(AppFonts::baloo, 14));
  table->horizontalHeader()->setFont(AppFonts::font(AppFonts::baloo, 17, QFont::Bold));
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  for (int column = 0; column < static_cast<int>(headings.size()); ++column)
    table->setHorizontalHeaderItem(column, new QTableWidgetItem(headings[static_cast<std::size_t>(column)]));
  for (int row = 0; row < static_cast<int>(rounds.size()); ++row) {
    const Round& round = rounds[static_cast<std::size_t>(row)];
    const std::array<QString, 4> cells{round.actor.value_or(QString()), number(round.damageDone),
                                       number(round.damageDoneToCrew), number(round.damageTaken)};
    for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
      auto* item = new QTableWidgetItem(cells[static_cast<std::size_t>(column)]);
      item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      item->setForeground(DialogCard::textColor());
      if (row % 2 == 0) item->setBackground(QColor(zebraGrey, zebraGrey, zebraGrey));
      table->setItem(row, column, item);
    }
  }
  return table;
}

// One side's end state in the column `side` ("Left" for the player).
void addEndStats(QGridLayout* grid, int column, const QString& heading, const AtEnd& end, const QString& side,
                 QWidget* parent) {
  const QString prefix = QStringLiteral("battleAftermath") + side;
  grid->addWidget(text(heading, 16, QFont::Bold, prefix + QStringLiteral("Heading"), parent), 0, column);
  grid->addWidget(text(number(end.vehicleHealth) + QStringLiteral(" HP"), 16, QFont::Normal,
                       prefix + QStringLiteral("Health"), parent),
                  1, column);
  grid->addWidget(text(QStringLiteral("Crew count ") + number(end.crewCount), 16, QFont::Normal,
                       prefix + QStringLiteral("Crew"), parent),
                  2, column);
  grid->addWidget(text(end.isSunken.value_or(false) ? QStringLiteral("Sunken") : QStringLiteral("Afloat"), 16,
                       QFont::Normal, prefix + QStringLiteral("State"), parent),
                  3, column);
}

}  // namespace

Completion showBattleAftermathDialog(QWidget* context, const BattleData& battle) {
  const QString fightKey = battle.fightKey();
  const FightLogEntry entry = battle.fightLogEntry ? *battle.fightLogEntry : FightLogEntry{};
  const std::vector<CombatSpoilAsset> spoils = BattleAftermathActions::loadSpoils(entry, fightKey);
  const bool won = BattleAftermathActions::playerWon(entry);
  const bool pirate = BattleAftermathActions::playerIsPirate();
  const QString username = BattleAftermathActions::playerUsername();

  auto* frame = new DialogFrame(QSize(625, 575), QMargins(0, 8, 10, 0), QMargins(20, 15, 20, 15),
                                QStringLiteral("battleAftermathDialog"));
  globalStateContainer().watchAcquire(frame, winnerSetProvider).set(won);
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn();

  const QString youAre = entry.youAre.value_or(QString()).toLower() + QStringLiteral("!");
  column->addWidget(
      DialogCard::makeHeader(appString(QStringLiteral("battle_aftermath_header")).replace(QStringLiteral("%s"), youAre),
                             QStringLiteral("battleAftermathHeader"), card));
  column->addStretch();

  const QString ownBoat = (won ? entry.winnerVehicleName : entry.looserVehicleName).value_or(QString());
  const QString otherBoat = (won ? entry.looserVehicleName : entry.winnerVehicleName).value_or(QString());
  column->addLayout(threeRow(text(ownBoat, 16, QFont::Normal, QStringLiteral("battleAftermathPlayerBoat"), card),
                             text(QString(), 16, QFont::Normal, QString(), card),
                             text(otherBoat, 16, QFont::Normal, QStringLiteral("battleAftermathOpponentBoat"), card)));
  column->addStretch();
  column->addLayout(threeRow(
      boatPicture(pirate ? piratePicture : fisherPicture, false, QStringLiteral("battleAftermathPlayerPicture"), card),
      text(QStringLiteral("V.S."), 24, QFont::Bold, QStringLiteral("battleAftermathVersus"), card),
      boatPicture(pirate ? fisherPicture : piratePicture, true, QStringLiteral("battleAftermathOpponentPicture"),
                  card)));
  column->addStretch();

  const QString otherPlayer =
      (username == entry.winnerPlayerName ? entry.looserPlayerName : entry.winnerPlayerName).value_or(QString());
  column->addLayout(threeRow(text(QStringLiteral("(") + username + QStringLiteral(")"), 16, QFont::Normal,
                                  QStringLiteral("battleAftermathPlayerName"), card),
                             text(QString(), 16, QFont::Normal, QString(), card),
                             text(QStringLiteral("(") + otherPlayer + QStringLiteral(")"), 16, QFont::Normal,
                                  QStringLiteral("battleAftermathOpponentName"), card)));
  column->addStretch();
  column->addWidget(roundsTable(entry.log.rounds, card), 0, Qt::AlignHCenter);
  column->addStretch();

  auto* stats = new QGridLayout;
  stats->setVerticalSpacing(0);
  const QString pirateHeading = QStringLiteral("Pirate end-stats");
  const QString fisherHeading = QStringLiteral("Fisherman end-stats");
  addEndStats(stats, 0, pirate ? pirateHeading : fisherHeading,
              pirate ? entry.log.pirateAtEnd : entry.log.fishermanAtEnd, QStringLiteral("Left"), card);
  addEndStats(stats, 1, pirate ? fisherHeading : pirateHeading,
              pirate ? entry.log.fishermanAtEnd : entry.log.pirateAtEnd, QStringLiteral("Right"), card);
  column->addLayout(stats);

  if (!spoils.empty()) {
    auto* button = new QPushButton(appString(QStringLiteral("battle_spoils_button")), card);
    button->setObjectName(QStringLiteral("battleAftermathSpoils"));
    button->setFont(AppFonts::font(AppFonts::baloo, 16, QFont::Bold));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: #004A5B; background: transparent; border: 2px solid "
                       "#004A5B; border-radius: 14px; padding: 4px 18px; }"));
    QObject::connect(button, &QPushButton::clicked, frame,
                     [frame, spoils, won] { showBattleSpoilsDialog(frame, spoils, won); });
    column->addSpacing(8);
    column->addWidget(button, 0, Qt::AlignHCenter);
  }
  column->addStretch();

  ImageButton* cross = frame->addCornerCross(40, 8, 10, QStringLiteral("battleAftermathClose"));
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("battleAftermathDialog"), false);
  if (route)
    QObject::connect(cross, &QAbstractButton::clicked, route, [route, fightKey] {
      BattleAftermathActions::finishBattle(fightKey);
      route->close();
    });
  return DialogRoute::completionOf(route);
}
