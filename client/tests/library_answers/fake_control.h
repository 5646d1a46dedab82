#pragma once

// Reaches the control functions of the scripted fake library (the bcr_1_0.so
// beside this test program) and starts every test from a clean script.

#include <gtest/gtest.h>

#include <QString>

#include <nlohmann/json.hpp>

#include <string>

class FakeLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override;

  static void setAnswer(const char* symbol, const std::string& answer);
  static void queueAnswer(const char* symbol, const std::string& answer);
  // Every call of `symbol` so far, each a list of its texts.
  static nlohmann::json calls(const char* symbol);
  static nlohmann::json lastCall(const char* symbol);
  static int callThreads(const char* symbol);
};
