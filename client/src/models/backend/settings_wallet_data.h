#pragma once

#include <QString>

#include <vector>

#include "models/record_types.h"

// The rows of the settings' wallet query (`dQueryDatabase`, a JSON array in
// the envelope's Content).

// One row: a public address and the recovery words.
struct SettingsWalletData {
  OptText BCH_ADDR;
  OptText BIP_39_SEED;

  static SettingsWalletData fromJson(const JsonValue& object);
};

// Decodes a JSON array of rows (every key optional); throws on anything else.
std::vector<SettingsWalletData> settingsWalletDataFromJson(const QString& text);
