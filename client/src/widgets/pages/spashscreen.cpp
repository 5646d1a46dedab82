/*
 * Runs the splash screen. The constructor sets up the top-right volume button, shows the icon for
 * the stored volume, loads the library's animation and ties the pausing of the background and
 * animation to the parent's navigator. followRoutes pauses both layers while the navigator reports
 * the screen as covered, and toggleVolume switches the native sound between silence and the last
 * volume. resizeEvent stretches both layers over the whole screen and keeps the button in the
 * corner.
 */
#include "widgets/pages/spashscreen.h"

#include "backgroundaudio.h"
#include "models/providers/global_state.h"
#include "models/providers/preferences.h"
#include "widgets/kit/navigator.h"
#include "widgets/kit/plasma_background.h"
#include "widgets/kit/vector_animation_player.h"
#include "widgets/pages/splash_actions.h"

namespace {
inline constexpr int volumeButtonSize = 50;
Preferences& preferences() { return globalStateContainer().read(sharedPrefsProvider); }
}  // namespace

SplashScreen::SplashScreen(QWidget* parent)
    : QWidget(parent),
      m_glyph(preferences().volume() != 0.0 ? Glyph::VolumeDown : Glyph::VolumeOff),
      m_plasma(new PlasmaBackground(this)),
      m_animation(new VectorAnimationPlayer(this)),
      m_volume(new QToolButton(this)) {
  setObjectName(QStringLiteral("splashScreen"));
  m_volume->setObjectName(QStringLiteral("splashVolumeButton"));
  m_volume->setAutoRaise(true);
  m_volume->setFixedSize(volumeButtonSize, volumeButtonSize);
  m_volume->setIconSize(QSize(volumeButtonSize - 10, volumeButtonSize - 10));
  m_volume->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
  m_volume->setCursor(Qt::PointingHandCursor);
  connect(m_volume, &QToolButton::clicked, this, &SplashScreen::toggleVolume);
  showGlyph();
  loadAnimation();
  // When no navigator is found, followRoutes treats the screen as uncovered, so both layers keep
  // playing.
  m_navigator = Navigator::of(parent);
  if (m_navigator) connect(m_navigator, &Navigator::routesChanged, this, &SplashScreen::followRoutes);
  // Called once here so the starting pause state matches the routes that already exist.
  followRoutes();
}

void SplashScreen::followRoutes() {
  const bool covered = m_navigator && m_navigator->isCovered();
  m_plasma->setPaused(covered);
  m_animation->setPaused(covered);
}

void SplashScreen::loadAnimation() {
  const std::optional<QByteArray> bytes = SplashActions::splashAnimation();
  if (!bytes) return;
  QString problem;
  if (!m_animation->load(*bytes, QStringLiteral("splash"), &problem)) {
    qWarning("The splash animation could not be played: %s", qPrintable(problem));
  }
}

void SplashScreen::toggleVolume() {
  Preferences& prefs = preferences();
  // The choice rests on the stored volume read on each tap, not on m_glyph, and only the audio
  // player's volume is set here.
  if (prefs.volume() != 0.0) {
    m_glyph = Glyph::VolumeOff;
    BackgroundAudio::instance().setVolume(0.0);
  } else {
    m_glyph = Glyph::VolumeDown;
    BackgroundAudio::instance().setVolume(prefs.lastVolume());
  }
  showGlyph();
}

void SplashScreen::showGlyph() {
  m_volume->setIcon(glyphIcon(m_glyph, Qt::white, volumeButtonSize));
  // Keeps the icon's name readable on the button as a dynamic property.
  m_volume->setProperty("glyph", toString(m_glyph));
  update();
}

void SplashScreen::resizeEvent(QResizeEvent*) {
  m_plasma->setGeometry(rect());
  m_animation->setGeometry(rect());
  // The inset is 1% of the window height: for a height of 800 it is 8, which puts the button at x
  // = width − 58, y = 8.
  const int inset = qRound(window()->height() * 0.01);
  m_volume->move(width() - inset - volumeButtonSize, inset);
  // Keeps the button above the two full-size layers.
  m_volume->raise();
}
