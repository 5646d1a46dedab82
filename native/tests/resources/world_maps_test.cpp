// The two Tiled maps of the world as files: what the client's map loader and
// the Tiled editor both need from them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "core/base/resource_store.h"
#include "picture_checks.h"

namespace {

using nlohmann::json;

// Fetches and parses a served JSON file, recording failures without stopping the test. A missing
// path gives an empty object, so the caller's later at() lookups throw and fail the test. A
// non-ASCII byte is reported once per file (the break), and malformed JSON makes parse throw.
json served(const std::string& path) {
  const auto bytes = bcr::resources::find(path);
  if (!bytes) {
    ADD_FAILURE() << "not served: " << path;
    return json::object();
  }
  for (const char c : *bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ADD_FAILURE() << "not ASCII: " << path;
      break;
    }
  }
  return json::parse(*bytes);
}

class WorldMapFile : public ::testing::TestWithParam<const char*> {};

TEST_P(WorldMapFile, IsATiledMapTheClientAndTheEditorBothRead) {
  const std::string directory = "images/game/tile/";
  const json map = served(directory + GetParam());
  ASSERT_TRUE(map.is_object());
  // The maps are pinned to one exact Tiled version string.
  EXPECT_EQ(map.at("tiledversion"), "1.3.5");
  EXPECT_EQ(map.at("type"), "map");
  EXPECT_EQ(map.at("orientation"), "orthogonal");
  EXPECT_EQ(map.at("infinite"), false);
  EXPECT_EQ(map.at("width"), 1);
  EXPECT_EQ(map.at("height"), 1);
  const int tileWidth = map.at("tilewidth");
  const int tileHeight = map.at("tileheight");
  // one Tiled tile drawn at 3008 x 2048: the same scale across and down
  EXPECT_EQ(3008 * tileHeight, 2048 * tileWidth);

  int firstgid = 0;
  int gids = 0;
  for (const json& ref : map.at("tilesets")) {
    // Exactly two keys means the reference holds only firstgid and source, so the tileset comes
    // from its own served file.
    EXPECT_EQ(ref.size(), 2u) << "an embedded tileset empties the map";
    // firstgid must strictly increase from one reference to the next, so the gid ranges of the
    // tilesets stay in order.
    EXPECT_GT(ref.at("firstgid").get<int>(), firstgid);
    firstgid = ref.at("firstgid");
    const std::string source = ref.at("source");
    EXPECT_NE(source.find(".json"), std::string::npos);
    // Source and image must be bare file names, so both resolve inside the same tile directory.
    EXPECT_EQ(source.find('/'), std::string::npos);
    const json tileset = served(directory + source);
    EXPECT_EQ(tileset.at("type"), "tileset");
    // Tiled draws a tile at its tileset's size, the client at the forced size:
    // they agree only when the two are the map's tile.
    EXPECT_EQ(tileset.at("tilewidth"), tileWidth) << source;
    EXPECT_EQ(tileset.at("tileheight"), tileHeight) << source;
    EXPECT_EQ(tileset.at("margin"), 0);
    EXPECT_EQ(tileset.at("spacing"), 0);
    const int columns = tileset.at("columns");
    // With no margin or spacing, the image must be exactly columns tiles wide, and tilecount must
    // be columns times the whole rows. For example, 4 columns of 64-pixel tiles need imagewidth
    // 256, and an imageheight of 200 gives 3 rows, so 12 tiles.
    EXPECT_EQ(tileset.at("imagewidth").get<int>(), columns * tileWidth) << source;
    EXPECT_EQ(tileset.at("tilecount").get<int>(), columns * (tileset.at("imageheight").get<int>() / tileHeight));
    const std::string image = tileset.at("image");
    EXPECT_EQ(image.find('/'), std::string::npos);
    const auto bytes = bcr::resources::find(directory + image);
    ASSERT_TRUE(bytes) << "not served: " << image;
    const auto png = picture_checks::readPng(*bytes);
    ASSERT_TRUE(png) << image;
    EXPECT_EQ(png->width, tileset.at("imagewidth").get<std::uint32_t>()) << image;
    EXPECT_EQ(png->height, tileset.at("imageheight").get<std::uint32_t>()) << image;
    // After the loop, gids is one past the last gid of the last tileset, so the valid gids run
    // from 1 up to gids minus one.
    gids = firstgid + tileset.at("tilecount").get<int>();
  }

  bool anchors = false;
  for (const json& layer : map.at("layers")) {
    const std::string type = layer.at("type");
    if (type == "tilelayer") {
      EXPECT_EQ(layer.at("width"), 1);
      EXPECT_EQ(layer.at("height"), 1);
      EXPECT_FALSE(layer.contains("encoding")) << "plain array data only";
      EXPECT_FALSE(layer.contains("chunks"));
      ASSERT_TRUE(layer.at("data").is_array());
      for (const json& gid : layer.at("data")) {
        EXPECT_GT(gid.get<std::int64_t>(), 0);
        // Tiled stores flip flags in the high bits of a gid, so a flipped tile exceeds gids; 0, an
        // empty cell, is refused too.
        EXPECT_LT(gid.get<std::int64_t>(), gids) << "unknown gid or flip bits";
      }
    } else if (type == "objectgroup" && layer.at("name") == "anchors") {
      anchors = true;
      EXPECT_EQ(layer.at("visible"), true);
      for (const json& object : layer.at("objects")) {
        EXPECT_TRUE(object.at("type").is_string()) << object.dump();
        EXPECT_FALSE(object.contains("class"));
      }
    }
  }
  EXPECT_TRUE(anchors);
}

// Both world maps run through the same checks.
INSTANTIATE_TEST_SUITE_P(Maps, WorldMapFile, ::testing::Values("ocean_map.json", "lake_map.json"));

}  // namespace
