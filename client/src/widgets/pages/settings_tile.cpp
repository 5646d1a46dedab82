/*
 * Builds the rows and sections of the settings page. The helpers in the anonymous namespace make
 * fixed-size picture labels and styled text labels. The SettingsTile constructor lays one picture,
 * title, value and trailing control out in a row. The three static builders append a titled
 * section of such tiles to the page's column and hand back, through their out-pointers, the
 * labels, switches, slider and button that the page fills in later. They also connect each control
 * either to a page method or straight to the shared preferences, and a tile given an action runs
 * it when a left click is released inside the tile.
 */
#include "widgets/pages/settings_tile.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QToolButton>

#include "models/providers/global_state.h"
#include "helper/app_fonts.h"
#include "helper/theme.h"
#include "models/providers/preferences.h"
#include "widgets/common_widgets/about_dialog.h"
#include "widgets/kit/glyph.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/kit/switch_button.h"
#include "widgets/common_widgets/autorelease_dialog.h"
#include "widgets/pages/settings.h"
#include "widgets/pages/settings_actions.h"

namespace {

// Side length in pixels shared by picture() and glyph(), so image tiles and glyph tiles line up in
// one column.
inline constexpr int pictureSide = 50;

// Loads the image at path, scales it down to fit the 50 x 50 box and centres it; the label has no
// parent until a layout takes it.
QLabel* picture(const QString& path) {
  auto* label = new QLabel;
  label->setFixedSize(pictureSide, pictureSide);
  label->setAlignment(Qt::AlignCenter);
  label->setPixmap(ShellImages::scaledDown(ShellImages::image(path), QSize(pictureSide, pictureSide)));
  return label;
}

// Draws the glyph at 34 px in the light accent colour inside the same 50 px box, which leaves a
// margin around it.
QLabel* glyph(Glyph which) {
  auto* label = new QLabel;
  label->setFixedSize(pictureSide, pictureSide);
  label->setAlignment(Qt::AlignCenter);
  label->setPixmap(glyphPixmap(which, Theme::color(Theme::lightAccent), 34));
  return label;
}

// The label starts empty and shows plain text, so a value holding markup is shown literally;
// colour.name() gives the #rrggbb form used in the style sheet.
QLabel* text(const QString& name, int size, const QColor& colour, bool bold = false) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(AppFonts::font(AppFonts::openSans, size, bold ? QFont::Bold : QFont::Normal));
  label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
  return label;
}

// The 10 px spacing added before the title separates one section from the one above; the label is
// returned so buildGeneral can keep the version title, which it creates with empty text.
QLabel* sectionTitle(QVBoxLayout* column, const QString& title, const QString& name) {
  auto* label = new QLabel(title);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(AppFonts::font(AppFonts::baloo, 18, QFont::Bold));
  label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::css(Theme::lightAccent)));
  column->addSpacing(10);
  column->addWidget(label);
  return label;
}

// Handed back as a QCheckBox so that callers can connect to toggled and call setChecked.
QCheckBox* toggle(const QString& name) { return new SwitchButton(name); }

// Colour of the value labels shown under the tile titles.
const QColor valueColour(0xFFB8D8DEu);

}  // namespace

// The title label is named after the tile, so "usernameTile" gets "usernameTileTitle". A null
// value or trailing widget is simply left out, and the pointing cursor appears only when an action
// is given.
SettingsTile::SettingsTile(QWidget* picture, const QString& title, QWidget* value, QWidget* trailing,
                           const QString& objectName, std::function<void()> action, QWidget* parent)
    : QWidget(parent), m_action(std::move(action)) {
  setObjectName(objectName);
  // Without this attribute a plain QWidget subclass does not paint the background and rounded
  // corners from its style sheet.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("SettingsTile { background: rgba(255, 255, 255, 20); border-radius: 10px; }"));
  if (m_action) setCursor(Qt::PointingHandCursor);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 6, 10, 6);
  row->setSpacing(14);
  row->addWidget(picture);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(0);
  texts->addWidget(::text(objectName + QStringLiteral("Title"), 15, Qt::white, true));
  // The title label was the first item added to texts, which is why itemAt(0) is cast to QLabel
  // here.
  static_cast<QLabel*>(texts->itemAt(0)->widget())->setText(title);
  if (value) texts->addWidget(value);
  // Stretch 1 lets the text column take the free width, which pushes the trailing control to the
  // right end.
  row->addLayout(texts, 1);
  if (trailing) row->addWidget(trailing);
}

// The action runs only for a left-button release that lands inside the tile, so pressing and then
// dragging off the tile does nothing; tiles without an action ignore clicks.
void SettingsTile::mouseReleaseEvent(QMouseEvent* event) {
  if (m_action && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) m_action();
}

