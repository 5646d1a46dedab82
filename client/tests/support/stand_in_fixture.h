#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

// Gives each test the stand-in game library (the test build beside the test
// program) started over in a fresh temporary data folder.
class StandInTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sends a test control command to the library and returns its answer.
  static nlohmann::json control(const nlohmann::json& command);
  QString dataDir() const { return m_dir.path(); }

 private:
  QTemporaryDir m_dir;
};
