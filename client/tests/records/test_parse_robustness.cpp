// Random, mangled and truncated texts fed to every parse function: none may
// crash, hang or throw anything but RecordParseError.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "parse_entry_points.h"
#include "record_test_support.h"

namespace {

using parse_entry_points::entryPoints;

// Counts how the texts fared, so a run that never parses anything is noticed.
struct Outcome {
  // Calls that returned without throwing.
  int parsed = 0;
  // Calls that threw RecordParseError.
  int refused = 0;
};

// Runs the text through every entry point. A RecordParseError counts as a refusal. Any other
// std::exception fails the test, naming the entry point and showing the first 200 characters of
// the text.
void feedEverywhere(const QString& text, Outcome& outcome) {
  for (const auto& [name, parse] : entryPoints()) {
    try {
      parse(text);
      ++outcome.parsed;
    } catch (const RecordParseError&) {
      ++outcome.refused;
    } catch (const std::exception& e) {
      ADD_FAILURE() << name << " threw a foreign error: " << e.what() << "\n  on: " << text.left(200).toStdString();
    }
  }
}

// Keys the records read, so that random objects reach deep into them.
const char* const kKeys[] = {
    "chat",
    "lotteryWins",
    "tier",
    "wallet",
    "network",
    "listenAddresses",
    "meldInfo",
    "resources",
    "snacks",
    "deliveryFromMarket",
    "vehicleInBattleEvent",
    "tokenDelivery",
    "newAchievementEvents",
    "amount",
    "type",
    "time",
    "user",
    "msg",
    "TierID",
    "balance",
    "errorDescription",
    "Content",
    "proffesion",
    "cities",
    "vechicles",
    "base",
    "facilities",
    "work",
    "product",
    "cost",
    "engine",
    "weapons",
    "hullPlates",
    "expansionPlates",
    "inventory",
    "route",
    "code",
    "level",
    "health",
    "speedModifier",
    "embarkableRoutes",
    "costOfAddingMine",
    "costOfUpgrade",
    "dismantleGain",
    "Items",
    "MaxCapacity",
    "CurrentCapacity",
    "log",
    "rounds",
    "spoils",
    "pirateAtEnd",
    "fishermanAtEnd",
    "routeInfo",
    "inventoryInfo",
    "melds",
    "asset",
    "missingItems",
    "InventoryItems",
    "items",
    "MonetaryItems",
    "OreItems",
    "Transactions",
    "eventSource",
    "Type",
    "obtained",
    "area",
    "message",
    "fe",
    "ID",
    "Quantity",
    "Volume",
    "volume",
    "isListable",
    "tokenId",
};

// Builds random JSON texts from a seeded mt19937, so a given seed gives the same texts each run on
// the same standard library. Keys come from kKeys so that values land where the records look.
class RandomJson {
 public:
  explicit RandomJson(unsigned seed) : m_random(seed) {}

  // About one document in three is an array; the rest are objects.
  std::string document() { return pick(3) == 0 ? array(0) : object(0); }

 private:
  // Uniform choice from 0 to n − 1.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

  std::string value(int depth) {
    // Past depth 4 the choice is 0 to 8, which leaves out the array and object cases, so nesting
    // stops growing.
    switch (pick(depth > 4 ? 9 : 11)) {
      case 0:
        return "null";
      case 1:
        return pick(2) ? "true" : "false";
      case 2:
        return std::to_string(std::uniform_int_distribution<long long>(-1000000, 1000000)(m_random));
      case 3:
        return pick(2) ? "3.0" : "-0.25e3";
      case 4:
        // Each is one beyond the range of a signed 64-bit integer.
        return pick(2) ? "9223372036854775808" : "-9223372036854775809";
      case 5:
        return "\"FISH\"";
      case 6:
        return "\"\\u00e9\\ud83d\\ude00\"";
      case 7:
        return "\"meld\"";
      case 8:
        return "\"\"";
      case 9:
        return array(depth + 1);
      default:
        return object(depth + 1);
    }
  }

