// BrineCrest: start-up. Brings up the toolkit, the game library, the
// preferences and the background sound, then runs the application root.
#include <QApplication>
#include <QMessageBox>

#include <exception>

#include "api/backend.h"
#include "backgroundaudio.h"
#include "global_state.h"
#include "helper/internal_image_cache.h"
#include "helper/string_helper.h"
#include "models/preferences.h"
#include "my_app.h"
#include "notification_audio.h"
#include "widgets/common_widgets/shell_hooks.h"

namespace {

// The landscape request of mobile systems; a desktop window has no
// orientation, so on Linux it completes at once (it keeps its place in the order).
void requestLandscape() {}

// Loads the library and its texts; on failure tells the user and answers false.
bool loadLibrary() {
  try {
    StringHelper::instance();
    InternalImageCache::instance();
    return true;
  } catch (const std::exception& error) {
    const QString detail = QString::fromUtf8(error.what());
    QMessageBox::critical(nullptr, QStringLiteral("BrineCrest"),
                          detail.isEmpty() ? QStringLiteral("Unable to load backend library.") : detail);
  }
  return false;
}

QString versionText() {
  try {
    return Backend::backendFacade().Game.getAppVersionString();
  } catch (const std::exception&) {
    return QStringLiteral("BrineCrest");
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  MyApp::applyTheme();
  if (!loadLibrary()) return 1;
  StateContainer& container = globalStateContainer();
  container.read(sharedPrefsProvider).init();
#ifndef Q_OS_WIN
  requestLandscape();
#endif
  const QString title = versionText();
  BackgroundAudio::instance().loadFile();
  NotificationAudio::instance().setFolder(QStringLiteral("audio/"));
  MyApp app(title);
  installShellHooks();
  app.resize(MyApp::minimumWindow);
  app.show();
  const int status = application.exec();
  Preferences::sync();
  return status;
}
