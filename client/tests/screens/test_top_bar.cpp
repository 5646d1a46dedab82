/*
 * Checks the top bar's duration text, its badges and icons, its sea and profession buttons, the
 * layout of long names at several widths, its menu taps, and the tier, meld and balance displays.
 * Game data reaches the bar as JSON through the game data provider, and other state is written to
 * providers in the global state container. After each change the tests run pending cell reactions
 * and then read the bar's widgets by object name. Global state is cleared before each bar is made,
 * so no test sees another's data.
 */
#include <QLabel>
#include <QSignalSpy>

#include <limits>
#include <utility>
#include <vector>

#include "app_layout.h"
#include "models/backend/a_loop.h"
#include "models/game/world_loop.h"
#include "models/providers/chat_provider.h"
#include "models/providers/event_count_provider.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/world_loop_provider.h"
#include "support/shell_window.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/kit/image_button.h"
#include "widgets/navigation/app_bar_item.h"
#include "widgets/navigation/gauge_bar.h"
#include "widgets/navigation/stat_pill.h"
#include "widgets/navigation/top_bar.h"
#include "widgets/navigation/user_info.h"

namespace {
// A number of seconds and the compact text getRemaining is expected to give for it.
struct RemainingCase {
  qint64 seconds;
  const char* text;
};
}  // namespace

class RemainingTest : public ::testing::TestWithParam<RemainingCase> {};

TEST_P(RemainingTest, CompactDuration) {
  EXPECT_EQ(TopBar::getRemaining(GetParam().seconds), QString::fromUtf8(GetParam().text));
}

// Units go from weeks down to seconds, with at most four shown and the last one rounded. For
// example, 90091 = 86400 + 3600 + 60 + 31 gives 1d 1h 1m 31s. In 694890 = 604800 + 86400 + 3600 +
// 90, the 90 s is 1m 30s, which rounds up to 2m. Zero, negative values and anything above
// 8,640,000,000,000 give an empty text.
INSTANTIATE_TEST_SUITE_P(Cases, RemainingTest,
                         ::testing::Values(RemainingCase{0, ""}, RemainingCase{250, "4m 10s"}, RemainingCase{59, "59s"},
                                           RemainingCase{3600, "1h"}, RemainingCase{3661, "1h 1m 1s"},
                                           RemainingCase{90091, "1d 1h 1m 31s"},
                                           RemainingCase{694890, "1w 1d 1h 2m"},  // 30 s rounds the minutes up
                                           RemainingCase{694889, "1w 1d 1h 1m"}, RemainingCase{-1, ""},
                                           RemainingCase{std::numeric_limits<qint64>::min(), ""},
                                           RemainingCase{8'640'000'000'000, "273972y 7mo 1w 3d"},
                                           RemainingCase{8'640'000'000'001, ""},
                                           RemainingCase{std::numeric_limits<qint64>::max(), ""},
                                           RemainingCase{std::numeric_limits<qint64>::max() - 1, ""}));

class TopBarTest : public ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    globalStateContainer().clear();
    m_bar = new TopBar(window());
    m_bar->setGeometry(0, 0, 1100, 140);
    m_bar->show();
  }
  // Feeds a JSON answer to the game data provider in the same way a backend reply would arrive.
  static void answer(const char* json) {
    globalStateContainer().read(gameDataProvider).changeGameData(aLoopContentFromJson(QString::fromUtf8(json)));
  }
  template <typename T>
  T* part(const char* name) const {
    return m_bar->findChild<T*>(QString::fromLatin1(name));
  }
  TopBar* m_bar = nullptr;
};

TEST_F(TopBarTest, CooldownLineFollowsTheChainStatus) {
  // The countdown shows only when the chain is READY; a SYNCING status replaces it with a wait
  // message even with time remaining.
  answer(R"({"remainingCooldownTime": 0, "wallet": {"chainStatus": "READY"}})");
  drainCellReactions();
  EXPECT_EQ(m_bar->cooldownText(), QString());
  answer(R"({"remainingCooldownTime": 250, "wallet": {"chainStatus": "READY"}})");
  drainCellReactions();
  EXPECT_EQ(m_bar->cooldownText(), QStringLiteral("4m 10s"));
  answer(R"({"remainingCooldownTime": 250, "wallet": {"chainStatus": "SYNCING"}})");
  drainCellReactions();
  EXPECT_EQ(m_bar->cooldownText(), QStringLiteral("Syncing, please wait..."));
}

TEST_F(TopBarTest, BadgesShowCountsOfOneOrMoreOnTheirButtonsOnly) {
  auto& counters = globalStateContainer().read(eventCountProvider);
  counters.setListingCount(12);
  counters.setShopCount(4);
  drainCellReactions();
  // The listing count of 12 shows on the market button. The shop count of 4 leaves the shop
  // button's badge empty, as does the inventory button's.
  EXPECT_EQ(m_bar->item(ActiveMenu::market)->badgeText(), QStringLiteral("12"));
  EXPECT_EQ(m_bar->item(ActiveMenu::shop)->badgeText(), QString());
  EXPECT_EQ(m_bar->item(ActiveMenu::inventory)->badgeText(), QString());
  EXPECT_EQ(m_bar->item(ActiveMenu::home)->shownIcon(), QStringLiteral("assets/icons/home-active.png"));
  // The home button's active icon follows the ecosystem value: at 2 it becomes the ocean icon.
  globalStateContainer().write(ecoSystemProvider, 2);
  drainCellReactions();
  EXPECT_EQ(m_bar->item(ActiveMenu::home)->shownIcon(), QStringLiteral("assets/icons/ocean-active.png"));
}

