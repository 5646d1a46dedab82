/*
 * Loads the fake bcr_1_0.so once per process and calls its FAKE_ control exports through dlsym.
 * SetUp clears the fake's script before each test, setAnswer and queueAnswer script what a symbol
 * answers, and calls, lastCall and callThreads read back what the code under test sent.
 */
#include "fake_control.h"

#include <dlfcn.h>

#include <stdexcept>

namespace {

void* library() {
  // A function-local static is initialised only once; if the lambda throws, the next call tries
  // the load again.
  static void* handle = [] {
    void* h = dlopen("bcr_1_0.so", RTLD_NOW | RTLD_LOCAL);
    // Checking for FAKE_Reset tells the scripted fake apart from any other library loaded under
    // the same file name.
    if (!h || !dlsym(h, "FAKE_Reset")) throw std::runtime_error("the fake bcr_1_0.so is not beside this test program");
    return h;
  }();
  return handle;
}

template <class Fn>
Fn control(const char* name) {
  // The caller's Fn must match the fake export's real signature, because the cast is not checked.
  return reinterpret_cast<Fn>(dlsym(library(), name));
}

}  // namespace

void FakeLibraryTest::SetUp() { control<void (*)()>("FAKE_Reset")(); }

void FakeLibraryTest::setAnswer(const char* symbol, const std::string& answer) {
  control<void (*)(const char*, const char*)>("FAKE_SetAnswer")(symbol, answer.c_str());
}

void FakeLibraryTest::queueAnswer(const char* symbol, const std::string& answer) {
  control<void (*)(const char*, const char*)>("FAKE_QueueAnswer")(symbol, answer.c_str());
}

nlohmann::json FakeLibraryTest::calls(const char* symbol) {
  // FAKE_Calls answers with JSON text, and parse throws if that text is malformed.
  return nlohmann::json::parse(control<const char* (*)(const char*)>("FAKE_Calls")(symbol));
}

nlohmann::json FakeLibraryTest::lastCall(const char* symbol) {
  auto all = calls(symbol);
  // With no recorded call this returns a null JSON value, so comparing it with an expected list
  // fails instead of throwing.
  return all.empty() ? nlohmann::json() : all.back();
}

int FakeLibraryTest::callThreads(const char* symbol) {
  return control<int (*)(const char*)>("FAKE_CallThreads")(symbol);
}
