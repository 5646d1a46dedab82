#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Gives each test the stand-in game library (the test build beside the test
// program) started over in a fresh temporary data folder.
class StandInTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sends a test control command to the library and returns its answer.
  static nlohmann::json control(const nlohmann::json& command);
  // The next `times` calls of the export `symbol` answer `answer` (a JSON
  // value as its text) instead of the library's own rules; an injection the
  // library refuses fails the test.
  static void inject(const char* symbol, const std::string& answer, int times = 1);
  static void inject(const char* symbol, const char* answer, int times = 1) {
    inject(symbol, std::string(answer), times);
  }
  static void inject(const char* symbol, const nlohmann::json& answer, int times = 1) {
    inject(symbol, answer.dump(), times);
  }
  // Logs a player in and loads the test control's scenario `name` (none:
  // the new player as is) on a clock that moves only when told; the
  // scenario's answer.
  static nlohmann::json playScenario(const char* name);
  // The argument lists of every call of the export `symbol`, in order (an
  // argument that is not a text as its JSON).
  static std::vector<std::vector<std::string>> callArgs(const char* symbol);
  static QList<QStringList> callsOf(const char* symbol);
  QString dataDir() const { return m_dir.path(); }

 private:
  QTemporaryDir m_dir;
};
