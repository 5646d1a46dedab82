/*
 * Lays out and updates the app's top bar. On the left is a fixed-width block with the fish button,
 * seven page buttons, the cooldown line and three small image buttons; on the right are the ores,
 * user info and stats. The constructor builds the widgets and watches five cells: a change in any
 * of them runs `refresh`, which reads all of them and updates icons, badges, the cooldown text and
 * the small buttons. Each new game data answer also calls `TopBarActions::readWorldForSwitch`.
 * `resizeEvent` places the block's children and the status group again through `placeBlock`.
 */
#include "widgets/navigation/top_bar.h"

#include <QHBoxLayout>

#include "models/providers/global_state.h"
#include "helper/app_fonts.h"
#include "helper/theme.h"
#include "models/codes.h"
#include "models/providers/event_count_provider.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/world_loop_provider.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/kit/image_button.h"
#include "widgets/navigation/app_bar_item.h"
#include "widgets/navigation/fish_button.h"
#include "widgets/navigation/resources_stats.h"
#include "widgets/navigation/top_bar_actions.h"
#include "widgets/navigation/top_bar_stats.h"
#include "widgets/navigation/user_info.h"

namespace {

struct PageButton {
  const char* label;
  const char* name;
  const char* icon;
};

// The order matters: a button's value is its index plus one, and `badgeCount`, `refresh` and the
// tap callbacks all use that value.
constexpr std::array<PageButton, 7> pageButtons{{{"Home", "homeButton", "home"},
                                                 {"Market", "marketButton", "market"},
                                                 {"Inventory", "inventoryButton", "inventory"},
                                                 {"Shop", "shopButton", "shop"},
                                                 {"Wallet", "walletButton", "wallet"},
                                                 {"Achievements", "achievementsButton", "achievements"},
                                                 {"Settings", "settingsButton", "settings"}}};

// Example: "home", true gives "assets/icons/home-active.png"; false gives
// "assets/icons/home-non-active.png".
QString iconPath(const char* name, bool active) {
  return QStringLiteral("assets/icons/%1-%2.png").arg(QLatin1String(name), active ? "active" : "non-active");
}

// Only the market, inventory, wallet and achievements buttons get a badge count.
std::optional<qint64> badgeCount(int value, const EventCounters& counters) {
  switch (value) {
    case ActiveMenu::market:
      return counters.listingCounter;
    case ActiveMenu::inventory:
      return counters.inventoryCounter;
    case ActiveMenu::wallet:
      return counters.walletCounter;
    case ActiveMenu::achievements:
      return counters.achievementCounter;
    default:
      return std::nullopt;
  }
}

}  // namespace

TopBar::TopBar(QWidget* parent)
    : QWidget(parent),
      m_block(new QWidget(this)),
      m_fish(new FishButton(m_block)),
      m_cooldown(new QLabel(m_block)),
      m_newsFeed(new ImageButton(QStringLiteral("assets/icons/news-feed.png"), QSize(30, 30),
                                 QStringLiteral("newsFeedButton"), m_block)),
      m_profession(new ImageButton(QString(), QSize(30, 30), QStringLiteral("professionButton"), m_block)),
      m_ecoSystem(new ImageButton(QString(), QSize(30, 30), QStringLiteral("ecoSystemButton"), m_block)),
      m_status(new QWidget(this)),
      m_resources(new ResourcesStats(m_status)),
      m_user(new UserInfo(m_status)),
      m_stats(new TopBarStats(m_status)) {
  setObjectName(QStringLiteral("topBar"));
  // The bar fills its own background with the palette colour set below.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0xFFE6F7FAu));
  setPalette(palette);
  m_block->setObjectName(QStringLiteral("topBarBlock"));
  for (size_t i = 0; i < pageButtons.size(); ++i) {
    const int value = static_cast<int>(i) + 1;
    m_items[i] =
        new AppBarItem(QString::fromLatin1(pageButtons[i].label), QString::fromLatin1(pageButtons[i].name), m_block);
    // The value is captured by copy, so each button calls `tapPage` with its own page.
    m_items[i]->setTapCallback([value] { TopBarActions::tapPage(value); });
  }
  m_cooldown->setObjectName(QStringLiteral("cooldownLine"));
  // Plain text, so the cooldown string is never read as rich text.
  m_cooldown->setTextFormat(Qt::PlainText);
  m_cooldown->setFont(AppFonts::font(AppFonts::baloo, 14));
  m_cooldown->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::css(Theme::accent)));
  ButtonTooltip::attach(m_newsFeed, QStringLiteral("News feed"));
  ButtonTooltip::attach(m_ecoSystem, QStringLiteral("Change ecosystem"));
  connect(m_newsFeed, &QAbstractButton::clicked, this, [this] { TopBarActions::showNewsFeed(this); });
  connect(m_profession, &QAbstractButton::clicked, this, [this] { TopBarActions::switchProfession(this); });
  connect(m_ecoSystem, &QAbstractButton::clicked, this, [] { TopBarActions::switchEcoSystem(); });
  m_status->setObjectName(QStringLiteral("topBarStatus"));
  auto* row = new QHBoxLayout(m_status);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(m_resources);
  row->addSpacing(10);
  row->addWidget(m_user);
  row->addSpacing(20);
  row->addWidget(m_stats);
  StateContainer& cells = globalStateContainer();
  // One watcher per cell; whichever of them changes, the whole bar is refreshed.
  for (CellBase* cell : std::initializer_list<CellBase*>{
           &cells.read(gameDataProvider), &cells.read(activeMenuProvider), &cells.read(ecoSystemProvider),
           &cells.read(eventCountProvider), &cells.read(worldLoopProvider)}) {
    watch(this, *cell, [this] { refresh(); });
  }
  // Runs for each new game data answer, apart from the refresh above.
  listen(this, cells.read(gameDataProvider), [](const auto&) { TopBarActions::readWorldForSwitch(); });
  refresh();
}

