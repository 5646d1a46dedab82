#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The fixed game data: items, cities, achievements, melds and the shop.
namespace bcr::catalogue {

enum class ItemType { Equipment, Fish, Salvage, Resource };
std::string_view toString(ItemType type);

struct ItemDef {
  std::string code;
  std::string label;
  ItemType type;
  int tier;
  std::int64_t volumeHundredths;  // 50 = 0.5 units
  std::int64_t xpValue;
  std::string description;  // may hold "#VOL#" and "#tier#"
  bool autoReleasable;      // fish only
  std::string image() const;
};

struct CityDef {
  std::string code;
  std::string label;
  std::string oreCode;
};

struct AchievementDef {
  std::int64_t id;
  std::string code;
  std::string label;
  std::string description;
  std::string message;
  std::int64_t xpValue;
  std::string imageActive() const;
  std::string imageInactive() const;
};

struct Ingredient {
  std::string code;
  std::int64_t quantity;
};

struct MeldDef {
  std::string productCode;
  int ecosystem;
  std::vector<Ingredient> ingredients;
};

// What a boat part adds once fitted.
struct PartStats {
  std::string code;
  double speedModifier = 0;           // engines
  std::int64_t attackPoints = 0;      // weapons
  double accuracy = 0;                // weapons
  double criticalHitProbability = 0;  // weapons
  std::int64_t defensePoints = 0;     // hull plates
  std::int64_t inventoryBonus = 0;    // expansion plates
};

enum class PriceKind { Coin, Ore };

struct ShopOffer {
  std::int64_t shopId;
  std::string code;
  PriceKind priceKind;
  std::string priceTicker;  // "BCH" or an ore code
  std::int64_t price;       // satoshi, or units of the ore
  int itemType;             // 1 equipment, 2 ammunition, 3 resource
  std::int64_t maxQuantity;
};

const std::vector<ItemDef>& items();
const ItemDef* findItem(std::string_view code);

const std::vector<CityDef>& cities();
const CityDef* findCity(std::string_view code);
std::string cityImage(const CityDef& city);
// The label of a location code: a city, an anchorage or the lake.
std::string locationLabel(std::string_view code);

const std::vector<AchievementDef>& achievements();
const AchievementDef* findAchievement(std::string_view code);

const std::vector<MeldDef>& melds();

const PartStats* findPart(std::string_view code);

const std::vector<ShopOffer>& shopOffers();
// The date from which the shop's offers count (fixed, so "new" marks fade).
inline constexpr std::int64_t kShopOffersSince = 1767225600;  // 2026-01-01

// Every picture path the records above name, for checks against the resources.
std::vector<std::string> picturePaths();

}  // namespace bcr::catalogue
