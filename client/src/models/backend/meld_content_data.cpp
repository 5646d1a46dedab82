/*
 * Reads the meld recipes. Each MeldContent holds a shared Asset product, read by Asset::fromJson,
 * and a list of MeldItemMissingItem shortfalls. meldContentFromJson reads the whole JSON array. An
 * asset's "obtained" key is matched against the one-entry table obtainedValues.
 */
#include "models/backend/meld_content_data.h"

#include "models/field_reader.h"

const MeldEnumValues obtainedValues{{QStringLiteral("meld"), Obtained::MELD}};

// The unnamed parameter only picks this overload by enum type, so generic code can reach the table
// from Obtained alone.
const MeldEnumValues& enumTable(Obtained) { return obtainedValues; }

Asset Asset::fromJson(const JsonValue& object) {
  return readFields<Asset>(object, "Asset", "ID", &Asset::ID, "code", &Asset::code, "label", &Asset::label,
                           "description", &Asset::description, "power", &Asset::power, "image", &Asset::image,
                           "rndBumper", &Asset::rndBumper, "tier", &Asset::tier, "volume", &Asset::volume, "ecosystem",
                           &Asset::ecosystem, "rndScript", &Asset::rndScript, "obtained", &Asset::obtained, "tokenHex",
                           &Asset::tokenHex, "xpValue", &Asset::xpValue, "isListable", &Asset::isListable);
}

MeldItemMissingItem MeldItemMissingItem::fromJson(const JsonValue& object) {
  // missingQuantity is read as sent; it is not worked out here from the other two quantities.
  return readFields<MeldItemMissingItem>(
      object, "MeldItemMissingItem", "code", &MeldItemMissingItem::code, "label", &MeldItemMissingItem::label,
      "availableQuantity", &MeldItemMissingItem::availableQuantity, "requiredQuantity",
      &MeldItemMissingItem::requiredQuantity, "missingQuantity", &MeldItemMissingItem::missingQuantity);
}

MeldContent MeldContent::fromJson(const JsonValue& object) {
  return readFields<MeldContent>(object, "MeldContent", "asset", &MeldContent::asset, "hasMeld", &MeldContent::hasMeld,
                                 "quantity", &MeldContent::quantity, "isMeldable", &MeldContent::isMeldable,
                                 "missingItems", &MeldContent::missingItems);
}

SharedList<MeldContent> meldContentFromJson(const QString& text) {
  return listFromJsonText<MeldContent>(text, "MeldContent");
}
