#pragma once

// The user settings that survive a restart, kept in QSettings. Every
// `Preferences` shares one store, opened by `init()`; until then every getter
// returns its default. Setters write at once and then notify the cell's
// watchers (the value is readable straight away). UI thread only.
//
//   showSatoshi  bool    true   amounts in whole satoshi, else in coins
//   volume       real    0.8    sound volume 0.0 to 1.0, 0.0 is mute
//   lastVolume   real    0.8    the volume to restore after a mute
//   quickBattle  bool    false  battles open their report at once
//   avatarImg    text    none   file path of the avatar picture
//   explorerTxPageAddress  text  ExplorerLink's default  the block explorer's
//                transaction pages (an https address the hash is appended to)

#include <QString>

#include <optional>

#include "models/providers/global_state.h"
#include "models/providers/cell.h"

class QSettings;

class Preferences final : public CellBase {
  Q_OBJECT

 public:
  using Value = Preferences;
  const Preferences& value() const { return *this; }

  // Opens the shared store when it is not open yet.
  void init();
  static bool isOpen();

  bool showSatoshi() const;
  double volume() const;
  double lastVolume() const;
  bool quickBattle() const;
  std::optional<QString> avatarImg() const;
  QString explorerTxPageAddress() const;

  void setShowSatoshi(bool value);
  void setVolume(double value);
  void setLastVolume(double value);
  void setQuickBattle(bool value);
  // None removes the key from the store.
  void setAvatarImg(const std::optional<QString>& value);
  // An empty text puts the default back.
  void setExplorerTxPageAddress(const QString& value);

  // Writes pending changes to disk (the application does it on exit).
  static void sync();
  // Closes the shared store again, so getters give defaults (tests).
  static void closeForTesting();

 private:
  void write(const char* key, const QVariant& value);
};

// The preferences cell: one `Preferences`, made at first read.
inline const CellDef<Preferences> sharedPrefsProvider{"sharedPrefsProvider",
                                                      [](StateContainer&) { return std::make_unique<Preferences>(); }};
