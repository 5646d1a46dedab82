/*
 * Finds the library's test control entry point once and builds the fixture on it. SetUp gives the
 * library a fresh temporary data folder and resets it there, and TearDown clears that folder from
 * the environment. `control` sends a JSON command as text and parses the JSON text that comes
 * back. `inject`, `playScenario` and `callArgs` are each one or more `control` commands, and
 * `callsOf` turns the lists from `callArgs` into Qt lists.
 */
#include "support/stand_in_fixture.h"

#include <dlfcn.h>

#include <stdexcept>

#include "api/backend.h"

namespace {

using ControlFn = const char* (*)(const char*);

ControlFn controlFunction() {
  // A function-local static runs the lookup once per process. If dlopen or dlsym fails it throws,
  // which leaves the static unset, so the next call tries again. The handle stays open for the
  // process's life so the returned pointer stays valid.
  static ControlFn fn = [] {
    void* handle = dlopen("bcr_1_0.so", RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw std::runtime_error(std::string("cannot open bcr_1_0.so: ") + dlerror());
    auto found = reinterpret_cast<ControlFn>(dlsym(handle, "BCRSIM_Control"));
    if (!found) throw std::runtime_error("bcr_1_0.so is not the test build: no BCRSIM_Control");
    return found;
  }();
  return fn;
}

}  // namespace

void StandInTest::SetUp() {
  ASSERT_TRUE(m_dir.isValid());
  // The same folder goes both into the environment and into the reset command. A reset not
  // answered with ok is a fatal failure in SetUp, and gtest then skips the test body.
  qputenv("BCR_DATA_DIR", m_dir.path().toUtf8());
  auto answer = control({{"cmd", "reset"}, {"dataDir", m_dir.path().toStdString()}});
  ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
}

// Clearing the variable means no later test sees this test's folder before its own SetUp sets a
// new one.
void StandInTest::TearDown() { qunsetenv("BCR_DATA_DIR"); }

nlohmann::json StandInTest::control(const nlohmann::json& command) {
  // The dumped text lives until the end of the full expression, so its pointer is valid for the
  // whole call. An answer that is not JSON makes parse throw.
  return nlohmann::json::parse(controlFunction()(command.dump().c_str()));
}

void StandInTest::inject(const char* symbol, const std::string& answer, int times) {
  // An answer without an "ok" field counts as a refusal.
  const nlohmann::json done = control({{"cmd", "inject"}, {"symbol", symbol}, {"answer", answer}, {"times", times}});
  ASSERT_TRUE(done.value("ok", false)) << symbol << ": " << done.dump();
}

nlohmann::json StandInTest::playScenario(const char* name) {
  // The clock stops and the library's random numbers are seeded before the
  // login, so the simulation's steps fall at the same moments whatever the
  // machine's load.
  control({{"cmd", "clock"}, {"mode", "manual"}});
  control({{"cmd", "seed"}, {"value", 2026}});
  const QString login =
      Backend::backendFacade().Game.aInitialize(QStringLiteral("correct horse"), QStringLiteral("captain"));
  // The "?" default makes an answer with no errorDescription fail the check. EXPECT rather than
  // ASSERT, so the scenario is still loaded after a failed login.
  EXPECT_EQ(nlohmann::json::parse(login.toStdString()).value("errorDescription", "?"), "") << login.toStdString();
  if (!name) return {{"ok", true}};
  const nlohmann::json loaded = control({{"cmd", "scenario"}, {"name", name}});
  EXPECT_TRUE(loaded.value("ok", false)) << loaded.dump();
  return loaded;
}

std::vector<std::vector<std::string>> StandInTest::callArgs(const char* symbol) {
  std::vector<std::vector<std::string>> found;
  for (const auto& call : control({{"cmd", "calls"}}).value("calls", nlohmann::json::array())) {
    // Entries that are not objects, or belong to another symbol, are skipped. A non-text argument
    // is kept as its JSON, so the number 1 becomes "1".
    if (!call.is_object() || call.value("symbol", "") != symbol) continue;
    std::vector<std::string> args;
    for (const auto& arg : call.value("args", nlohmann::json::array()))
      args.push_back(arg.is_string() ? arg.get<std::string>() : arg.dump());
    found.push_back(std::move(args));
  }
  return found;
}

QList<QStringList> StandInTest::callsOf(const char* symbol) {
  QList<QStringList> found;
  for (const auto& args : callArgs(symbol)) {
    QStringList texts;
    for (const auto& arg : args) texts << QString::fromStdString(arg);
    found << texts;
  }
  return found;
}
