/*
 * Checks the pictures the resource table serves. Each path in kClientPictures, kCataloguePictures
 * and the catalogue's records must exist as a whole PNG of the expected size. Each medal must have
 * distinct earned and not-earned drawings, and every served PNG must carry an alpha channel. A
 * last test feeds readPng and countGifFrames damaged input to show that they refuse it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/model/catalogue.h"
#include "core/base/resource_store.h"
#include "picture_checks.h"
#include "resource_table.h"

namespace {

// Every picture the client names, at the size it draws it.
const picture_checks::ExpectedPicture kClientPictures[] = {
    {"buttons/yes.png", 110, 44},
    {"buttons/no.png", 110, 44},
    {"buttons/close.png", 110, 44},
    {"buttons/confirm.png", 110, 44},
    {"buttons/cancel.png", 110, 44},
    {"buttons/close-x.png", 40, 40},
    {"buttons/minimize.png", 40, 40},
    {"buttons/username-btn.png", 50, 50},
    {"buttons/avatar-btn.png", 50, 50},
    {"buttons/auto-release.png", 50, 50},
    {"buttons/volume-off-btn.png", 50, 50},
    {"buttons/volume-btn.png", 50, 50},
    {"buttons/information-i.png", 50, 50},
    {"buttons/information-background.png", 120, 200},
    {"icons/chat.png", 64, 64},
    {"icons/home-active.png", 65, 65},
    {"icons/home-non-active.png", 65, 65},
    {"icons/ocean.png", 65, 65},
    {"icons/ocean-active.png", 65, 65},
    {"icons/market-active.png", 65, 65},
    {"icons/market-non-active.png", 65, 65},
    {"icons/inventory-active.png", 65, 65},
    {"icons/inventory-non-active.png", 65, 65},
    {"icons/shop-active.png", 65, 65},
    {"icons/shop-non-active.png", 65, 65},
    {"icons/wallet-active.png", 65, 65},
    {"icons/wallet-non-active.png", 65, 65},
    {"icons/achievements-active.png", 65, 65},
    {"icons/achievements-non-active.png", 65, 65},
    {"icons/settings-active.png", 65, 65},
    {"icons/settings-non-active.png", 65, 65},
    {"icons/Al.png", 36, 36},
    {"icons/Fe.png", 36, 36},
    {"icons/Cu.png", 36, 36},
    {"icons/Ti.png", 36, 36},
    {"icons/user-avatar.png", 80, 80},
    {"icons/green-light.png", 20, 20},
    {"icons/orange-light.png", 20, 20},
    {"icons/red-light.png", 20, 20},
    {"icons/bitcoin-cash.png", 32, 32},
    {"icons/users-online.png", 32, 32},
    {"icons/meld-header-icon.png", 32, 32},
    {"icons/buy.png", 80, 80},
    {"icons/news-feed.png", 60, 60},
    {"icons/fish-it-active.png", 85, 85},
    {"icons/fish-it-disabled.png", 85, 85},
    {"icons/meld-active.png", 60, 60},
    {"icons/listing-active.png", 60, 60},
    {"icons/listing-non-active.png", 60, 60},
    {"icons/drop-active.png", 60, 60},
    {"icons/auto-release.png", 60, 60},
    {"icons/auto-release-active.png", 60, 60},
    {"icons/recycle.png", 60, 60},
    {"icons/canupgrade.png", 60, 60},
    {"icons/bidding-active.png", 60, 60},
    {"icons/bidding-non-active.png", 60, 60},
    {"images/game/change-profession-disabled.png", 60, 60},
    {"images/game/change-profession-to-fisherman.png", 60, 60},
    {"images/game/change-profession-to-pirate.png", 60, 60},
    {"achievement/star-illumination-background.png", 230, 230},
    {"achievement/stars.png", 180, 60},
    {"achievement/36-level-up.png", 200, 200},
    {"achievement/game-stock-delivered.png", 200, 200},
    {"achievement/won-a-lottery.png", 200, 200},
    {"buttons/bid.png", 30, 30},
    {"buttons/close-x-red.png", 30, 30},
    {"buttons/plus.png", 30, 30},
    {"buttons/plus-non-active.png", 30, 30},
    {"buttons/copy.png", 40, 40},
    {"buttons/open-in-browser.png", 40, 40},
    {"icons/add-new-token.png", 128, 128},
    {"icons/bitcoin-cash-for-transfer.png", 40, 40},
    {"icons/wallet-reinitialize.png", 80, 80},
    {"icons/token-sell.png", 80, 80},
    {"icons/payment-addresses.png", 80, 80},
    {"icons/mnemonic-string.png", 80, 80},
    {"icons/tranfer-quarter.png", 80, 80},
    {"icons/transfer-half.png", 80, 80},
    {"icons/transfer-three-quarters.png", 80, 80},
    {"icons/transfer-all.png", 80, 80},
    {"constructs/08-share.png", 128, 128},
    {"constructs/gold-draft.png", 128, 128},
    {"constructs/silver-draft.png", 128, 128},
    {"constructs/vessel.png", 128, 128},
    {"tokens/custom-token.png", 128, 128},
    {"tokens/stock.png", 128, 128},
};

TEST(Pictures, EveryPictureTheClientNamesIsServedAtItsSize) {
  // EXPECT rather than ASSERT, so one run lists every missing or wrongly sized picture; an empty
  // string means the picture passed.
  for (const auto& picture : kClientPictures) EXPECT_EQ(picture_checks::sizeMismatch(picture), "");
}

// The item pictures of the game's catalogue, as its records name them.
const char* const kCataloguePictures[] = {
    "fishes/15-salmon.png",
    "fishes/trout.png",
    "fishes/perch.png",
    "fishes/carp.png",
    "fishes/pike.png",
    "fishes/eel.png",
    "fishes/cod.png",
    "fishes/tuna.png",
    "fishes/golden-carp.png",
    "fishes/bottle.png",
    "constructs/boat.png",
    "constructs/motor-boat.png",
    "constructs/cannon-mk1.png",
    "constructs/cannon-mk2.png",
    "constructs/hull-plate-mk1.png",
    "constructs/cargo-plate-mk1.png",
    "constructs/engine-mk1.png",
    "constructs/engine-mk2.png",
    "constructs/armor-piercing-ammo.png",
    "constructs/anti-infantry-ammo.png",
    "constructs/box-small.png",
    "constructs/scrap-metal.png",
    "constructs/old-anchor.png",
    "constructs/bait.png",
    "constructs/rope.png",
    "constructs/fish-platter.png",
    "constructs/sea-chest.png",
};

// Every catalogue item picture is 128 by 128. ASSERT stops at the first picture that is missing or
// not a whole PNG, since its size cannot be read.
TEST(Pictures, EveryCatalogueItemHasItsPicture) {
  for (const char* path : kCataloguePictures) {
    const auto bytes = bcr::resources::find(path);
    ASSERT_TRUE(bytes.has_value()) << "not served: " << path;
    const auto png = picture_checks::readPng(*bytes);
    ASSERT_TRUE(png.has_value()) << path;
    EXPECT_EQ(png->width, 128u) << path;
    EXPECT_EQ(png->height, 128u) << path;
  }
}

// Every picture path the library's own records hand out (items, achievement
// medals earned and not earned, city emblems) must be served, so a record can
// never name a picture the table lacks.
TEST(Pictures, EveryPictureTheRecordsNameIsServed) {
  const auto paths = bcr::catalogue::picturePaths();
  // An empty list would let the loop pass without checking anything, hence the ASSERT before it.
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    const auto bytes = bcr::resources::find(path);
    ASSERT_TRUE(bytes.has_value()) << "not served: " << path;
    const auto png = picture_checks::readPng(*bytes);
    ASSERT_TRUE(png.has_value()) << "not a whole PNG: " << path;
    // Medals are 200 pixels square and everything else 128: a path such as
    // achievement/first-catch.png must be 200 by 200, and fishes/trout.png 128 by 128.
    const std::uint32_t side = path.starts_with("achievement/") ? 200u : 128u;
    EXPECT_EQ(png->width, side) << path;
    EXPECT_EQ(png->height, side) << path;
  }
}

// The medals of every achievement the game knows, each earned and not earned
// yet ("-na"): the two drawings of one medal must not be the same picture.
const char* const kMedals[] = {
    "first-catch",  "keen-angler", "golden-luck", "first-meld",       "sea-legs",      "first-trade",
    "first-battle", "builder",     "ten-catches", "rowing-boat",      "motor-boat",    "home-port",
    "first-voyage", "tier-3",      "secret-eel",  "first-battle-won", "first-listing",
};

TEST(Pictures, EveryMedalIsServedEarnedAndNotEarned) {
  for (const char* code : kMedals) {
    // For the code first-catch the pair is achievement/first-catch.png and
    // achievement/first-catch-na.png, both 200 by 200.
    const std::string earned = std::string("achievement/") + code + ".png";
    const std::string notEarned = std::string("achievement/") + code + "-na.png";
    // earned and notEarned outlive each call, so the c_str pointers stay valid while sizeMismatch
    // reads them.
    EXPECT_EQ(picture_checks::sizeMismatch({earned.c_str(), 200, 200}), "");
    EXPECT_EQ(picture_checks::sizeMismatch({notEarned.c_str(), 200, 200}), "");
    const auto a = bcr::resources::find(earned);
    const auto b = bcr::resources::find(notEarned);
    ASSERT_TRUE(a && b) << code;
    // Equal bytes would mean the not-earned drawing is a copy of the earned one.
    EXPECT_NE(*a, *b) << code;
  }
}

// Walks the whole table rather than a list, so any PNG in the table is checked whether it is named
// anywhere or not; other file kinds are skipped.
TEST(Pictures, EveryServedPngIsWholeAndHasAnAlphaChannel) {
  int pictures = 0;
  for (const auto& entry : bcr::resources::table()) {
    if (!entry.path.ends_with(".png")) continue;
    ++pictures;
    const auto png = picture_checks::readPng(entry.bytes);
    ASSERT_TRUE(png.has_value()) << entry.path;
    // Only colour type 6, truecolour with alpha, passes.
    EXPECT_EQ(png->colourType, 6) << "no alpha channel: " << entry.path;
  }
  // Guards against the loop passing because the table held no PNG at all.
  EXPECT_GT(pictures, 0);
}

// Starts from a picture known to pass, then damages it in ways readPng must refuse.
TEST(PictureChecks, RefuseBrokenPictures) {
  const std::string whole(*bcr::resources::find("buttons/yes.png"));
  EXPECT_TRUE(picture_checks::readPng(whole).has_value());
  // Without the last byte, the final IEND chunk lacks its full 12 bytes, so the loop ends without
  // reaching IEND.
  EXPECT_FALSE(picture_checks::readPng(whole.substr(0, whole.size() - 1)).has_value());
  std::string flipped = whole;
  // IHDR spans bytes 8 to 32, so byte 40 is the last type byte of the second chunk; flipping one
  // bit there breaks that chunk's CRC.
  flipped[40] = static_cast<char>(flipped[40] ^ 0x10);
  EXPECT_FALSE(picture_checks::readPng(flipped).has_value());
  // Six bytes are too few to match the 8-byte PNG signature.
  EXPECT_FALSE(picture_checks::readPng("GIF89a").has_value());
  // A PNG does not start with a GIF header, so countGifFrames refuses it.
  EXPECT_FALSE(picture_checks::countGifFrames(whole).has_value());
}

}  // namespace