TEST_F(TopBarTest, SeaButtonsAppearWithCanGoToSeeAndTheProfessionTooltipFollowsTheWorld) {
  answer(R"({"canGoToSee": false})");
  drainCellReactions();
  EXPECT_FALSE(part<QWidget>("newsFeedButton")->isVisible());
  // The world loop JSON uses the keys as spelled, proffesion and canChangeProffesion. A fisherman
  // who may change is offered the pirate switch in both the tooltip and the button picture.
  globalStateContainer()
      .read(worldLoopProvider)
      .replace(
          worldLoopFromJson(QStringLiteral(R"({"proffesion": {"code": "FISHERMAN"}, "canChangeProffesion": true})")));
  answer(R"({"canGoToSee": true})");
  drainCellReactions();
  EXPECT_TRUE(part<QWidget>("newsFeedButton")->isVisible());
  EXPECT_EQ(ButtonTooltip::of(part<QWidget>("professionButton"))->text(), QStringLiteral("Switch to pirate"));
  EXPECT_EQ(part<ImageButton>("professionButton")->imagePath(),
            QStringLiteral("images/game/change-profession-to-pirate.png"));
}

TEST_F(TopBarTest, TheEcosystemPictureShowsHomeOnlyAtSea) {
  answer(R"({"canGoToSee": true})");
  // Ecosystem 2 shows the home picture; 0, 1 and 3 show the ocean.
  for (const auto& [ecoSystem, picture] :
       std::vector<std::pair<int, const char*>>{{2, "assets/icons/home-non-active.png"},
                                                {1, "assets/icons/ocean.png"},
                                                {0, "assets/icons/ocean.png"},
                                                {3, "assets/icons/ocean.png"}}) {
    globalStateContainer().write(ecoSystemProvider, ecoSystem);
    drainCellReactions();
    EXPECT_EQ(part<ImageButton>("ecoSystemButton")->imagePath(), QString::fromLatin1(picture)) << ecoSystem;
  }
}

// The widest name the library accepts.
const char* const longestName = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";

// The name is 32 of the wide W glyph. It must be cut with an ellipsis to fit the user info column,
// and the tooltip keeps the full name.
TEST_F(TopBarTest, TheLongestNameIsCutToItsColumnAndThePageButtonsStayClickable) {
  answer(QStringLiteral(R"({"playerUsername": "%1", "tier": {"TierID": 3, "CompletenessPercent": 45},
                           "resources": {"ti": 123456}})")
             .arg(QLatin1String(longestName))
             .toUtf8()
             .constData());
  drainCellReactions();
  auto* user = part<UserInfo>("userInfo");
  auto* name = part<QLabel>("playerName");
  EXPECT_EQ(user->fullName(), QLatin1String(longestName));
  EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << name->text().toStdString();
  EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(name->text()), user->width());
  EXPECT_EQ(ButtonTooltip::of(name)->text(), QLatin1String(longestName));
  // The bar as wide as the smallest window, and narrower, as a window
  // manager that ignores the minimum size may make it.
  for (const int barWidth : {1100, 1920, 900, 760}) {
    window()->resize(barWidth, 650);
    m_bar->setGeometry(0, 0, barWidth, AppLayout::topBarHeight);
    drainCellReactions();
    auto* status = part<QWidget>("topBarStatus");
    // The status block never starts inside the left block. Its right margin is only checked from
    // 1100 px up, because narrower bars have no room for it.
    EXPECT_GE(status->x(), TopBar::blockWidth) << barWidth;
    if (barWidth >= 1100) {
      EXPECT_LE(status->geometry().right(), barWidth - TopBar::rightMargin) << barWidth;
    }
    // At each width, a hit test at each page button's centre must land on that button itself, so
    // nothing overlaps it.
    for (int value = ActiveMenu::home; value <= ActiveMenu::settings; ++value) {
      AppBarItem* item = m_bar->item(value);
      const QPoint centre = item->mapTo(window(), item->rect().center());
      EXPECT_EQ(window()->childAt(centre), item) << barWidth << " button " << value;
    }
    AppBarItem* wallet = m_bar->item(ActiveMenu::wallet);
    QSignalSpy taps(wallet, &QAbstractButton::clicked);
    const QPoint centre = wallet->mapTo(window(), wallet->rect().center());
    // The click goes to whatever widget is at the wallet's centre, so it only counts if nothing
    // covers the wallet.
    QTest::mouseClick(window()->childAt(centre), Qt::LeftButton);
    EXPECT_EQ(taps.count(), 1) << barWidth;
  }
  // The Ti pill and the tier number keep a gap between them.
  window()->resize(1100, 650);
  m_bar->setGeometry(0, 0, 1100, AppLayout::topBarHeight);
  drainCellReactions();
  const QRect ti(part<QWidget>("resourceTi")->mapTo(m_bar, QPoint()), part<QWidget>("resourceTi")->size());
  const QRect tier(part<QWidget>("tierNumber")->mapTo(m_bar, QPoint()), part<QWidget>("tierNumber")->size());
  EXPECT_GE(tier.left() - ti.right(), 8);
}

