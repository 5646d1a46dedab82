/*
 * Builds the battle report card from one BattleData. The fight's log, spoils, win flag, profession
 * and username are read once through BattleAftermathActions; then three-label rows (boat names,
 * boat pictures, player names), the rounds table, the two end-stat columns and, when anything was
 * won, a spoils button are stacked in one column. The player's side is always at the left, and
 * whether it is the pirate or the fisherman follows the player's profession. The corner cross
 * finishes the battle before closing the route.
 */
#include "widgets/common_widgets/battle_aftermath_dialog.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <array>
#include <memory>

#include "helper/app_fonts.h"
#include "helper/theme.h"
#include "models/providers/fight_log_provider.h"
#include "widgets/common_widgets/battle_aftermath_actions.h"
#include "widgets/kit/accent_label.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/shell_strings.h"

namespace {

inline const QString piratePicture = QStringLiteral("assets/constructs/13-pirate-boat.png");
inline const QString fisherPicture = QStringLiteral("assets/constructs/13-fishing-boat.png");
// Both boat pictures are scaled down to fit a 90 x 90 box.
inline constexpr int pictureWidth = 90;
// The table is 550 wide and 200 high while the card has room, never less
// than `tableLeast` high: a short card takes its room from the table's rows
// rather than drawing the end-stats over them.
inline constexpr QSize tableSize(550, 200);
inline constexpr int tableLeast = 120;
// Grey level out of 255 for the background of the even-indexed rows.
inline constexpr int zebraGrey = 200;
// Room under a line of text beyond its font size.
inline constexpr int lineGap = 8;

// The fixed height is the font size plus 8, so a 16 px label is 24 high and the 24 px "V.S." is
// 32; the text is centred in it.
QLabel* text(const QString& value, int pixelSize, int weight, const QString& objectName, QWidget* parent) {
  QLabel* label = accentLabel(value, pixelSize, weight, parent, objectName);
  label->setAlignment(Qt::AlignCenter);
  label->setFixedHeight(pixelSize + lineGap);
  return label;
}

// An absent number shows as empty text, not as 0.
QString number(const OptInt& value) { return value ? QString::number(*value) : QString(); }

// Three texts spread over the width: the player's, a middle one, the opponent's.
QHBoxLayout* threeRow(QWidget* left, QWidget* middle, QWidget* right) {
  // Each of the three parts gets stretch 1, so the columns share the width equally and every row
  // lines up under the others.
  auto* row = new QHBoxLayout;
  row->addWidget(left, 1);
  row->addWidget(middle, 1);
  row->addWidget(right, 1);
  return row;
}

// Loads the image and, when `mirrored`, flips it left to right so the opponent's boat faces the
// player's, then scales it into the 90 px box.
QLabel* boatPicture(const QString& path, bool mirrored, const QString& objectName, QWidget* parent) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(objectName);
  picture->setAlignment(Qt::AlignCenter);
  QImage image = ShellImages::image(path);
  if (mirrored) image = image.mirrored(true, false);
  picture->setPixmap(ShellImages::scaledDown(image, QSize(pictureWidth, pictureWidth)));
  return picture;
}

// One row per round and four columns. The table is read-only and unselectable with no focus;
// columns size to their content, and the last one stretches to fill the fixed 550 width.
QTableWidget* roundsTable(const std::vector<Round>& rounds, QWidget* parent) {
  static const std::array<QString, 4> headings{QStringLiteral("Actor"), QStringLiteral("Damage done"),
                                               QStringLiteral("Damage to crew "), QStringLiteral(" Damage taken")};
  auto* table = new QTableWidget(static_cast<int>(rounds.size()), static_cast<int>(headings.size()), parent);
  table->setObjectName(QStringLiteral("battleRoundsTable"));
  table->setFixedWidth(tableSize.width());
  table->setMinimumHeight(tableLeast);
  table->setMaximumHeight(tableSize.height());
  table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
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
    // Missing values give empty cells; only the actor column is left-aligned, the numbers are
    // centred.
    const std::array<QString, 4> cells{round.actor.value_or(QString()), number(round.damageDone),
                                       number(round.damageDoneToCrew), number(round.damageTaken)};
    for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
      auto* item = new QTableWidgetItem(cells[static_cast<std::size_t>(column)]);
      item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      item->setForeground(DialogCard::textColor());
      // Rows 0, 2, 4 and so on are grey, so with three rounds the first and third rows are grey.
      if (row % 2 == 0) item->setBackground(QColor(zebraGrey, zebraGrey, zebraGrey));
      table->setItem(row, column, item);
    }
  }
  return table;
}

