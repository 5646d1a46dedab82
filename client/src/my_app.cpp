/*
 * Builds the root window, applies the theme shared by all screens, runs the start-up services in a
 * fixed order and builds the box shown when start-up fails.
 */
#include "my_app.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

#include "api/resource_fetch_install.h"
#include "app_actions.h"
#include "backgroundaudio.h"
#include "helper/app_fonts.h"
#include "helper/internal_image_cache.h"
#include "helper/string_helper.h"
#include "helper/theme.h"
#include "models/providers/global_state.h"
#include "models/providers/preferences.h"
#include "my_home_page.h"
#include "notification_audio.h"
#include "widgets/kit/navigator.h"
#include "widgets/kit/shared_palette_style.h"

MyApp::MyApp(const QString& title, QWidget* parent)
    : QWidget(parent), m_navigator(new Navigator(this)), m_home(nullptr) {
  setObjectName(QStringLiteral("myApp"));
  setWindowTitle(title);
  setMinimumSize(minimumWindow);
  // Both keys are attached before the home page is built, so code the page runs through
  // navigatorKey finds this navigator.
  navigatorKey().attach(m_navigator);
  scaffoldKey().attach(m_navigator);
  m_home = new MyHomePage(this);
  // The page fills the whole window; resizeEvent keeps it that way.
  m_home->setGeometry(rect());
}

void MyApp::applyTheme() {
  SharedPaletteStyle::install();
  AppFonts::registerAppFonts();
  // Sets the default locale for every QLocale made afterwards.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QApplication::setFont(AppFonts::font(AppFonts::openSans, 14));
  QPalette palette = QApplication::palette();
  const QColor accent = Theme::color(Theme::accent);
  // Selection highlight and links both use the theme accent.
  palette.setColor(QPalette::Highlight, accent);
  palette.setColor(QPalette::Button, QColor(0xFF03A9F4u));  // the light-blue primary swatch
  palette.setColor(QPalette::ButtonText, Qt::white);
  palette.setColor(QPalette::Link, accent);
  QApplication::setPalette(palette);
}

namespace {
// The landscape request of mobile systems; a desktop window has no
// orientation, so it completes at once (it keeps its place in the order).
void requestLandscape() {}
}  // namespace

QString MyApp::startServices() {
  // Runs first, ahead of any step that may load library resources.
  installResourceFetch();
  // Calling instance here creates these singletons now, so a library that fails to load throws
  // during start-up instead of on a later screen.
  StringHelper::instance();
  InternalImageCache::instance();
  // Reading the cell creates the shared Preferences; init opens the store and hooks the currency
  // and explorer-link helpers to it.
  globalStateContainer().read(sharedPrefsProvider).init();
#ifndef Q_OS_WIN
  // Skipped on Windows builds; on other systems it runs before the title is read.
  requestLandscape();
#endif
  const QString title = AppActions::appTitle();
  BackgroundAudio::instance().loadFile();
  NotificationAudio::instance().setFolder(QStringLiteral("audio/"));
  return title;
}

// The caller owns the returned box and decides when to show it.
std::unique_ptr<QMessageBox> MyApp::startFailureBox(const QString& detail) {
  auto box =
      std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("BrineCrest"),
                                    detail.isEmpty() ? QStringLiteral("Unable to load backend library.") : detail);
  // The text comes from outside the client: never read it as markup.
  box->setTextFormat(Qt::PlainText);
  box->setObjectName(QStringLiteral("startFailureBox"));
  return box;
}

// Keeps the home page covering the window after every resize.
void MyApp::resizeEvent(QResizeEvent*) {
  if (m_home) m_home->setGeometry(rect());
}
