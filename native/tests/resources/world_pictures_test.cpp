// Every picture of the world and its fleet that the client names: the map
// sprites at the exact sizes the map screens cut them by, and the menu icons,
// buttons and construct pictures of the map objects and the control center.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "core/base/resource_store.h"
#include "core/model/catalogue.h"
#include "picture_checks.h"

namespace {

// Drawn frame by frame or at a fixed size: the size must be exact.
const picture_checks::ExpectedPicture kMapPictures[] = {
    {"images/game/lighthouse-sprite.png", 10 * 76, 102},
    {"images/game/Factory-sprite-min.png", 8 * 119, 119},
    {"images/game/mine-AL-sprite.png", 14 * 116, 76},
    {"images/game/mine-CU-sprite.png", 14 * 116, 76},
    {"images/game/mine-FE-sprite.png", 14 * 116, 76},
    {"images/game/mine-TI-sprite.png", 14 * 116, 76},
    {"images/game/ribic-sprite.png", 5 * 500, 436},
    {"images/game/ribic-na-camcu-sprite.png", 5 * 704, 512},
    {"images/game/ribic-na-motornom-sprite.png", 5 * 769, 474},
    {"images/game/attack/explosion-9-30px.png", 9 * 30, 30},
    {"images/game/attack/explosion12-50px.png", 12 * 50, 50},
    {"images/game/attack/ammo-up.png", 30, 30},
    {"images/game/attack/ammo-right.png", 30, 30},
    {"images/game/factory-not-working.png", 119, 119},
    {"images/game/research.png", 91, 101},
    {"images/game/hometown-al-fe.png", 144, 102},
    {"images/game/hometown-cu-ti.png", 144, 102},
    {"images/game/town-al-fe.png", 89, 67},
    {"images/game/town-cu-ti.png", 79, 59},
    {"images/game/magic_pixel.png", 1, 1},
    {"images/game/control-non-active.png", 60, 60},
    {"images/game/boat-number-background.png", 62, 54},
    {"images/game/mala-mapa.png", 500, 340},
    {"images/game/mala-mapa-AL.png", 500, 340},
    {"images/game/mala-mapa-CU.png", 500, 340},
    {"images/game/mala-mapa-FE.png", 500, 340},
    {"images/game/mala-mapa-TI.png", 500, 340},
};

// Scaled by the client to the size it draws them at: only their presence and
// wholeness matter, and a square picture for the round menu buttons.
const char* const kMenuPictures[] = {
    "images/game/change-profession-disabled.png",
    "images/game/change-profession-to-fisherman.png",
    "images/game/change-profession-to-pirate.png",
    "icons/news-feed.png",
    "icons/CanEquip.png",
    "icons/CanEquip-non-active.png",
    "icons/inventory-non-active.png",
    "icons/CanInventory-disabled.png",
    "icons/CanRepair.png",
    "icons/CanRepair-non-active.png",
    "icons/CanPayForRepair.png",
    "icons/CanPayForRepair-non-active.png",
    "icons/transfer-inventory.png",
    "icons/transfer-inventory-disabled.png",
    "icons/CanEmbarkAlderon.png",
    "icons/CanEmbarkCudworth.png",
    "icons/CanEmbarkFengxiang.png",
    "icons/CanEmbarkTijuana.png",
    "icons/CanEmbarkBeachBar.png",
    "icons/CanEmbarkLighthouse.png",
    "icons/CanAddMine.png",
    "icons/CanAddMine-non-active.png",
    "icons/CanAddFactory.png",
    "icons/CanAddFactory-non-active.png",
    "icons/CanAddResearchCentre.png",
    "icons/CanAddResearchCentre-non-active.png",
    "icons/market-non-active.png",
    "icons/CanDismantle.png",
    "icons/CanDismantle-non-active.png",
    "icons/CanUpgrade.png",
    "icons/CanUpgrade-non-active.png",
    "icons/CanAssignNewWork.png",
    "icons/CanAssignNewWork-non-active.png",
    "icons/CanCancelWork.png",
    "icons/CanCancelWork-non-active.png",
    "icons/IsAutoWorkSet.png",
    "icons/CanSetAutoWork.png",
    "icons/CanSetAutoWork-non-active.png",
    "icons/al.png",
    "icons/fe.png",
    "icons/cu.png",
    "icons/ti.png",
    "icons/AL.png",
    "icons/FE.png",
    "icons/CU.png",
    "icons/TI.png",
    "icons/Al.png",
    "icons/Fe.png",
    "icons/Cu.png",
    "icons/Ti.png",
    "icons/level-up-arrow.png",
    "buttons/back.png",
    "buttons/forward.png",
    "buttons/equip.png",
};

const char* const kOtherPictures[] = {
    "buttons/auto.png",
    "buttons/random.png",
    "constructs/13-fishing-boat.png",
    "constructs/13-pirate-boat.png",
    "constructs/fe.png",
    "constructs/mixed-cargo.png",
    "constructs/armor-piercing-ammo.png",
    "constructs/anti-infantry-ammo.png",
    "constructs/res-fish-radar.png",
    "constructs/res-ship-radar.png",
    "constructs/res-mk2-weapons.png",
    "constructs/res-engines.png",
    "constructs/res-cargo.png",
    "constructs/ore-al.png",
    "constructs/ore-cu.png",
    "constructs/ore-fe.png",
    "constructs/ore-ti.png",
    "fishes/15-salmon.png",
};

std::optional<picture_checks::PngInfo> servedPng(const std::string& path) {
  const auto bytes = bcr::resources::find(path);
  if (!bytes) return std::nullopt;
  return picture_checks::readPng(*bytes);
}

TEST(WorldPictures, EveryMapSpriteIsServedAtTheSizeTheMapCutsItBy) {
  for (const auto& picture : kMapPictures) EXPECT_EQ(picture_checks::sizeMismatch(picture), "");
}

TEST(WorldPictures, EveryMenuIconAndButtonIsServedSquare) {
  for (const char* path : kMenuPictures) {
    const auto png = servedPng(path);
    ASSERT_TRUE(png) << "not served whole: " << path;
    EXPECT_EQ(png->width, png->height) << path;
    EXPECT_GE(png->width, 20u) << path;
  }
  for (const char* path : kOtherPictures) EXPECT_TRUE(servedPng(path)) << "not served whole: " << path;
}

// The mine of a city produces the ore its code names: "icons/FE.png" (the
// mine's "Produces", the upgrade price) is iron, the very nugget of
// "icons/fe.png" and "icons/Fe.png"; the city's own emblem is elsewhere.
TEST(WorldPictures, ACitysCodeNamesTheOreItsMineProducesAndItsEmblemIsApart) {
  for (const bcr::catalogue::CityDef& city : bcr::catalogue::cities()) {
    std::string capitalised = city.oreCode;
    capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
    const auto ore = bcr::resources::find("icons/" + city.code + ".png");
    ASSERT_TRUE(ore) << city.code;
    EXPECT_EQ(ore, bcr::resources::find("icons/" + city.oreCode + ".png")) << city.code;
    EXPECT_EQ(ore, bcr::resources::find("icons/" + capitalised + ".png")) << city.code;
    const std::string emblemPath = bcr::catalogue::cityImage(city);
    const auto emblem = servedPng(emblemPath);
    ASSERT_TRUE(emblem) << emblemPath;
    EXPECT_EQ(emblem->width, 128u) << emblemPath;
    EXPECT_NE(bcr::resources::find(emblemPath), ore) << emblemPath;
  }
}

TEST(WorldPictures, EveryFacilityHasAPictureForEachLevel) {
  for (const char* kind : {"mine", "factory", "research-centre"}) {
    for (int level = 1; level <= 5; ++level) {
      const std::string path = std::string("constructs/") + kind + "-lvl-" + std::to_string(level) + ".png";
      const auto png = servedPng(path);
      ASSERT_TRUE(png) << "not served whole: " << path;
      EXPECT_EQ(png->width, 128u) << path;
    }
  }
}

// A boat is drawn at the size of its picture, centred on its anchor: the
// four pictures of one heading (either side, either profession) share it.
TEST(WorldPictures, EveryHeadingHasItsFourBoatsOfOneSize) {
  for (int heading = 1; heading <= 12; ++heading) {
    const std::string number = std::to_string(heading);
    const auto first = servedPng("images/game/ships/R-" + number + ".png");
    ASSERT_TRUE(first) << "R-" << heading;
    for (const char* kind : {"L-", "P-R-", "P-L-"}) {
      const auto png = servedPng("images/game/ships/" + std::string(kind) + number + ".png");
      ASSERT_TRUE(png) << kind << heading;
      EXPECT_EQ(png->width, first->width) << kind << heading;
      EXPECT_EQ(png->height, first->height) << kind << heading;
    }
    // across for 3 and 9, upright for 12 and 6
    if (heading % 6 == 3) {
      EXPECT_GT(first->width, first->height) << heading;
    }
    if (heading % 6 == 0) {
      EXPECT_LT(first->width, first->height) << heading;
    }
  }
}

}  // namespace
