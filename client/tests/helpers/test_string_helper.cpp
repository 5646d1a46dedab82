// The app-string table and the image cache.
#include <gtest/gtest.h>

#include <QImage>

#include <limits>
#include <utility>
#include <vector>

#include "helper/internal_image_cache.h"
#include "helper/string_helper.h"
#include "png_bytes.h"

namespace {

// Tests the app-string table, which is built from a JSON array of area/message entries, and the
// image cache, which fetches bytes through an injected function. The table is checked for lookups,
// the text returned for a missing key, duplicate keys, placeholders left unchanged, input that
// fails to parse and compact number formatting. The cache is checked for fetching each path once
// after removing a leading "assets/", for storing nothing when a fetch throws, and for keeping
// bytes that do not decode.
TEST(StringHelper, MissingKeyNamesTheKey) {
  StringHelper table(R"([{"area":"x","message":"y"}])");
  // A missing key does not throw; it returns "missing_text in: " followed by the key, so the gap
  // on screen names the key.
  EXPECT_EQ(table.getAppString("about_app"), QStringLiteral("missing_text in: about_app"));
  EXPECT_EQ(table.getAppString("x"), QStringLiteral("y"));
}

TEST(StringHelper, LaterEntryWins) {
  // Two entries with the same area do not raise an error; the one read later replaces the earlier
  // message.
  StringHelper table(R"([{"area":"k","message":"a"},{"area":"k","message":"b"}])");
  EXPECT_EQ(table.getAppString("k"), QStringLiteral("b"));
}

TEST(StringHelper, PlaceholdersAndOtherCharactersStayAsTheyCame) {
  // The message holds a placeholder and two characters outside ASCII; the table must return all of
  // them exactly as given, with "#TIER#" left unsubstituted.
  QString text = QStringLiteral("[{\"area\":\"t\",\"message\":\"#TIER# ") + QChar(0xC3) + QChar(0xA9) +
                 QStringLiteral("\"},{\"area\":\"n\"}]");
  StringHelper table(text);
  EXPECT_EQ(table.getAppString("t"), QStringLiteral("#TIER# ") + QChar(0xC3) + QChar(0xA9));
  // An entry with no "message" gives an empty string. A "message" that is a number throws instead,
  // as the next test shows.
  EXPECT_EQ(table.getAppString("n"), QString());
}

TEST(StringHelper, BrokenResourceFails) {
  // Empty text, an object, an array holding a number, a numeric message and truncated JSON must
  // each throw; streaming the input names the case that did not.
  for (const char* bad : {"", "{}", "[1]", R"([{"area":"k","message":5}])", "[{"})
    EXPECT_ANY_THROW(StringHelper{bad}) << bad;
}

TEST(StringHelper, CompactNumbersRoundAsTheEnglishCompactNotation) {
  // At one decimal, halves round up: 1049 is 1.049K and gives "1K", while 1050 gives "1.1K". From
  // 10 of a unit upward the value rounds to a whole number: 12499 gives "12K" and 99500 gives
  // "100K". If rounding reaches 1000, the next unit takes over: 999500 gives "1M". Past T there is
  // no larger unit, so the largest qint64 gives "9223372T". A negative value below 1000 is
  // returned unchanged.
  const std::vector<std::pair<qint64, const char*>> cases{{0, "0"},
                                                          {7, "7"},
                                                          {999, "999"},
                                                          {1000, "1K"},
                                                          {1049, "1K"},
                                                          {1050, "1.1K"},
                                                          {1200, "1.2K"},
                                                          {1250, "1.3K"},
                                                          {9949, "9.9K"},
                                                          {9950, "10K"},
                                                          {12000, "12K"},
                                                          {12499, "12K"},
                                                          {99499, "99K"},
                                                          {99500, "100K"},
                                                          {999499, "999K"},
                                                          {999500, "1M"},
                                                          {999999, "1M"},
                                                          {1500000, "1.5M"},
                                                          {999999999, "1B"},
                                                          {3000000000, "3B"},
                                                          {999999999999, "1T"},
                                                          {7000000000000, "7T"},
                                                          {-5, "-5"},
                                                          {std::numeric_limits<qint64>::max(), "9223372T"}};
  for (const auto& [count, text] : cases)
    EXPECT_EQ(StringHelper::compactNumber(count), QString::fromLatin1(text)) << count;
}

// A 2x2 red image encoded as PNG, which the cache can decode.
QByteArray redPng() {
  QImage image(2, 2, QImage::Format_ARGB32);
  image.fill(Qt::red);
  return pngBytes(image);
}

TEST(InternalImageCache, FetchesOncePerPathWithoutTheAssetsPrefix) {
  QStringList fetched;
  // The fetcher records every path it is asked for, so the test can count real fetches.
  InternalImageCache cache([&fetched](const QString& path) {
    fetched << path;
    return redPng();
  });
  auto first = cache.getCachedImage("assets/icons/buy.png");
  // Without the prefix the path maps to the same entry, so the cache returns the same object and
  // does not fetch again.
  auto second = cache.getCachedImage("icons/buy.png");
  EXPECT_EQ(first, second);
  // The fetcher receives the path with "assets/" already removed.
  EXPECT_EQ(fetched, QStringList{"icons/buy.png"});
  EXPECT_EQ(first->image().size(), QSize(2, 2));
  // Only one leading "assets/" is removed: "assets/assets/x.png" is fetched as "assets/x.png".
  cache.getCachedImage("assets/assets/x.png");
  EXPECT_EQ(fetched.last(), QStringLiteral("assets/x.png"));
}

TEST(InternalImageCache, FailedFetchStoresNothingAndUndecodableBytesStay) {
  int calls = 0;
  // The first call throws and every later call returns bytes that are not an image.
  InternalImageCache cache([&calls](const QString&) -> QByteArray {
    if (++calls == 1) throw std::runtime_error("no such resource");
    return QByteArray("not an image");
  });
  // The exception reaches the caller and nothing is cached, so the next call fetches again.
  EXPECT_THROW(cache.getCachedImage("a.png"), std::runtime_error);
  auto image = cache.getCachedImage("a.png");
  // Bytes that do not decode still give an object: a null image that keeps the raw bytes.
  EXPECT_TRUE(image->isNull());
  EXPECT_EQ(image->bytes(), QByteArray("not an image"));
  // That object is cached, so the third call does not fetch; calls stays at 2.
  EXPECT_EQ(cache.getCachedImage("a.png"), image);
  EXPECT_EQ(calls, 2);
}

}  // namespace
