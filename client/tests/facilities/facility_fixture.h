#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "support/shell_window.h"
#include "support/stand_in_fixture.h"
#include "support/wait_until.h"
#include "widgets/kit/navigator.h"

// The stand-in library in a fresh folder and a 1100 x 650 window with the
// root navigator, for the facility screens and dialogs. Answers the tests
// need are injected into the library by symbol.
class FacilityTest : public WithShellWindow<StandInTest> {
 protected:
  void SetUp() override;
  void TearDown() override;


  // `symbol` answers `answer` the next `times` calls: the facility screens
  // read the world and the options again and again, so an answer stands for
  // many calls unless told otherwise.
  static void inject(const char* symbol, const std::string& answer, int times = 1000) {
    StandInTest::inject(symbol, answer, times);
  }
  static void inject(const char* symbol, const char* answer, int times = 1000) {
    StandInTest::inject(symbol, answer, times);
  }
  static void inject(const char* symbol, const nlohmann::json& answer, int times = 1000) {
    StandInTest::inject(symbol, answer, times);
  }
  static void clearCalls();

  // Clicks the widget named `name` inside the top route.
  void clickInTop(const QString& name) const;
  static void settle();
};