// One side's end state in `column`; `prefix` names its labels ("battleMine" for the player's).
void addEndStats(QGridLayout* grid, int column, const QString& heading, const AtEnd& end, const QString& prefix,
                 QWidget* parent) {
  // Rows 0 to 3 of the column: heading, health as "N HP", "Crew count N", and Sunken or Afloat; a
  // missing health gives " HP", and a missing sunk flag reads Afloat.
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

// The two boats' names, the player's at the left.
QHBoxLayout* battleBoatNames(const FightLogEntry& entry, bool won, QWidget* card) {
  // When the player lost, their boat is the loser's, so the two names swap sides.
  const QString ownBoat = (won ? entry.winnerVehicleName : entry.looserVehicleName).value_or(QString());
  const QString otherBoat = (won ? entry.looserVehicleName : entry.winnerVehicleName).value_or(QString());
  // The empty middle label keeps the same three equal columns as the pictures row, so each name
  // sits over its boat.
  return threeRow(text(ownBoat, 16, QFont::Normal, QStringLiteral("battleMyBoat"), card),
                  text(QString(), 16, QFont::Normal, QString(), card),
                  text(otherBoat, 16, QFont::Normal, QStringLiteral("battleTheirBoat"), card));
}

// The two boats facing each other across "V.S.".
QHBoxLayout* battleBoatPictures(bool pirate, QWidget* card) {
  // A pirate player gets the pirate boat on the left and the fishing boat on the right; any other
  // player gets them the other way round. Only the right picture is mirrored.
  return threeRow(boatPicture(pirate ? piratePicture : fisherPicture, false, QStringLiteral("battleMyPicture"), card),
                  text(QStringLiteral("V.S."), 24, QFont::Bold, QStringLiteral("battleVersus"), card),
                  boatPicture(pirate ? fisherPicture : piratePicture, true, QStringLiteral("battleTheirPicture"), card));
}

// The two players' names in brackets, the player's at the left.
QHBoxLayout* battlePlayerNames(const FightLogEntry& entry, const QString& username, QWidget* card) {
  // The opponent is whichever of the winner and loser names is not the player's; when the username
  // matches neither, the winner's name is shown.
  const QString otherPlayer =
      (username == entry.winnerPlayerName ? entry.looserPlayerName : entry.winnerPlayerName).value_or(QString());
  return threeRow(text(QStringLiteral("(") + username + QStringLiteral(")"), 16, QFont::Normal,
                       QStringLiteral("battleMyPlayer"), card),
                  text(QString(), 16, QFont::Normal, QString(), card),
                  text(QStringLiteral("(") + otherPlayer + QStringLiteral(")"), 16, QFont::Normal,
                       QStringLiteral("battleTheirPlayer"), card));
}

// Both sides' end state, the player's in the first column.
QGridLayout* battleEndStats(const FightLog& log, bool pirate, QWidget* card) {
  // No vertical spacing, so the four fixed-height labels of each column stack tightly.
  auto* stats = new QGridLayout;
  stats->setVerticalSpacing(0);
  const QString pirateHeading = QStringLiteral("Pirate end-stats");
  const QString fisherHeading = QStringLiteral("Fisherman end-stats");
  // The player's side goes to column 0: a pirate sees pirateAtEnd there and fishermanAtEnd in
  // column 1, and any other player sees them swapped.
  addEndStats(stats, 0, pirate ? pirateHeading : fisherHeading, pirate ? log.pirateAtEnd : log.fishermanAtEnd,
              QStringLiteral("battleMine"), card);
  addEndStats(stats, 1, pirate ? fisherHeading : pirateHeading, pirate ? log.fishermanAtEnd : log.pirateAtEnd,
              QStringLiteral("battleTheirs"), card);
  return stats;
}

// The outlined button that opens the spoils over the report.
QPushButton* battleSpoilsButton(DialogFrame* frame, const SharedList<CombatSpoilAsset>& spoils, bool won,
                                QWidget* card) {
  // Outlined in the accent colour over a transparent fill. A click opens the spoils dialog over
  // this frame with the list and win flag captured when the report was built; the frame is the
  // connection's context, so the connection ends with it.
  auto* button = new QPushButton(appString(QStringLiteral("battle_spoils_button")), card);
  button->setObjectName(QStringLiteral("battleSpoilsButton"));
  button->setFont(AppFonts::font(AppFonts::baloo, 16, QFont::Bold));
  button->setCursor(Qt::PointingHandCursor);
  button->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: 2px solid %1; "
                                       "border-radius: 14px; padding: 4px 18px; }")
                            .arg(Theme::css(Theme::accent)));
  QObject::connect(button, &QPushButton::clicked, frame,
                   [frame, spoils, won] { showBattleSpoilsDialog(frame, spoils, won); });
  return button;
}

}  // namespace