void SettingsTile::buildGeneral(Settings* page, QVBoxLayout* column, QLabel** version, QLabel** userName,
                                QLabel** avatarPath, QToolButton** clearAvatar) {
  *version = sectionTitle(column, QString(), QStringLiteral("settingsVersion"));
  *userName = text(QStringLiteral("settingsUserName"), 13, valueColour);
  auto* name = new SettingsTile(picture(QStringLiteral("assets/buttons/username-btn.png")), QStringLiteral("Username"),
                                *userName, nullptr, QStringLiteral("usernameTile"), {});
  // A disabled widget gets no mouse events, and its value label is greyed along with it.
  name->setEnabled(false);
  column->addWidget(name);
  *avatarPath = text(QStringLiteral("settingsAvatarPath"), 13, valueColour);
  *clearAvatar = new QToolButton;
  (*clearAvatar)->setObjectName(QStringLiteral("clearAvatarButton"));
  (*clearAvatar)->setIcon(glyphIcon(Glyph::Clear, Qt::white, 24));
  (*clearAvatar)->setAutoRaise(true);
  // The page is the context object, so the connection ends when the page is destroyed; the click
  // writes an empty avatar to the shared preferences.
  QObject::connect(*clearAvatar, &QToolButton::clicked, page,
                   [] { globalStateContainer().read(sharedPrefsProvider).setAvatarImg(std::nullopt); });
  column->addWidget(new SettingsTile(picture(QStringLiteral("assets/buttons/avatar-btn.png")),
                                     QStringLiteral("Set avatar image"), *avatarPath, *clearAvatar,
                                     QStringLiteral("avatarTile"), [page] { page->chooseAvatar(); }));
  column->addWidget(new SettingsTile(picture(QStringLiteral("assets/buttons/auto-release.png")),
                                     QStringLiteral("Auto release settings"), nullptr, nullptr,
                                     QStringLiteral("autoReleaseTile"), [page] {
                                       // The dialog opens only when the data load reports success.
                                       if (!SettingsActions::loadAutoReleaseData()) return;
                                       showAutoReleaseDialog(page);
                                     }));
}

void SettingsTile::buildAudio(Settings* page, QVBoxLayout* column, QCheckBox** mute, QLabel** volumeText,
                              QSlider** volume) {
  sectionTitle(column, QStringLiteral("Audio"), QStringLiteral("settingsAudioTitle"));
  *mute = toggle(QStringLiteral("muteSwitch"));
  // QCheckBox::toggled fires on programmatic setChecked as well as on a tap, so the page's
  // setMuted also runs whenever the page sets this switch itself.
  QObject::connect(*mute, &QCheckBox::toggled, page, [page](bool on) { page->setMuted(on); });
  column->addWidget(new SettingsTile(picture(QStringLiteral("assets/buttons/volume-off-btn.png")),
                                     QStringLiteral("Mute audio"), nullptr, *mute, QStringLiteral("muteTile"), {}));
  *volumeText = text(QStringLiteral("settingsVolumeText"), 13, valueColour);
  *volume = new QSlider(Qt::Horizontal);
  (*volume)->setObjectName(QStringLiteral("volumeSlider"));
  (*volume)->setRange(0, 100);
  (*volume)->setFixedWidth(200);
  // Filled from the left up to the handle, empty to its right.
  (*volume)->setStyleSheet(
      QStringLiteral(
          "QSlider::groove:horizontal { height: 6px; border-radius: 3px; background: rgba(255, 255, 255, 60); }"
          "QSlider::sub-page:horizontal { height: 6px; border-radius: 3px; background: %1; }"
          "QSlider::add-page:horizontal { height: 6px; border-radius: 3px; background: rgba(255, 255, 255, 60); }"
          "QSlider::handle:horizontal { width: 18px; height: 18px; margin: -6px 0; border-radius: 9px;"
          " background: white; }")
          .arg(Theme::css(Theme::lightAccent)));
  // sliderMoved fires only while the handle is dragged, not on setValue, so the page can set the
  // slider without triggering dragVolume.
  QObject::connect(*volume, &QSlider::sliderMoved, page, [page](int value) { page->dragVolume(value); });
  // sliderReleased carries no value, so the slider pointer is captured in order to read the final
  // position.
  QObject::connect(*volume, &QSlider::sliderReleased, page,
                   [page, slider = *volume] { page->releaseVolume(slider->value()); });
  column->addWidget(new SettingsTile(picture(QStringLiteral("assets/buttons/volume-btn.png")), QStringLiteral("Volume"),
                                     *volumeText, *volume, QStringLiteral("volumeTile"), {}));
}

void SettingsTile::buildAbout(Settings* page, QVBoxLayout* column, QCheckBox** quickBattle) {
  sectionTitle(column, QStringLiteral("About"), QStringLiteral("settingsAboutTitle"));
  auto* product = text(QStringLiteral("settingsProduct"), 13, valueColour);
  // The product name is fixed text, unlike the other value labels, which the page fills in.
  product->setText(QStringLiteral("BrineCrest"));
  column->addWidget(new SettingsTile(picture(QStringLiteral("assets/buttons/information-i.png")),
                                     QStringLiteral("About"), product, nullptr, QStringLiteral("aboutTile"),
                                     [page] { showAboutAppDialog(page, appString(QStringLiteral("about_app"))); }));
  column->addWidget(new SettingsTile(glyph(Glyph::Download), QStringLiteral("Show Wallet Data"), nullptr, nullptr,
                                     QStringLiteral("walletDataTile"), [page] { page->showWalletData(); }));
  *quickBattle = toggle(QStringLiteral("quickBattleSwitch"));
  // Unlike the other switches, this one writes straight to the preferences without going through
  // the page, and it also fires when set in code.
  QObject::connect(*quickBattle, &QCheckBox::toggled, page,
                   [](bool on) { globalStateContainer().read(sharedPrefsProvider).setQuickBattle(on); });
  column->addWidget(new SettingsTile(glyph(Glyph::SkipNext), QStringLiteral("Quick battle"), nullptr, *quickBattle,
                                     QStringLiteral("quickBattleTile"), {}));
}
