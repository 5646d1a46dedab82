// The asset tile: its lines, its badge and its tap.
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "helper/theme.h"
#include "widgets/moduls/market/market_list_item.h"

namespace {

// One row of the tile-line table: the options given to the tile, the text lines it should show and
// the badge text it should show.
struct TileCase {
  const char* name;
  MarketListItem::Options options;
  QStringList lines;
  QString badge;
};

class MarketListItemLines : public ::testing::TestWithParam<TileCase> {};

// Only the two counts are set; every other option keeps its default.
MarketListItem::Options counts(qint64 listing, qint64 bidding) {
  MarketListItem::Options o;
  o.listingCount = listing;
  o.biddingCount = bidding;
  return o;
}

// Counters off and onlySellOrBuy on: a single line shows B with the listing count when that count
// is non-zero, and otherwise S with the bidding count.
MarketListItem::Options faucet(qint64 listing, qint64 bidding) {
  MarketListItem::Options o = counts(listing, bidding);
  o.showCounters = false;
  o.onlySellOrBuy = true;
  return o;
}

MarketListItem::Options priced() {
  MarketListItem::Options o;
  o.showCounters = false;
  o.showPrice = true;
  return o;
}

MarketListItem::Options everything() {
  MarketListItem::Options o = counts(3, 4);
  o.showPrice = true;
  o.onlySellOrBuy = true;
  return o;
}

}  // namespace

TEST_P(MarketListItemLines, ShowsItsLinesAndBadge) {
  const TileCase& c = GetParam();
  // Arguments in order: code, section, click action (empty here), picture path, label and options.
  MarketListItem tile(QStringLiteral("salmon"), QStringLiteral("OTHER"), {}, QStringLiteral("fishes/15-salmon.png"),
                      QStringLiteral("Salmon"), c.options);
  EXPECT_EQ(tile.lines(), c.lines);
  EXPECT_EQ(tile.badgeText(), c.badge);
  EXPECT_EQ(tile.label(), QStringLiteral("Salmon"));
}

// The S figure is the bidding count and the B figure is the listing count, so counts(5, 7) gives
// "S:7\tB:5". The badge is their sum, 12, and it is empty when the sum is 0. With no open orders
// the single line is empty.
INSTANTIATE_TEST_SUITE_P(
    Tiles, MarketListItemLines,
    ::testing::Values(TileCase{"defaults", {}, {QStringLiteral("S:0\tB:0")}, QString()},
                      TileCase{"both_counts", counts(5, 7), {QStringLiteral("S:7\tB:5")}, QStringLiteral("12")},
                      TileCase{"faucet_only", faucet(0, 2), {QStringLiteral("S:2")}, QStringLiteral("2")},
                      TileCase{"draw_before_faucet", faucet(1, 3), {QStringLiteral("B:1")}, QStringLiteral("4")},
                      TileCase{"nothing_open", faucet(0, 0), {QString()}, QString()},
                      TileCase{"price", priced(), {QStringLiteral("1 BCH")}, QString()},
                      TileCase{"every_line",
                               everything(),
                               {QStringLiteral("S:4\tB:3"), QStringLiteral("1 BCH"), QStringLiteral("B:3")},
                               QStringLiteral("7")}),
    [](const ::testing::TestParamInfo<TileCase>& info) { return std::string(info.param.name); });

TEST(MarketListItem, TheBadgeIsRedForANewAssetAndAmberOtherwise) {
  MarketListItem::Options fresh = counts(1, 0);
  fresh.isNew = true;
  // A new asset with one listing shows a badge.
  MarketListItem newTile(QStringLiteral("a"), QStringLiteral("OTHER"), {}, QString(), QStringLiteral("A"), fresh);
  EXPECT_EQ(newTile.badgeFill(), QColor(0xFFE53935u));
  EXPECT_EQ(newTile.badgeTextColour(), QColor(Qt::white));
  MarketListItem oldTile(QStringLiteral("b"), QStringLiteral("OTHER"), {}, QString(), QStringLiteral("B"),
                         counts(1, 0));
  EXPECT_EQ(oldTile.badgeFill(), QColor(0xFFFDC130u));
  EXPECT_EQ(oldTile.badgeTextColour(), Theme::color(Theme::accent));
  // No orders: no badge, new or not.
  MarketListItem::Options none;
  none.isNew = true;
  // With zero orders the badge text is empty, even though isNew is set.
  MarketListItem empty(QStringLiteral("c"), QStringLiteral("OTHER"), {}, QString(), QStringLiteral("C"), none);
  EXPECT_TRUE(empty.badgeText().isEmpty());
}

TEST(MarketListItem, AClickHandsCodeSectionAndLocationToTheAction) {
  QStringList got;
  MarketListItem::Options o;
  o.locationCode = QStringLiteral("CU");
  MarketListItem tile(
      QStringLiteral("salmon"), QStringLiteral("FAUCET"),
      [&](const QString& code, const QString& section, const QString& location) { got << code << section << location; },
      QStringLiteral("fishes/15-salmon.png"), QStringLiteral("Salmon"), o);
  // The object name is built from the section and the code.
  EXPECT_EQ(tile.objectName(), QStringLiteral("marketListItem_FAUCET_salmon"));
  tile.resize(200, 100);
  tile.show();
  // A left click at the centre of the shown 200 × 100 tile fires the action with the code, the
  // section and the location code.
  QTest::mouseClick(&tile, Qt::LeftButton, {}, QPoint(100, 50));
  EXPECT_EQ(got, (QStringList{QStringLiteral("salmon"), QStringLiteral("FAUCET"), QStringLiteral("CU")}));
  // Without a location the action gets "".
  got.clear();
  MarketListItem bare(
      QStringLiteral("x"), QStringLiteral("STOCK"),
      [&](const QString& code, const QString& section, const QString& location) { got << code << section << location; },
      QString(), QStringLiteral("X"));
  // tap() fires the same action directly, without the tile being shown.
  bare.tap();
  EXPECT_EQ(got, (QStringList{QStringLiteral("x"), QStringLiteral("STOCK"), QString()}));
}

TEST(MarketListItem, ALongLabelAndAMissingPictureStillPaint) {
  MarketListItem tile(QStringLiteral("x"), QStringLiteral("OTHER"), {}, QStringLiteral("no/such.png"),
                      QString(300, QLatin1Char('W')), everything());
  tile.resize(120, 60);
  // Only checks that painting a 300-character label with a picture that cannot be found still
  // yields a non-null grab.
  const QPixmap shot = tile.grab();
  EXPECT_FALSE(shot.isNull());
}