TEST_F(TopBarTest, HomeWhileActiveDoesNothingAndSettingsLeavesTheChatFlag) {
  globalStateContainer().write(canHideChatProvider, false);
  // Home is the active page already, so the click leaves the chat flag false.
  QTest::mouseClick(m_bar->item(ActiveMenu::home), Qt::LeftButton);
  EXPECT_FALSE(globalStateContainer().value(canHideChatProvider));
  QTest::mouseClick(m_bar->item(ActiveMenu::settings), Qt::LeftButton);
  EXPECT_EQ(globalStateContainer().value(activeMenuProvider), ActiveMenu::settings);
  EXPECT_FALSE(globalStateContainer().value(canHideChatProvider));
  // Leaving settings for home sets the chat flag true again, so only this step changes it.
  QTest::mouseClick(m_bar->item(ActiveMenu::home), Qt::LeftButton);
  EXPECT_EQ(globalStateContainer().value(activeMenuProvider), ActiveMenu::home);
  EXPECT_TRUE(globalStateContainer().value(canHideChatProvider));
}

TEST_F(TopBarTest, TierRowAndBars) {
  // Tier 3 at 45 % shows "45.0 %" with a bar target of 0.45 and a next tier of 4. A meld of 3 of
  // 10 gives a target of 0.3.
  answer(R"({"tier": {"TierID": 3, "CompletenessPercent": 45}, "meldInfo": {"meldCount": 3, "maxMeldCount": 10}})");
  drainCellReactions();
  EXPECT_EQ(part<QLabel>("tierNumber")->text(), QStringLiteral("3"));
  EXPECT_EQ(part<GaugeBar>("tierBar")->text(), QStringLiteral("45.0 %"));
  EXPECT_DOUBLE_EQ(part<GaugeBar>("tierBar")->target(), 0.45);
  EXPECT_EQ(part<QLabel>("nextTierNumber")->text(), QStringLiteral("4"));
  EXPECT_EQ(part<GaugeBar>("meldBar")->text(), QStringLiteral("3/10"));
  EXPECT_DOUBLE_EQ(part<GaugeBar>("meldBar")->target(), 0.3);
  // A tier of 6 at 100 % shows 7 as both the current and the next tier, with a green bar. A meld
  // count above its maximum stops at a target of 1.0.
  answer(R"({"tier": {"TierID": 6, "CompletenessPercent": 100}, "meldInfo": {"meldCount": 12, "maxMeldCount": 10}})");
  drainCellReactions();
  EXPECT_EQ(part<QLabel>("tierNumber")->text(), QStringLiteral("7"));
  EXPECT_EQ(part<QLabel>("nextTierNumber")->text(), QStringLiteral("7"));
  EXPECT_TRUE(part<GaugeBar>("tierBar")->isGreen());
  EXPECT_DOUBLE_EQ(part<GaugeBar>("meldBar")->target(), 1.0);
  // A maximum of 0 gives a target of 0.0.
  answer(R"({"meldInfo": {"meldCount": 3, "maxMeldCount": 0}})");
  drainCellReactions();
  EXPECT_DOUBLE_EQ(part<GaugeBar>("meldBar")->target(), 0.0);
}

TEST_F(TopBarTest, RescanShowsDashesInRedAndATapStillFlipsTheUnit) {
  PreferencesSandbox sandbox;
  // During a rescan the balance shows dashes in red with a syncing tooltip. A tap still flips the
  // satoshi display preference, which ends false here.
  answer(R"({"wallet": {"walletStatus": "RESCAN IN PROGRESS 40%", "balanceInSatoshi": 5000}})");
  drainCellReactions();
  auto* balance = part<StatPill>("balancePill");
  EXPECT_EQ(balance->text(), QStringLiteral("---,----"));
  EXPECT_EQ(balance->textColour(), QColor(0xFFFF3B30u));
  EXPECT_EQ(ButtonTooltip::of(balance)->text(), QStringLiteral("Unconfirmed, syncing..."));
  QTest::mouseClick(balance, Qt::LeftButton);
  EXPECT_FALSE(sandbox.prefs().showSatoshi());
  // Once the status is OK the real balance shows again, and the tooltip offers the other unit.
  answer(R"({"wallet": {"walletStatus": "OK", "balanceInSatoshi": 5000}})");
  drainCellReactions();
  EXPECT_NE(balance->text(), QStringLiteral("---,----"));
  EXPECT_EQ(ButtonTooltip::of(balance)->text(), QStringLiteral("Show Sat"));
}
