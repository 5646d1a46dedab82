// BrineCrest: start-up. Brings up the toolkit, the game library, the
// preferences and the background sound, then runs the application root.
#include <QApplication>
#include <QMessageBox>

#include <exception>

#include "models/preferences.h"
#include "my_app.h"
#include "widgets/common_widgets/shell_hooks.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  MyApp::applyTheme();
  QString title;
  try {
    title = MyApp::startServices();
  } catch (const std::exception& error) {
    // Nothing of the client works without the game library: say so and stop.
    const QString detail = QString::fromUtf8(error.what());
    QMessageBox::critical(nullptr, QStringLiteral("BrineCrest"),
                          detail.isEmpty() ? QStringLiteral("Unable to load backend library.") : detail);
    return 1;
  }
  MyApp app(title);
  installShellHooks();
  app.resize(MyApp::minimumWindow);
  app.show();
  const int status = application.exec();
  Preferences::sync();
  return status;
}
