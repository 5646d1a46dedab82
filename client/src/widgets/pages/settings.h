#pragma once

#include <QWidget>

#include <functional>

#include "models/providers/global_state.h"
#include "models/providers/preferences.h"

class QCheckBox;
class QLabel;
class QSlider;
class QToolButton;

// The slider's position (0.0..1.0): at first the stored volume, then the
// slider moves it, and an unmute puts it on the restored volume; it lives for
// the rest of the run.
inline const CellDef<Cell<double>> currentVolumeProvider{
    "currentVolumeProvider", [](StateContainer& container) {
      return std::make_unique<Cell<double>>(container.read(sharedPrefsProvider).volume());
    }};

// The settings page: the player's name, the avatar picture, the auto-release
// settings, mute and volume, the about box, the wallet's recovery words and
// addresses after a passphrase check, and quick battles.
class Settings : public QWidget {
  Q_OBJECT
 public:
  // Asks the player for a picture file; an empty text means cancelled.
  using FileChooser = std::function<QString(QWidget* parent)>;

  explicit Settings(QWidget* parent = nullptr);

  // Replaces the platform's file-open dialog (tests).
  static void setFileChooser(FileChooser chooser);
  // Where the avatar choice opens: the player's pictures folder, else home.
  static QString avatarStartFolder();

  // The actions of the tiles (public for tests).
  void chooseAvatar();
  void setMuted(bool muted);
  void dragVolume(int percent);
  void releaseVolume(int percent);
  void showWalletData();

 private:
  void refresh();
  QWidget* section(const QString& title, QLabel** titleLabel);
  QWidget* tile(const QString& title, QWidget* picture, QWidget* value, const QString& objectName);

  QLabel* m_version = nullptr;
  QLabel* m_userName = nullptr;
  QLabel* m_avatarPath = nullptr;
  QToolButton* m_clearAvatar = nullptr;
  QCheckBox* m_mute = nullptr;
  QLabel* m_volumeText = nullptr;
  QSlider* m_volume = nullptr;
  QCheckBox* m_quickBattle = nullptr;
};
