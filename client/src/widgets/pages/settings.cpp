/*
 * Builds the settings page and keeps it matched to the preferences, game data and volume cells.
 * The constructor fills a scrolling column with the general, audio and about tiles, which hand
 * back the widgets that refresh later writes into, and each of the three cells triggers refresh.
 * The public actions write preferences, the volume cell and the background audio, and the cell
 * watches bring those changes back onto the widgets.
 */
#include "widgets/pages/settings.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSlider>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include "backgroundaudio.h"
#include "helper/app_fonts.h"
#include "helper/theme.h"
#include "models/providers/game_data_provider.h"
#include "native_sound.h"
#include "widgets/common_widgets/about_dialog.h"
#include "widgets/kit/glyph.h"
#include "widgets/common_widgets/info_dialog.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/pages/settings_actions.h"
#include "widgets/pages/settings_dialogs.h"
#include "widgets/pages/settings_tile.h"

namespace {

// A function-local static, so a chooser set by setFileChooser stays in place for every later page;
// the default dialog accepts jpg and png files and opens in avatarStartFolder.
Settings::FileChooser& chooser() {
  static Settings::FileChooser choose = [](QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Select new avatar image"),
                                        Settings::avatarStartFolder(), QStringLiteral("Images (*.jpg *.png)"));
  };
  return choose;
}

Preferences& prefs() { return cells().read(sharedPrefsProvider); }

}  // namespace

void Settings::setFileChooser(FileChooser choose) { chooser() = std::move(choose); }

Settings::Settings(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("settingsPage"));
  auto* list = new QWidget;
  list->setObjectName(QStringLiteral("settingsList"));
  auto* column = new QVBoxLayout(list);
  column->setContentsMargins(40, 20, 40, 20);
  column->setSpacing(6);
  // The builders receive the addresses of the member pointers and fill them in; refresh below
  // dereferences all of them, so every one must be set before it runs.
  SettingsTile::buildGeneral(this, column, &m_version, &m_userName, &m_avatarPath, &m_clearAvatar);
  SettingsTile::buildAudio(this, column, &m_mute, &m_volumeText, &m_volume);
  SettingsTile::buildAbout(this, column, &m_quickBattle);
  column->addStretch();
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(list);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // Both the scroll area and the list get the accent background so no default colour shows behind
  // the tiles.
  scroll->setStyleSheet(
      QStringLiteral("QScrollArea, QWidget#settingsList { background: %1; }").arg(Theme::css(Theme::accent)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  // A change in any one of the three cells redraws the whole page.
  for (CellBase* cell : std::initializer_list<CellBase*>{
           &cells().read(sharedPrefsProvider), &cells().read(gameDataProvider), &cells().read(currentVolumeProvider)}) {
    watch(this, *cell, [this] { refresh(); });
  }
  refresh();
}

QString Settings::avatarStartFolder() {
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::PicturesLocation)) {
    // The first pictures location that exists as a folder wins; with none, the home folder is
    // used.
    if (QFileInfo(folder).isDir()) return folder;
  }
  return QDir::homePath();
}

void Settings::refresh() {
  // The version heads the first section; the library is asked on every redraw.
  m_version->setText(SettingsActions::appVersion());
  const auto& answer = cells().value(gameDataProvider);
  m_userName->setText(answer ? answer->playerUsername.value_or(QString()) : QString());
  const auto avatar = prefs().avatarImg();
  m_avatarPath->setText(avatar.value_or(QString()));
  m_clearAvatar->setVisible(avatar.has_value());
  // Each blocker stops the programmatic update from emitting the widget's change signal to
  // whatever the tile connected, for as long as the blocker lives.
  const QSignalBlocker muteBlock(m_mute);
  // The box shows muted exactly when the stored volume is 0.0.
  m_mute->setChecked(prefs().volume() == 0.0);
  // The text and the slider follow the volume cell, not the stored preference, so a drag shows at
  // once.
  const int percent = volumePercent(cells().value(currentVolumeProvider));
  m_volumeText->setText(QString::number(percent) + QStringLiteral(" %"));
  // While the player holds the slider, only the text is updated, so the redraw does not pull the
  // handle away mid-drag.
  if (!m_volume->isSliderDown()) {
    const QSignalBlocker volumeBlock(m_volume);
    m_volume->setValue(percent);
  }
  const QSignalBlocker quickBlock(m_quickBattle);
  m_quickBattle->setChecked(prefs().quickBattle());
}

void Settings::chooseAvatar() {
  const QString path = chooser()(this);
  // An empty path means the dialog was cancelled and the stored avatar is kept.
  if (!path.isEmpty()) prefs().setAvatarImg(path);
}

void Settings::setMuted(bool muted) {
  if (muted) {
    // Muting leaves the volume cell untouched, so the slider keeps its position while the sound
    // and the stored volume drop to zero.
    BackgroundAudio::instance().setVolume(0.0);
    prefs().setVolume(0.0);
  } else {
    // The restored volume is the one in use again: the slider shows it too.
    const double last = boundedVolume(prefs().lastVolume());
    BackgroundAudio::instance().setVolume(last);
    prefs().setVolume(last);
    cells().write(currentVolumeProvider, last);
  }
}

void Settings::dragVolume(int percent) {
  // Dragging to 40 sets the cell and the audio to 0.4 but stores nothing; the preference is
  // written only on release.
  cells().write(currentVolumeProvider, percent / 100.0);
  BackgroundAudio::instance().setVolume(percent / 100.0);
}

// The percent is stored as a fraction: a release at 75 stores 0.75.
void Settings::releaseVolume(int percent) { prefs().setVolume(percent / 100.0); }

void Settings::showWalletData() {
  showPassDialog(this).then(this, [this](const QVariant& result) {
    // The dialog answers with a one-entry list; an empty list gives an empty text, which matches
    // none of the three answers and shows nothing.
    const QString answer = result.toStringList().value(0);
    if (answer == QLatin1String("success")) {
      showWalletDialog(this);
    } else if (answer == QLatin1String("failure")) {
      showInfoDialog(this, appString(QStringLiteral("wrong_passphrase_header")),
                     appString(QStringLiteral("wrong_passphrase_content")));
    } else if (answer == QLatin1String("empty")) {
      showInfoDialog(this, appString(QStringLiteral("empty_passphrase_header")),
                     appString(QStringLiteral("empty_passphrase_content")));
    }
  });
}