  std::string array(int depth) {
    std::string out = "[";
    // Zero to three elements with a comma after all but the last, so pick(4) == 0 gives "[]".
    for (int i = pick(4); i > 0; --i) {
      out += value(depth) + (i > 1 ? "," : "");
    }
    return out + "]";
  }

  std::string object(int depth) {
    std::string out = "{";
    // Zero to five members; keys can repeat within one object.
    for (int i = pick(6); i > 0; --i) {
      out += "\"" + std::string(kKeys[pick(int(std::size(kKeys)))]) + "\":" + value(depth) + (i > 1 ? "," : "");
    }
    return out + "}";
  }

  std::mt19937 m_random;
};

}  // namespace

TEST(ParseRobustness, RandomDocumentsGiveOnlyParseErrors) {
  // A fixed seed makes any failure repeat on the next run.
  RandomJson random(20261214);
  Outcome outcome;
  for (int i = 0; i < 3000; ++i) {
    feedEverywhere(QString::fromStdString(random.document()), outcome);
  }
  // Both counts must be above zero, so the texts reach past the first checks and some are also
  // refused.
  EXPECT_GT(outcome.parsed, 0);
  EXPECT_GT(outcome.refused, 0);
}

TEST(ParseRobustness, TruncatedDocumentsGiveOnlyParseErrors) {
  RandomJson random(7);
  Outcome outcome;
  for (int i = 0; i < 40; ++i) {
    const QString text = QString::fromStdString(random.document());
    // Feeds every proper prefix, from the empty text up to one character short of the whole.
    for (qsizetype length = 0; length < text.size(); ++length) {
      feedEverywhere(text.left(length), outcome);
    }
  }
  EXPECT_GT(outcome.refused, 0);
}

TEST(ParseRobustness, RandomBytesGiveOnlyParseErrors) {
  std::mt19937 random(99);
  Outcome outcome;
  for (int i = 0; i < 500; ++i) {
    QByteArray bytes;
    // Zero to 40 bytes of any value.
    for (int n = std::uniform_int_distribution<int>(0, 40)(random); n > 0; --n) {
      bytes.append(char(std::uniform_int_distribution<int>(0, 255)(random)));
    }
    // The same bytes read as UTF-8, where invalid sequences become replacement characters, and as
    // Latin-1 give two different texts.
    feedEverywhere(QString::fromUtf8(bytes), outcome);
    feedEverywhere(QString::fromLatin1(bytes), outcome);
  }
  EXPECT_GT(outcome.refused, 0);
}

TEST(ParseRobustness, DeepNestingIsRefusedWithoutOverflow) {
  // Decoding is shared by every parse function, so a few of them suffice here.
  const qsizetype depth = 100000;
  // 100000 levels of objects, each holding the next under "base".
  QString objects;
  for (qsizetype i = 0; i < depth; ++i) {
    objects += qs(R"({"base":)");
  }
  // Deep bare arrays, deep arrays under a chat key, and deep objects nested through base.
  const QString texts[] = {
      QString(depth, u'[') + QString(depth, u']'),
      qs(R"({"chat":)") + QString(depth, u'[') + QString(depth, u']') + qs("}"),
      objects + qs("{}") + QString(depth, u'}'),
  };
  for (const QString& text : texts) {
    // Each must be refused with a RecordParseError rather than crashing on depth.
    EXPECT_THROW(meldContentFromJson(text), RecordParseError);
  }
  // Unknown keys are passed over, however deep their values.
  EXPECT_FALSE(vehicleFromJson(texts[2])->base->code);
  // The loop status reader must refuse both the deep bare array and the deep chat value.
  EXPECT_THROW(aLoopContentFromJson(texts[0]), RecordParseError);
  EXPECT_THROW(aLoopContentFromJson(texts[1]), RecordParseError);
}
