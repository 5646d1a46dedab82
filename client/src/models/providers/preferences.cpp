/*
 * Reads and writes the persistent user settings through one process-wide QSettings INI store, kept
 * in a function-local static so every Preferences object shares it. Getters fall back to their
 * defaults while the store is closed or the key is missing. Setters go through write, which opens
 * the store on demand, stores or removes the key and then notifies the cell's watchers. init also
 * points the currency and explorer-link helpers at these settings, and closeForTesting flushes and
 * drops the store so a later init can reopen it.
 */
#include "models/providers/preferences.h"

#include <QSettings>
#include <QVariant>

#include <memory>

#include "helper/currency_helper.h"
#include "helper/explorer_link.h"

namespace {

// Returned by reference so init can fill it and closeForTesting can reset it; null means the store
// is not open.
std::unique_ptr<QSettings>& store() {
  static std::unique_ptr<QSettings> settings;
  return settings;
}

QVariant stored(const char* key) {
  // A closed store yields an invalid QVariant, which every caller below treats as "use the
  // default".
  if (!store()) return {};
  return store()->value(QLatin1String(key));
}

bool boolSetting(const char* key, bool fallback) {
  const QVariant v = stored(key);
  return v.isValid() ? v.toBool() : fallback;
}

// A stored value that does not convert also gives the fallback: for example, "abc" under volume
// reads as 0.8.
double realSetting(const char* key, double fallback) {
  const QVariant v = stored(key);
  if (!v.isValid()) return fallback;
  bool ok = false;
  const double value = v.toDouble(&ok);
  return ok ? value : fallback;
}

}  // namespace

void Preferences::init() {
  // A second call does nothing, so the store and the two helper sources are set up only once per
  // open.
  if (store()) return;
  store() = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("BrineCrest"),
                                        QStringLiteral("brinecrest"));
  // Money texts follow the stored choice from now on.
  CurrencyHelper::setShowSatoshiSource([] { return globalStateContainer().read(sharedPrefsProvider).showSatoshi(); });
  // So does the explorer link.
  ExplorerLink::setAddressSource([] { return stored("explorerTxPageAddress").toString(); });
}

bool Preferences::isOpen() { return store() != nullptr; }

bool Preferences::showSatoshi() const { return boolSetting("showSatoshi", true); }
double Preferences::volume() const { return realSetting("volume", 0.8); }
double Preferences::lastVolume() const { return realSetting("lastVolume", 0.8); }
bool Preferences::quickBattle() const { return boolSetting("quickBattle", false); }

std::optional<QString> Preferences::avatarImg() const {
  const QVariant v = stored("avatarImg");
  if (!v.isValid()) return std::nullopt;
  return v.toString();
}

QString Preferences::explorerTxPageAddress() const {
  // The local name hides the helper function, hence the global-scope qualifier; an empty stored
  // text returns the default address instead.
  const QString stored = ::stored("explorerTxPageAddress").toString();
  return stored.isEmpty() ? ExplorerLink::defaultTxPageAddress : stored;
}

void Preferences::setShowSatoshi(bool value) { write("showSatoshi", value); }
void Preferences::setVolume(double value) { write("volume", value); }
void Preferences::setLastVolume(double value) { write("lastVolume", value); }
void Preferences::setQuickBattle(bool value) { write("quickBattle", value); }

void Preferences::setAvatarImg(const std::optional<QString>& value) {
  // None becomes an invalid QVariant, which write turns into removing the key.
  write("avatarImg", value ? QVariant(*value) : QVariant());
}

void Preferences::setExplorerTxPageAddress(const QString& value) {
  // An empty text is removed instead of stored, so the getter returns the default address again.
  write("explorerTxPageAddress", value.isEmpty() ? QVariant() : QVariant(value));
}

void Preferences::write(const char* key, const QVariant& value) {
  // A setter reached before start-up opened the store opens it itself, so
  // the choice is not lost.
  init();
  // An invalid value deletes the key, so the next read falls back to its default.
  if (value.isValid())
    store()->setValue(QLatin1String(key), value);
  else
    store()->remove(QLatin1String(key));
  // Watchers are notified only after the store holds the new value, so they can read it at once.
  notifyChanged();
}

void Preferences::sync() {
  if (store()) store()->sync();
}

void Preferences::closeForTesting() {
  // Flushes pending writes before the store is destroyed; after the reset, getters return defaults
  // until init runs again.
  sync();
  store().reset();
}
