// The achievements and melds page and its information bar.
#include <QLabel>
#include <QScrollBar>

#include "inventory_fixture.h"
#include "models/providers/achievement_data_provider.h"
#include "models/providers/info_bar_holders.h"
#include "models/providers/meld_data_provider.h"
#include "support/lazy_info_bar.h"
#include "widgets/kit/fitted_text.h"
#include "widgets/kit/picture_tile.h"
#include "widgets/kit/sticky_section_list.h"
#include "widgets/moduls/achievement/achievement_actions.h"
#include "widgets/moduls/achievement/achievement_info_bar.h"
#include "widgets/moduls/achievement/achievement_list.h"
#include "app_layout.h"
#include "widgets/moduls/inventory/inventory_info_bar.h"
#include "widgets/pages/achievement.h"
#include "widgets/pages/page_frame.h"

namespace {

using Json = nlohmann::json;

// Tests the achievements and melds page in two layers. Pure filter functions in AchievementActions
// are checked directly. The page, its sticky section list and its information bar are checked on
// InventoryFakeTest, with data pushed into the achievement and meld providers. The helpers build
// achievement and meld JSON and parse it with the same from-JSON functions the providers use. Page
// tests click widgets by object name, call settle() so cell reactions reach the widgets, and then
// check tile looks, calls to the scripted library, pinned headers while scrolling, the cards the
// info bar makes and how their text is laid out.
Json achievement(int id, const std::string& code, const std::string& label, bool held) {
  return {{"ID", id},         {"code", code}, {"label", label},       {"description", "Raw #XP#"},
          {"imgActive", "a"}, {"imgNa", "b"}, {"hasAchivement", held}};
}
// The description holds #XP# and #ECO#; the meld card replaces them with xpValue and ecosystem,
// and the achievement card leaves its own "#XP#" as it is.
Json meld(const std::string& code, int tier, int quantity, bool meldable, bool has, Json missing = Json::array()) {
  return {{"asset",
           {{"code", code},
            {"label", "Meld " + code},
            {"description", "Makes #XP# at #ECO#"},
            {"tier", tier},
            {"xpValue", 40},
            {"ecosystem", 2},
            {"image", "constructs/" + code + ".png"}}},
          {"hasMeld", has},
          {"quantity", quantity},
          {"isMeldable", meldable},
          {"missingItems", missing}};
}

std::vector<AchievementData> achievements(const Json& list) {
  return *achievementDataFromJson(QString::fromStdString(list.dump()));
}

TEST(AchievementFilters, SortByIdAndFollowTheFirstChipThatIsOff) {
  const auto all = achievements(Json::array(
      {achievement(3, "c", "Third", true), achievement(1, "a", "First", false), achievement(2, "secret", "", false)}));
  // An empty optional (no grid at all) is written as "(no grid)", so it can be told apart from an
  // empty list.
  auto codes = [](const std::optional<std::vector<AchievementData>>& shown) {
    QStringList list;
    if (!shown) return QStringList{"(no grid)"};
    for (const AchievementData& a : *shown) list << a.code.value_or(QString());
    return list;
  };
  // With no chip off, the held "c" and the missing "a" show in ID order, not input order, and the
  // unlabelled "secret" is left out.
  EXPECT_EQ(codes(AchievementActions::shownAchievements(all, {})), (QStringList{"a", "c"}));
  // With chip 1 off, only achievements not yet held show, and the unlabelled one now appears.
  EXPECT_EQ(codes(AchievementActions::shownAchievements(all, {1})), (QStringList{"a", "secret"}));
  EXPECT_EQ(codes(AchievementActions::shownAchievements(all, {2})), QStringList{"c"});
  // With both chips off, the result is the same as with chip 1 alone, not an empty list.
  EXPECT_EQ(codes(AchievementActions::shownAchievements(all, {2, 1})), (QStringList{"a", "secret"}));
  const auto held = achievements(Json::array({achievement(1, "a", "A", true)}));
  // When chip 1 is off and every achievement is held, the result is no grid rather than an empty
  // grid.
  EXPECT_EQ(codes(AchievementActions::shownAchievements(held, {1})), QStringList{"(no grid)"});
  // An empty list with no chip off gives an empty grid, not "(no grid)".
  EXPECT_EQ(codes(AchievementActions::shownAchievements({}, {})), QStringList{});
}

TEST(AchievementFilters, MeldTiersKeepTheLibrarysOrder) {
  const auto melds = *meldContentFromJson(
      QString::fromStdString(Json::array({meld("x", 3, 0, false, false), meld("y", 1, 0, false, true),
                                          meld("z", 3, 0, false, true), meld("w", 2, 0, false, true)})
                                 .dump()));
  // Tiers come in order of first appearance with repeats dropped: x(3), y(1), z(3), w(2) gives 3,
  // 1, 2, not sorted.
  EXPECT_EQ(AchievementActions::meldTiers(melds), (std::vector<qint64>{3, 1, 2}));
  // Tier 3 holds x and z. With chip 1 off, only x, which is not yet made, remains. Tier 1 holds
  // only y, which is made, so nothing is left.
  EXPECT_EQ(AchievementActions::shownMelds(melds, 3, {}).size(), 2u);
  EXPECT_EQ(AchievementActions::shownMelds(melds, 3, {1}).size(), 1u) << "Achieved off: the melds not yet made";
  EXPECT_TRUE(AchievementActions::shownMelds(melds, 1, {1}).empty());
}

class AchievementPageTest : public InventoryFakeTest {
 protected:
  // The providers are filled before the page is built, so the page has the data when it is
  // constructed.
  Achievement* show(const Json& achievementList, const Json& meldList) {
    cells()
        .read(achievementDataProvider)
        .fillAchievement(achievementDataFromJson(QString::fromStdString(achievementList.dump())));
    cells().read(meldDataProvider).fillMelds(meldContentFromJson(QString::fromStdString(meldList.dump())));
    auto* page = new Achievement(window());
    page->resize(window()->size());
    page->show();
    settle();
    return page;
  }
};

TEST_F(AchievementPageTest, BothChipsOffLeaveOnlyTheHeader) {
  Achievement* page = show(Json::array({achievement(1, "a", "A", true)}), Json::array({meld("x", 1, 0, false, false)}));
  EXPECT_NE(find("achievementItem_a"), nullptr);
  click("achievementChip_Achieved");
  click("achievementChip_Missing");
  // With both chips off, the whole list widget is hidden and only the header is left.
  EXPECT_FALSE(page->list()->list()->isVisibleTo(page));
  click("achievementChip_Missing");
  EXPECT_TRUE(page->list()->list()->isVisibleTo(page));
  EXPECT_EQ(find("achievementItem_a"), nullptr) << "Achieved is still off and every achievement is held";
  EXPECT_NE(find("meldItem_x"), nullptr);
}

// A meld not yet made shows white at half opacity with no badge; a made one shows the gold fill,
// full opacity and the meld-active badge. Only a meldable meld sends M37 when clicked, and
// cancelling the meld dialog sends no M38.
TEST_F(AchievementPageTest, MeldCardsShowOwnershipAndOnlyMeldableOnesOpenTheMeld) {
  show(Json::array(), Json::array({meld("plain", 1, 0, false, false), meld("gold", 1, 2, true, true)}));
  auto* plain = find<PictureTile>("meldItem_plain");
  auto* gold = find<PictureTile>("meldItem_gold");
  ASSERT_TRUE(plain && gold);
  EXPECT_EQ(plain->look().fill, QColor(Qt::white));
  EXPECT_DOUBLE_EQ(plain->look().opacity, 0.5);
  EXPECT_TRUE(plain->look().badge.isEmpty());
  EXPECT_EQ(gold->look().fill, QColor(0xFFFCCD63u));
  EXPECT_DOUBLE_EQ(gold->look().opacity, 1.0);
  EXPECT_EQ(gold->look().badge, QStringLiteral("assets/icons/meld-active.png"));
  click("meldItem_plain");
  EXPECT_TRUE(calls("M37").empty());
  // The answer is set before the click, so the dialog opened by the click gets a label.
  setAnswer("M37", envelope("", R"({"MeldAssetLabel":"Gold"})"));
  click("meldItem_gold");
  EXPECT_EQ(lastCall("M37"), Json{"gold"});
  click("meldDialogCancel");
  EXPECT_TRUE(calls("M38").empty());
}

// "Melds" stays pinned over the meld tier being read; the achievements have
// one level only.
TEST_F(AchievementPageTest, MeldsStaysPinnedOverTheMeldTierBeingRead) {
  Json melds = Json::array();
  // 48 melds with tier 1 + i/12 give tiers 1 to 4, twelve melds each; the twelve achievements form
  // one grid.
  for (int i = 0; i < 48; ++i) melds.push_back(meld("m" + std::to_string(i), 1 + i / 12, 0, false, true));
  Json achievements = Json::array();
  for (int i = 0; i < 12; ++i) achievements.push_back(achievement(i, "a" + std::to_string(i), "A", true));
  Achievement* page = show(achievements, melds);
  StickySectionList* sections = page->list()->list();
  const auto scrollInto = [&](const QString& grid) {
    auto* row = sections->content()->findChild<QWidget*>(grid);
    ASSERT_NE(row, nullptr) << grid.toStdString();
    // If StickyHeader::rowHeight is h, this puts the row's top h - 5 px below the viewport's top,
    // just inside the band of one pinned header. The assertion makes sure the scroll bar did not
    // clamp the value, which would leave another section under the header.
    sections->verticalScrollBar()->setValue(row->y() + 5 - StickyHeader::rowHeight);
    settle();
    ASSERT_EQ(sections->verticalScrollBar()->value(), row->y() + 5 - StickyHeader::rowHeight);
  };
  // "-" stands for no pinned header at that level.
  const auto title = [](const StickyHeader* header) { return header ? header->title() : QStringLiteral("-"); };
  for (int tier : {1, 2}) {
    scrollInto(QStringLiteral("meldGrid_%1").arg(tier));
    EXPECT_EQ(title(sections->pinned()), QStringLiteral("Melds"));
    EXPECT_EQ(title(sections->pinnedGroup()), QStringLiteral("Tier %1").arg(tier));
  }
  scrollInto(QStringLiteral("achievementGrid"));
  EXPECT_EQ(title(sections->pinned()), QStringLiteral("Achievement"));
  // The achievements have no group level, so nothing is pinned under "Achievement".
  EXPECT_EQ(title(sections->pinnedGroup()), QStringLiteral("-"));
}

TEST_F(AchievementPageTest, TheInfoBarKeepsAchievementsAndMeldsApartAndFollowsReloads) {
  show(Json::array({achievement(1, "gold", "Gold medal", true)}),
       Json::array({meld("gold", 1, 0, false, false,
                         Json::array({{{"label", "Salmon"}, {"availableQuantity", 1}, {"requiredQuantity", 3}}}))}));
  auto* bar = new AchievementInfoBar(window());
  bar->setGeometry(0, 0, 300, 650);
  bar->show();
  click("achievementItemInfo_gold");
  click("meldItemInfo_gold");
  click("meldItemInfo_gold");
  settle();
  // The achievement and the meld share the code "gold" but get separate cards. The second click on
  // the same meld adds no third card.
  EXPECT_EQ(bar->cardCount(), 2);
  ASSERT_TRUE(waitUntil([&] { return find<QWidget>("meldInfoCard_gold") != nullptr; }));
  // The missing-items table makes this card 330 px tall; after the reload with nothing missing it
  // is 210 px.
  EXPECT_EQ(find<QWidget>("meldInfoCard_gold")->height(), 330);
  EXPECT_EQ(find<FittedText>("meldInfoCard_goldDescription")->text(), QStringLiteral("Makes XP: 40 at Eco: 2"));
  EXPECT_EQ(find<FittedText>("achievementInfoCard_goldDescription")->text(), QStringLiteral("Raw #XP#"));
  // Refilling the meld provider rebuilds the card from the new data, so the test waits for it to
  // appear again.
  cells()
      .read(meldDataProvider)
      .fillMelds(meldContentFromJson(QString::fromStdString(Json::array({meld("gold", 1, 1, false, true)}).dump())));
  settle();
  ASSERT_TRUE(waitUntil([&] { return find<QWidget>("meldInfoCard_gold") != nullptr; }));
  EXPECT_EQ(find<QWidget>("meldInfoCard_gold")->height(), 210) << "nothing missing: no table";
  click("achievementInfoCard_goldClose");
  EXPECT_EQ(bar->cardCount(), 1);
  // Closing the achievement card leaves the meld card; type true marks a meld entry, as set by
  // addItemCode(..., true).
  EXPECT_EQ(cells().value(infoAchItemsProvider)->front().type, true);
}

// In the page's own side column at 1100 x 650 the ingredient table keeps its
// headings and quantities whole; a long ingredient name gives up its middle.
TEST_F(AchievementPageTest, TheIngredientTableKeepsItsHeadingsAndQuantitiesAtTheSmallestWindow) {
  // Both ingredient names share this long prefix and differ only in their last character, so
  // cutting the middle must keep the endings apart.
  const std::string salmon = "Extraordinarily long named golden deep sea salmon ";
  show(Json::array({achievement(1, "gold", "Gold medal", true)}),
       Json::array({meld("gold", 1, 0, false, false,
                         Json::array({{{"label", salmon + "7"}, {"availableQuantity", 1234}, {"requiredQuantity", 5678}},
                                      {{"label", salmon + "8"}, {"availableQuantity", 1}, {"requiredQuantity", 3}}}))}));
  // The page as the main layout frames it, under the top bar.
  auto* frame = new PageFrame(
      new Achievement, [](QWidget* side) -> QWidget* { return new AchievementInfoBar(side); },
      QStringLiteral("achievementFrame"), window());
  // The frame sits under the top bar at 1100 wide, with the rest of the 650 height.
  frame->setGeometry(0, AppLayout::topBarHeight, 1100, 650 - AppLayout::topBarHeight);
  frame->show();
  // The meld card is pinned through the provider (true = meld) instead of by a click.
  cells().read(infoAchItemsProvider).addItemCode("gold", true);
  const auto cell = [&](int row, int column) {
    return find<FittedText>(QStringLiteral("meldInfoCard_goldCell_%1_%2").arg(row).arg(column));
  };
  // Waiting for row 2 to be visible and the heading column to have a width makes the checks read
  // lines laid out at their final widths.
  ASSERT_TRUE(waitUntil([&] { return cell(2, 2) != nullptr && cell(2, 2)->isVisible() && cell(0, 1)->width() > 0; }));
  EXPECT_EQ(cell(0, 0)->lines(), QStringList{"Fish"});
  EXPECT_EQ(cell(0, 1)->lines(), QStringList{"Available"});
  EXPECT_EQ(cell(0, 2)->lines(), QStringList{"Required"});
  EXPECT_EQ(cell(1, 1)->lines(), QStringList{"1234"});
  EXPECT_EQ(cell(1, 2)->lines(), QStringList{"5678"});
  const QStringList seven = cell(1, 0)->lines();
  const QStringList eight = cell(2, 0)->lines();
  ASSERT_EQ(seven.size(), 1);
  // U+2026 is the ellipsis. Together with the kept final '7', it shows the name was cut in the
  // middle, not at the end.
  EXPECT_TRUE(seven.front().contains(QChar(0x2026))) << "too long for the side column: " << seven.front().toStdString();
  EXPECT_TRUE(seven.front().endsWith(QLatin1Char('7'))) << seven.front().toStdString();
  EXPECT_NE(seven, eight);
}

// The bar makes only the cards in view, the others as they scroll into
// view; a pin or an unpin keeps them, a reload of the achievements makes the
// cards in view again from the new data.
TEST_F(AchievementPageTest, TheInfoBarMakesOnlyTheCardsInView) {
  const auto code = [](int i) { return "a" + std::to_string(i); };
  const auto load = [&](const std::string& label) {
    Json list = Json::array();
    // 41 achievements, a0 to a40 with IDs 1 to 41, all labelled with the text passed in, so a
    // reload can be seen in the labels.
    for (int i = 0; i <= 40; ++i) list.push_back(achievement(i + 1, code(i), label, false));
    cells().read(achievementDataProvider).fillAchievement(achievementDataFromJson(QString::fromStdString(list.dump())));
  };
  load("Before");
  auto* bar = new AchievementInfoBar(window());
  bar->setGeometry(0, 0, 300, 650);
  bar->show();
  // The shared check drives the bar through these hooks: pin and unpin by index, the expected card
  // name, and a reload.
  LazyInfoBar checked;
  checked.bar = bar;
  checked.pin = [&](int i) { cells().read(infoAchItemsProvider).addItemCode(QString::fromStdString(code(i)), false); };
  checked.unpin = [&](int i) {
    cells().read(infoAchItemsProvider).removeItemCode(QString::fromStdString(code(i)), false);
  };
  checked.cardName = [&](int i) { return QStringLiteral("achievementInfoCard_") + QString::fromStdString(code(i)); };
  checked.reload = [&] { load("After"); };
  expectOnlyTheCardsInViewAreMade(checked);
  auto* label = find<FittedText>("achievementInfoCard_a20Label");
  ASSERT_NE(label, nullptr);
  // After the reload, card a20 is rebuilt from the new data, not kept from the old.
  EXPECT_EQ(label->text(), QStringLiteral("After"));
}

// The label and the description of every information card of the inventory
// and the achievements page are justified.
TEST_F(AchievementPageTest, TheInformationCardsTextsAreJustified) {
  show(Json::array({achievement(1, "gold", "Gold medal", true)}),
       Json::array({meld("gold", 1, 0, false, false,
                         Json::array({{{"label", "Salmon"}, {"availableQuantity", 1}, {"requiredQuantity", 3}}}))}));
  auto* achievements = new AchievementInfoBar(window());
  achievements->setGeometry(0, 0, 300, 650);
  achievements->show();
  auto* inventory = new InventoryInfoBar(window());
  inventory->setGeometry(300, 0, 300, 650);
  inventory->show();
  // Pins the achievement card, the meld card and an inventory card, so all six texts exist at
  // once.
  cells().read(infoAchItemsProvider).addItemCode("gold", false);
  cells().read(infoAchItemsProvider).addItemCode("gold", true);
  cells().read(infoInvItemsProvider).addItemCode("salmon", {"salmon", "Salmon", "fishes/salmon.png", "A fish."});
  settle();
  for (const char* name :
       {"achievementInfoCard_goldLabel", "achievementInfoCard_goldDescription", "meldInfoCard_goldLabel",
        "meldInfoCard_goldDescription", "inventoryInfoLabel_salmon", "inventoryInfoDescription_salmon"}) {
    FittedText* text = nullptr;
    // The find is assigned inside the wait, so text holds the widget once it appears.
    ASSERT_TRUE(waitUntil([&] { return (text = find<FittedText>(QString::fromLatin1(name))) != nullptr; })) << name;
    // Only the horizontal bits are compared, so any vertical alignment flag does not matter.
    EXPECT_EQ(text->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify) << name;
  }
}

}  // namespace
