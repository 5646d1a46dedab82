// BrineCrest: start-up.
#include <dlfcn.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "helper/app_fonts.h"

namespace {

// Reads the version text from the game library beside the program.
QString libraryVersion() {
  void* handle = dlopen("bcr_1_0.so", RTLD_NOW | RTLD_LOCAL);
  if (!handle) return QStringLiteral("BrineCrest");
  using Fn = const char* (*)();
  auto fn = reinterpret_cast<Fn>(dlsym(handle, "M92"));
  return fn ? QString::fromUtf8(fn()) : QStringLiteral("BrineCrest");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  AppFonts::registerAppFonts();
  app.setFont(AppFonts::font(AppFonts::openSans, 14));

  QMainWindow window;
  window.setMinimumSize(1100, 650);
  window.setWindowTitle(libraryVersion());
  auto* label = new QLabel(window.windowTitle(), &window);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(AppFonts::font(AppFonts::baloo, 28, QFont::Bold));
  window.setCentralWidget(label);
  window.show();
  return app.exec();
}
