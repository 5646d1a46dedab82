#pragma once

#include <QVBoxLayout>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QSlider;
class QToolButton;
class Settings;

// The rows of the settings list: a 50 px picture, the title, the value and
// an optional control at the right end; a tile with an action reacts to a tap.
class SettingsTile : public QWidget {
  Q_OBJECT
 public:
  SettingsTile(QWidget* picture, const QString& title, QWidget* value, QWidget* trailing, const QString& objectName,
               std::function<void()> action, QWidget* parent = nullptr);

  // The three sections of the page; each hands back the widgets the page refreshes.
  static void buildGeneral(Settings* page, QVBoxLayout* column, QLabel** version, QLabel** userName,
                           QLabel** avatarPath, QToolButton** clearAvatar);
  static void buildAudio(Settings* page, QVBoxLayout* column, QCheckBox** mute, QLabel** volumeText, QSlider** volume);
  static void buildAbout(Settings* page, QVBoxLayout* column, QCheckBox** quickBattle);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<void()> m_action;
};
