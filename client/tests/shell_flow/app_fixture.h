/*
 * Runs the whole client in tests. SetUp points QSettings at a temporary folder, resets preferences
 * and global state, sets the backend poll to 150 ms and sends the library's test control a null
 * sound sink. startApp builds and shows the main window with the shell hooks, and restartApp acts
 * as a new process. The helpers find widgets in the top route, click, type, save optional
 * screenshots and read the library's call log.
 */
#pragma once

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "api/backend_isolate.h"
#include "api/fetch_data_api.h"
#include "global_state.h"
#include "helper/dialog_hooks.h"
#include "models/preferences.h"
#include "my_app.h"
#include "support/stand_in_fixture.h"
#include "support/wait_until.h"
#include "widgets/common_widgets/shell_hooks.h"
#include "widgets/navigation/navigator.h"

// The whole client over the stand-in library in a fresh data folder, with
// its own preference store and a fast poll.
class AppTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_prefsDir.path());
    // Closing preferences and clearing global state before init gives each test a preference store
    // under the temporary path set just above.
    Preferences::closeForTesting();
    globalStateContainer().clear();
    globalStateContainer().read(sharedPrefsProvider).init();
    BackendIsolate::instance().resetForTesting(std::chrono::milliseconds(150));
    control({{"cmd", "sound"}, {"sink", "null"}});
  }
  void TearDown() override {
    // closeApp runs first so the poll and window are gone before the hooks and preferences are
    // reset.
    closeApp();
    resetDialogHooks();
    Preferences::closeForTesting();
    StandInTest::TearDown();
  }

  void startApp(QSize size = MyApp::minimumWindow) {
    MyApp::applyTheme();
    m_app = std::make_unique<MyApp>(QStringLiteral("BrineCrest test"));
    installShellHooks();
    m_app->resize(size);
    m_app->show();
  }
  // Ends this "run" of the client: the poll stops, the window goes, and the
  // library forgets its session as a new process would.
  void restartApp() {
    closeApp();
    control({{"cmd", "reopen"}});
    globalStateContainer().clear();
    globalStateContainer().read(sharedPrefsProvider).init();
    BackendIsolate::instance().resetForTesting(std::chrono::milliseconds(150));
    startApp();
  }
  void closeApp() {
    // The poll stops before the window is destroyed; the short wait lets events queued by the
    // teardown run.
    BackendIsolate::instance().stop();
    m_app.reset();
    QTest::qWait(5);
  }

  // Null when there is no current navigator.
  Route* top() const { return navigatorKey().currentNavigator() ? navigatorKey().currentNavigator()->top() : nullptr; }
  bool topIs(const char* route) const { return top() && top()->objectName() == QLatin1String(route); }
  template <typename T>
  T* inTop(const char* name) const {
    return top() ? top()->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  }
  void click(QWidget* widget) const {
    ASSERT_NE(widget, nullptr);
    // Clicks at the widget's centre. On a null widget, ASSERT leaves only this helper, and the
    // calling test goes on.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }
  void type(const char* field, const QString& text) const {
    auto* edit = inTop<QLineEdit>(field);
    ASSERT_NE(edit, nullptr) << field;
    QTest::keyClicks(edit, text);
  }
  static bool mainShown() { return globalStateContainer().value(allDataLoadedProvider); }
  void shot(const QString& name) const {
    // Screenshots are saved only when BCR_SHOTS_DIR is set and the app exists, so ordinary runs
    // skip them.
    const QString dir = qEnvironmentVariable("BCR_SHOTS_DIR");
    if (dir.isEmpty() || !m_app) return;
    QDir().mkpath(dir);
    m_app->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
  }
  // The export names the library has seen, in order.
  static QStringList calledSymbols() {
    QStringList symbols;
    // A reply without a calls field gives an empty list; entries that are not objects or lack a
    // symbol are skipped.
    for (const auto& call : control({{"cmd", "calls"}}).value("calls", nlohmann::json::array())) {
      if (call.is_object() && call.contains("symbol")) symbols << QString::fromStdString(call["symbol"].get<std::string>());
    }
    return symbols;
  }

  std::unique_ptr<MyApp> m_app;

 private:
  // Holds the preference folder, which QTemporaryDir removes when the fixture is destroyed.
  QTemporaryDir m_prefsDir;
};
