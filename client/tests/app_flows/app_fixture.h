#pragma once

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "app_layout.h"
#include "helper/dialog_hooks.h"
#include "models/providers/backend_isolate.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/global_state.h"
#include "models/providers/preferences.h"
#include "my_app.h"
#include "shell_hooks.h"
#include "support/routes.h"
#include "support/stand_in_fixture.h"
#include "support/wait_until.h"
#include "widgets/kit/navigator.h"

// The whole client over the stand-in library in a fresh data folder, with
// its own preference store and a fast poll.
// The player every flow test makes, and how long a load may take.
inline const QString userName = QStringLiteral("captain1");
inline const QString passphrase = QStringLiteral("sea-secret");
inline constexpr auto loadTimeout = std::chrono::seconds(20);

class AppTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_prefsDir.path());
    Preferences::closeForTesting();
    globalStateContainer().clear();
    globalStateContainer().read(sharedPrefsProvider).init();
    BackendIsolate::instance().resetForTesting(std::chrono::milliseconds(150));
    control({{"cmd", "sound"}, {"sink", "record"}});
  }
  void TearDown() override {
    closeApp();
    resetDialogHooks();
    Preferences::closeForTesting();
    StandInTest::TearDown();
  }

  void startApp(QSize size = MyApp::minimumWindow) {
    MyApp::applyTheme();
    m_app = std::make_unique<MyApp>(MyApp::startServices());
    installShellHooks();
    m_app->resize(size);
    m_app->show();
  }
  // Ends this "run" of the client: the poll stops, the window goes, and the
  // library forgets its session as a new process would. `betweenRuns` runs
  // while neither the client nor the library has the data open.
  void restartApp(const std::function<void()>& betweenRuns = {}) {
    closeApp();
    control({{"cmd", "reopen"}});
    if (betweenRuns) betweenRuns();
    globalStateContainer().clear();
    globalStateContainer().read(sharedPrefsProvider).init();
    BackendIsolate::instance().resetForTesting(std::chrono::milliseconds(150));
    startApp();
  }
  void closeApp() {
    BackendIsolate::instance().stop();
    m_app.reset();
    drainCellReactions();
  }

  ModalRoute* top() const { return topRoute(); }
  template <typename T>
  T* inTop(const char* name) const {
    return top() ? top()->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  }
  void click(QWidget* widget) const {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }
  void type(const char* field, const QString& text) const {
    auto* edit = inTop<QLineEdit>(field);
    ASSERT_NE(edit, nullptr) << field;
    QTest::keyClicks(edit, text);
  }
  static bool mainShown() { return globalStateContainer().value(allDataLoadedProvider); }
  // With BCR_SHOTS_DIR set, saves the window as `name`.png there; the
  // picture must be the whole window and be written.
  void shot(const QString& name) const {
    const QString dir = qEnvironmentVariable("BCR_SHOTS_DIR");
    if (dir.isEmpty() || !m_app) return;
    QDir().mkpath(dir);
    const QPixmap picture = m_app->grab();
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), m_app->size()) << name.toStdString();
    EXPECT_TRUE(picture.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"))) << name.toStdString();
  }
  // Waits until the poll has asked the library `count` more times and the
  // screens have taken in the answers: for a check that a loop answer did
  // nothing more, long enough for it to have done it.
  static bool waitForPolls(int count = 2) {
    const qsizetype before = callsOf("M15").size();
    return waitUntil([&] { return callsOf("M15").size() >= before + count; }, loadTimeout);
  }
  // The export names the library has seen, in order.
  static QStringList calledSymbols() {
    QStringList symbols;
    for (const auto& call : control({{"cmd", "calls"}}).value("calls", nlohmann::json::array())) {
      if (call.is_object() && call.contains("symbol"))
        symbols << QString::fromStdString(call["symbol"].get<std::string>());
    }
    return symbols;
  }

  // Starts the client on a fresh library and goes through the first run to
  // the main layout.
  void loginFirstRun(const QString& user = QStringLiteral("captain1"),
                     const QString& secret = QStringLiteral("sea-secret")) {
    startApp();
    ASSERT_TRUE(waitUntil([&] { return topIs("eulaDialogRoute"); }));
    click(inTop<QWidget>("eulaDialogYes"));
    ASSERT_TRUE(
        waitUntil([&] { return topIs("passphraseDialogRoute") && inTop<QLineEdit>("passphraseDialogUserName"); }));
    type("passphraseDialogUserName", user);
    type("passphraseDialogPassphrase", secret);
    type("passphraseDialogRepeat", secret);
    click(inTop<QWidget>("passphraseDialogConfirm"));
    ASSERT_TRUE(waitUntil([] { return mainShown(); }, std::chrono::seconds(20)));
    // The main layout is built a step after the data arrives: wait for its widgets.
    ASSERT_TRUE(waitUntil([&] { return mainLayoutShown(); }, std::chrono::seconds(20)));
    ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));
  }
  // Whether the main layout stands with its top bar and a page.
  bool mainLayoutShown() const {
    const auto* layout = m_app ? m_app->findChild<AppLayout*>() : nullptr;
    return layout && layout->isVisible() && layout->topBar() && layout->page();
  }
  template <typename T>
  T* find(const char* name) const {
    return m_app ? m_app->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  }
  // The sounds the library played (paths), in order.
  static QStringList playedSounds() {
    QStringList played;
    for (const auto& entry : control({{"cmd", "soundlog"}}).value("log", nlohmann::json::array())) {
      played << QString::fromStdString(entry.is_string() ? entry.get<std::string>() : entry.dump());
    }
    return played;
  }

  std::unique_ptr<MyApp> m_app;

 private:
  QTemporaryDir m_prefsDir;
};
