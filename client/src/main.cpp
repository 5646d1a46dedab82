// BrineCrest: start-up. Brings up the toolkit, the game library, the
// preferences and the background sound, then runs the application root.
#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <optional>

#include "helper/guard.h"
#include "models/providers/preferences.h"
#include "my_app.h"
#include "shell_hooks.h"
#include "widgets/kit/shell_images.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  MyApp::applyTheme();
  QString title;
  std::optional<QString> failure;
  reported([&] { title = MyApp::startServices(); }, [&](const QString& description) { failure = description; });
  if (failure) {
    // Nothing of the client works without the game library: say so and stop.
    MyApp::startFailureBox(*failure)->exec();
    return 1;
  }
  MyApp app(title);
  // The game's fish emblem, from the library's pictures, marks the window.
  const QImage emblem = ShellImages::image(QStringLiteral("assets/icons/fish-it-active.png"));
  if (!emblem.isNull()) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(emblem)));
  installShellHooks();
  app.resize(MyApp::minimumWindow);
  app.show();
  const int status = application.exec();
  Preferences::sync();
  return status;
}
