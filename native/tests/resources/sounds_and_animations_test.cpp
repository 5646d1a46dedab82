/*
 * Checks the served sounds and animations by their content. Every effect the client names must be
 * served in a WAVE or Ogg container, and every audio/ entry must have one and be long enough to
 * hear. The loading GIF must have more than one frame at 60 by 60. The splash file must be plain
 * ASCII JSON with a format header and unique shape ids, and its splash animation's tracks may only
 * use declared shapes, properties and curves. The Splash fixture parses the file once per test,
 * and splashAnimation picks the animation named splash or throws.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <set>
#include <string>

#include "core/base/resource_store.h"
#include "picture_checks.h"
#include "resource_table.h"

namespace {

// Every effect the client plays, by the name it plays it under.
const char* const kClientSounds[] = {
    "audio/lake_sound.mp3",     "audio/level_up.mp3",        "audio/got_achievement.mp3", "audio/got_stock.mp3",
    "audio/won_a_lottery.mp3",  "audio/tokens_received.mp3", "audio/listing_closed.mp3",  "audio/cancel_listing.mp3",
    "audio/cancel_bid.mp3",     "audio/bidding_close.mp3",   "audio/fish_it.mp3",         "audio/shop_payment.mp3",
    "audio/recycle.mp3",        "audio/drop_asset.mp3",      "audio/market_sucess.mp3",   "audio/meld_done.mp3",
    "audio/facility_built.mp3", "audio/cannon_fire.mp3",     "audio/cannon_hit.mp3",      "audio/cannon_miss.mp3",
    "audio/sunk_ship.mp3",
};

// The container is judged by its leading tags, not by the .mp3 names: "RIFF" at offset 0 and
// "WAVE" at offset 8, or "OggS" at offset 0. More than 44 bytes, the size of a canonical WAV
// header, means a header with no samples is refused.
bool hasKnownSoundContainer(std::string_view bytes) {
  const bool wave = bytes.size() > 44 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
  const bool ogg = bytes.size() > 4 && bytes.substr(0, 4) == "OggS";
  return wave || ogg;
}

TEST(Sounds, EveryEffectTheClientPlaysIsServed) {
  for (const char* path : kClientSounds) {
    const auto bytes = bcr::resources::find(path);
    ASSERT_TRUE(bytes.has_value()) << "not served: " << path;
    EXPECT_TRUE(hasKnownSoundContainer(*bytes)) << path;
  }
}

TEST(Sounds, EveryServedSoundHasAKnownContainerAndData) {
  for (const auto& entry : bcr::resources::table()) {
    if (!entry.path.starts_with("audio/")) continue;
    EXPECT_TRUE(hasKnownSoundContainer(entry.bytes)) << entry.path;
    // 4000 bytes is the floor below which a sound counts as too short.
    EXPECT_GT(entry.bytes.size(), 4000u) << "too short to hear: " << entry.path;
  }
}

TEST(Animations, LoadingAnimationIsAnAnimatedGif) {
  const auto bytes = bcr::resources::find("animations/double_ring_loading_io.gif");
  ASSERT_TRUE(bytes.has_value());
  const auto frames = picture_checks::countGifFrames(*bytes);
  ASSERT_TRUE(frames.has_value());
  EXPECT_GT(*frames, 1);
  // The GIF logical screen size is two little-endian 16-bit fields at bytes 6 to 9, after the
  // six-byte signature; for example, bytes 0x3C and 0x00 give 60.
  const auto width = static_cast<unsigned char>((*bytes)[6]) | (static_cast<unsigned char>((*bytes)[7]) << 8);
  const auto height = static_cast<unsigned char>((*bytes)[8]) | (static_cast<unsigned char>((*bytes)[9]) << 8);
  EXPECT_EQ(width, 60);
  EXPECT_EQ(height, 60);
}

class Splash : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto bytes = bcr::resources::find("animations/splash.flr");
    ASSERT_TRUE(bytes.has_value());
    // Every byte must be ASCII, and the ASSERT in SetUp stops the test at the first byte that is
    // not, before the document is parsed.
    for (unsigned char byte : *bytes) ASSERT_LT(byte, 0x80);
    m_doc = nlohmann::json::parse(*bytes);
  }
  const nlohmann::json& splashAnimation() const {
    for (const auto& animation : m_doc.at("animations")) {
      // value gives "" for an animation without a name, so such entries are skipped rather than
      // throwing.
      if (animation.value("name", "") == "splash") return animation;
    }
    // gtest reports this exception as a failure of the test that asked for the animation.
    throw std::runtime_error("no animation named splash");
  }
  nlohmann::json m_doc;
};

TEST_F(Splash, HasTheFormatHeaderAndUniqueShapes) {
  EXPECT_EQ(m_doc.at("format"), "bcr-vector-animation");
  EXPECT_EQ(m_doc.at("version"), 1);
  EXPECT_GT(m_doc.at("width").get<double>(), 0);
  EXPECT_GT(m_doc.at("height").get<double>(), 0);
  const std::set<std::string> types{"rect", "ellipse", "path", "text"};
  std::set<std::string> ids;
  bool hasTitle = false;
  for (const auto& shape : m_doc.at("shapes")) {
    // Ids must be unique because tracks refer to shapes by id.
    EXPECT_TRUE(ids.insert(shape.at("id").get<std::string>()).second) << shape.at("id");
    EXPECT_TRUE(types.count(shape.at("type").get<std::string>())) << shape.at("id");
    if (shape.value("text", "") == "BrineCrest") hasTitle = true;
  }
  EXPECT_TRUE(hasTitle);
}

TEST_F(Splash, SplashAnimationLoopsOverKnownShapesAndProperties) {
  const auto& animation = splashAnimation();
  const double duration = animation.at("duration");
  EXPECT_GT(duration, 0.0);
  EXPECT_TRUE(animation.at("loop").get<bool>());
  std::set<std::string> ids;
  for (const auto& shape : m_doc.at("shapes")) ids.insert(shape.at("id"));
  const std::set<std::string> properties{"x", "y", "rotation", "scale", "scaleX", "scaleY", "opacity"};
  const std::set<std::string> curves{"linear", "easeInOut", "hold"};
  ASSERT_FALSE(animation.at("tracks").empty());
  for (const auto& track : animation.at("tracks")) {
    EXPECT_TRUE(ids.count(track.at("shape"))) << track.dump();
    EXPECT_TRUE(properties.count(track.at("property"))) << track.dump();
    double last = -1.0;
    for (const auto& key : track.at("keys")) {
      // A key is [time, value] or [time, value, curve].
      ASSERT_TRUE(key.size() == 2 || key.size() == 3) << key.dump();
      const double time = key[0];
      // Key times must not decrease, and last starts at -1 so a first key at time 0 passes; the
      // 1e-9 margin lets a last key sit at the duration despite rounding.
      EXPECT_GE(time, last) << track.dump();
      EXPECT_LE(time, duration + 1e-9) << track.dump();
      EXPECT_TRUE(key[1].is_number()) << key.dump();
      if (key.size() == 3) {
        EXPECT_TRUE(curves.count(key[2])) << key.dump();
      }
      last = time;
    }
  }
}

}  // namespace
