// Test entry point: one offscreen QApplication for the whole test program.
#include <gtest/gtest.h>

#include <QApplication>

#include "api/resource_fetch_install.h"
#include "helper/app_fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  AppFonts::registerAppFonts();
  installResourceFetch();
  return RUN_ALL_TESTS();
}