QString TopBar::getRemaining(qint64 seconds) { return TopBarActions::getRemaining(seconds); }

void TopBar::refresh() {
  StateContainer& cells = globalStateContainer();
  const auto& answer = cells.value(gameDataProvider);
  const int active = cells.value(activeMenuProvider);
  const bool lake = ecoSystemFromInt(cells.value(ecoSystemProvider)) == EcoSystem::Lake;
  const EventCounters& counters = cells.value(eventCountProvider);
  for (size_t i = 0; i < m_items.size(); ++i) {
    const int value = static_cast<int>(i) + 1;
    m_items[i]->setItem(iconPath(pageButtons[i].icon, false), iconPath(pageButtons[i].icon, true), active == value,
                        badgeCount(value, counters));
  }
  // Outside the lake ecosystem, the home button shows the ocean pictures with no badge, while its
  // active state still follows the home page.
  if (!lake) {
    m_items[0]->setItem(QStringLiteral("assets/icons/ocean.png"), QStringLiteral("assets/icons/ocean-active.png"),
                        active == ActiveMenu::home, std::nullopt);
  }
  // The line stays empty unless the answer has a cooldown of 1 s or more.
  const OptInt cooldown = answer ? answer->remainingCooldownTime : OptInt();
  QString line;
  if (cooldown && *cooldown >= 1) {
    // A remaining time is shown only when the wallet's chain status is Ready; a missing wallet, or
    // any other status, shows the syncing text.
    const bool ready = answer->wallet && statusWordFromString(answer->wallet->chainStatus) == StatusWord::Ready;
    line = ready ? getRemaining(*cooldown) : QStringLiteral("Syncing, please wait...");
  }
  m_cooldown->setText(line);
  // All three small buttons are shown only when the answer says `canGoToSee`; without an answer
  // they are hidden.
  const bool toSea = answer && answer->canGoToSee.value_or(false);
  for (ImageButton* button : {m_newsFeed, m_profession, m_ecoSystem}) button->setVisible(toSea);
  const auto& world = cells.value(worldLoopProvider);
  const bool canChange = world && world->canChangeProffesion.value_or(false);
  const bool pirate = world && world->proffesion && professionFromString(world->proffesion->code) == Profession::Pirate;
  // Without the right to change, the disabled picture wins; otherwise the picture shows the
  // profession the player would switch to.
  m_profession->setImagePath(!canChange ? QStringLiteral("images/game/change-profession-disabled.png")
                                        : (pirate ? QStringLiteral("images/game/change-profession-to-fisherman.png")
                                                  : QStringLiteral("images/game/change-profession-to-pirate.png")));
  // The tooltip is attached again on each refresh with the text for the current state.
  ButtonTooltip::attach(
      m_profession, !canChange ? QStringLiteral("Can't change profession")
                               : (pirate ? QStringLiteral("Switch to fisherman") : QStringLiteral("Switch to pirate")));
  // The picture shows where the switch leads: home from the sea, else the sea.
  const bool sea = ecoSystemFromInt(cells.value(ecoSystemProvider)) == EcoSystem::Sea;
  m_ecoSystem->setImagePath(sea ? QStringLiteral("assets/icons/home-non-active.png")
                                : QStringLiteral("assets/icons/ocean.png"));
}

void TopBar::resizeEvent(QResizeEvent*) { placeBlock(); }

void TopBar::placeBlock() {
  // The block always has `blockWidth`, whatever the bar's width.
  m_block->setGeometry(0, 0, blockWidth, height());
  // The eight buttons spread evenly over the block.
  int used = m_fish->width();
  for (AppBarItem* item : m_items) used += item->width();
  // Eight buttons leave nine equal gaps: before the fish, between buttons and after the last.
  // Example: the fish is 111 px and each page button 75 px, so 636 px in all; a 1000 px block
  // would give (1000 - 636) / 9 = 40 px gaps.
  const int gap = (blockWidth - used) / 9;
  int x = gap;
  m_fish->move(x, (height() - m_fish->height()) / 2);
  x += m_fish->width() + gap;
  for (AppBarItem* item : m_items) {
    item->move(x, (height() - item->height()) / 2);
    x += item->width() + gap;
  }
  m_cooldown->setGeometry(125, 4, 600, 25);
  // The small buttons sit 5 px above the bar's bottom edge and are 30 px high.
  const int bottom = height() - 5 - 30;
  m_newsFeed->move(140, bottom);
  m_profession->move(175, bottom);
  // 210 px, which leaves a 5 px gap after the profession button.
  m_ecoSystem->move(180 + 60 - 30, bottom);
  // Right-aligned, but never left of the block.
  const int statusWidth = m_status->sizeHint().width();
  // The status group keeps its preferred width, right-aligned with `rightMargin`; on a narrow bar
  // it starts at `blockWidth` and may reach past the right edge.
  m_status->setGeometry(qMax(blockWidth, width() - rightMargin - statusWidth), 0, statusWidth, height());
}
