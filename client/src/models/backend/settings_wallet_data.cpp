/*
 * Reads the rows of the wallet query, each a public address with its recovery words.
 */
#include "models/backend/settings_wallet_data.h"

#include "models/field_reader.h"

SettingsWalletData SettingsWalletData::fromJson(const JsonValue& object) {
  return readFields<SettingsWalletData>(object, "SettingsWalletData", "BCH_ADDR", &SettingsWalletData::BCH_ADDR,
                                        "BIP_39_SEED", &SettingsWalletData::BIP_39_SEED);
}

std::vector<SettingsWalletData> settingsWalletDataFromJson(const QString& text) {
  // Dereferences the shared list and hands its rows back as a plain vector.
  return *listFromJsonText<SettingsWalletData>(text, "SettingsWalletData");
}