Completion showBattleAftermathDialog(QWidget* context, const BattleData& battle) {
  // Everything the card shows is read once here; later changes to the world or the log do not
  // update an open report.
  const QString fightKey = battle.fightKey();
  // Without a log entry a default one is used, so the report still opens, with empty names and no
  // rounds.
  const FightLogEntry entry = battle.fightLogEntry ? *battle.fightLogEntry : FightLogEntry{};
  const SharedList<CombatSpoilAsset> spoils = BattleAftermathActions::spoils(fightKey, entry);
  const bool won = BattleAftermathActions::playerWon(entry);
  const bool pirate = BattleAftermathActions::playerIsPirate();
  const QString username = BattleAftermathActions::playerUsername();

  auto* frame = new DialogFrame(QSize(625, 575), QMargins(0, 8, 10, 0), QMargins(20, 15, 20, 15),
                                QStringLiteral("battleAftermathDialog"));
  // Each report stores its own win flag in winnerSetProvider, acquired through the frame.
  globalStateContainer().watchAcquire(frame, winnerSetProvider).set(won);
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn();

  column->addWidget(
      DialogCard::makeHeader(BattleAftermathActions::header(appString(QStringLiteral("battle_aftermath_header")),
                                                            entry.youAre.value_or(QString())),
                             QStringLiteral("battleAftermathHeader"), card));
  column->addStretch();
  column->addLayout(battleBoatNames(entry, won, card));
  column->addStretch();
  column->addLayout(battleBoatPictures(pirate, card));
  column->addStretch();
  column->addLayout(battlePlayerNames(entry, username, card));
  column->addStretch();
  // The table takes what the card has to spare, up to its 200.
  column->addWidget(roundsTable(entry.log.rounds, card), 100, Qt::AlignHCenter);
  column->addStretch();
  column->addLayout(battleEndStats(entry.log, pirate, card));
  // No button when the spoils list is null or empty, which covers every fight whose log lists no
  // spoils.
  if (spoils && !spoils->empty()) {
    column->addSpacing(8);
    column->addWidget(battleSpoilsButton(frame, spoils, won, card), 0, Qt::AlignHCenter);
  }
  column->addStretch();

  ImageButton* cross = frame->addCornerCross(40, 8, 10, QStringLiteral("battleAftermathClose"));
  // Opened with false as the last argument, unlike the spoils and auto-release dialogs, which
  // close on a tap outside.
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("battleAftermathDialog"), false);
  if (route)
    QObject::connect(cross, &QAbstractButton::clicked, route, [route, fightKey] {
      BattleAftermathActions::finishBattle(fightKey);
      route->close();
    });
  return DialogRoute::completionOf(route);
}
