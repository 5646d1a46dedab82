#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/ores.h"

// The fixed game data: items, cities, achievements, melds and the shop.
namespace bcr::catalogue {

// `Token` is an asset outside the four kinds the inventory screens know; only
// the test control's data sets hold one.
enum class ItemType { Equipment, Fish, Salvage, Resource, Token };
std::string_view toString(ItemType type);

// What may be done with an item, whatever its place.
struct ItemRules {
  bool droppable = true;
  bool listable = true;          // may be offered for sale on a market
  bool bidable = true;           // may be asked for on a market
  Ores recycleYield;             // nothing: it cannot be recycled
  std::int64_t boxCapacity = 0;  // a storage box: the room it adds to a city store
  bool lakeOnly = false;         // of no use at sea: sold and melded only while the home is the lake
  bool recyclable() const { return recycleYield != Ores{}; }
};

struct ItemDef {
  std::string code;
  std::string label;
  ItemType type;
  int tier;
  std::int64_t volumeHundredths;  // 50 = 0.5 units
  std::int64_t xpValue;
  std::string description;  // the text, then kVolumeMark and kTierMark (or neither)
  bool autoReleasable;      // fish only
  ItemRules rules;
  std::string image() const;
  // The description without the inventory's volume and tier marks, for the
  // pages that show it as it stands.
  std::string plainDescription() const;
};

// The marks the screens replace in a description: an item's volume and tier
// (inventory, market), the experience a meld product or a find brings.
inline constexpr std::string_view kVolumeMark = "#VOL#";
inline constexpr std::string_view kTierMark = "#tier#";
inline constexpr std::string_view kXpMark = "#XP#";
// `text` without its volume and tier marks (and the space before each).
std::string withoutMarks(std::string text);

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

// A recipe, named by its product's code (the meld code).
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

// The shop's big ship: bought as a new boat at the home port, offered only
// once the player has a home city.
inline constexpr const char* kVesselOffer = "vessel";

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

// A find of a fishing trip that is not kept (a message in a bottle): its
// experience counts at once.
struct CatchEventDef {
  std::string code;
  std::string label;
  std::string description;  // "#XP#" stands where the experience is shown
  std::string image;
  std::int64_t xpValue;
};
const std::vector<CatchEventDef>& catchEvents();
const CatchEventDef* findCatchEvent(std::string_view code);

// Recipes in their fixed order (their products' tiers are not sorted).
const std::vector<MeldDef>& melds();
const MeldDef* findMeld(std::string_view productCode);
// The recipes the item goes into, in the recipes' order, each once.
const std::vector<const MeldDef*>& meldsUsing(std::string_view code);
// True when the item goes into at least one recipe.
bool isMeldIngredient(std::string_view code);

const PartStats* findPart(std::string_view code);

const std::vector<ShopOffer>& shopOffers();
// The offer of an item in the shop for coins or for ore, or nullptr.
const ShopOffer* findShopOffer(std::string_view code, PriceKind kind);
// The date from which the shop's offers count (fixed, so "new" marks fade).
inline constexpr std::int64_t kShopOffersSince = 1767225600;  // 2026-01-01

// A picture path as the resources serve it: without a leading "assets/".
std::string_view servedPath(std::string_view path);
// Every picture path the records above name, for checks against the resources.
std::vector<std::string> picturePaths();

}  // namespace bcr::catalogue
