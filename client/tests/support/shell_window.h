#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

#include "models/providers/global_state.h"
#include "models/providers/preferences.h"

#include "support/wait_until.h"
#include "widgets/kit/dialog_card.h"
#include "widgets/kit/navigator.h"

// Points the preference store at a temporary folder for one test and opens
// it there, so tests never touch the user's own settings.
class PreferencesSandbox {
 public:
  PreferencesSandbox() {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    Preferences::closeForTesting();
    globalStateContainer().read(sharedPrefsProvider).init();
  }
  ~PreferencesSandbox() { Preferences::closeForTesting(); }
  Preferences& prefs() const { return globalStateContainer().read(sharedPrefsProvider); }

 private:
  QTemporaryDir m_dir;
};

// Makes `window` the test's main window: 1100 x 650, shown and active, with
// the root navigator attached, which it returns.
inline Navigator* openShellWindow(QWidget& window) {
  window.setObjectName(QStringLiteral("testWindow"));
  window.resize(1100, 650);
  auto* navigator = new Navigator(&window);
  navigatorKey().attach(navigator);
  window.show();
  QApplication::setActiveWindow(&window);
  return navigator;
}

// Clicks the widget named `name` inside `root` and lets the cells react.
inline void clickNamed(const QWidget& root, const QString& name) {
  QWidget* widget = root.findChild<QWidget*>(name);
  ASSERT_NE(widget, nullptr) << name.toStdString();
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  drainCellReactions();
}

// A main window of 1100 x 650 with the root navigator attached, over the
// fixture `Base` (the stand-in's, the scripted fake's, or none): the
// fixture opens it where its set-up needs it and closes it in its tear-down.
template <class Base>
class WithShellWindow : public Base {
 protected:
  void openWindow() {
    m_window = std::make_unique<QWidget>();
    m_navigator = openShellWindow(*m_window);
  }
  void closeWindow() {
    m_window.reset();
    m_navigator = nullptr;
  }

  QWidget* window() const { return m_window.get(); }
  Navigator* navigator() const { return m_navigator; }
  // The route on top of the window's navigator, or null when none is open.
  ModalRoute* top() const { return m_navigator->top(); }
  int routeCount() const { return static_cast<int>(m_navigator->routes().size()); }
  // The widget named `name` in the window, or null.
  template <class W = QWidget>
  W* find(const QString& name) const {
    return m_window->findChild<W*>(name);
  }
  // Clicks the widget named `name` in the window and lets the cells react.
  void click(const QString& name) const { clickNamed(*m_window, name); }

  std::unique_ptr<QWidget> m_window;
  Navigator* m_navigator = nullptr;
};

// The window alone, for tests that open and click through real dialogs.
class ShellWindowTest : public WithShellWindow<::testing::Test> {
 protected:
  void SetUp() override { openWindow(); }
  void TearDown() override { closeWindow(); }

  // Clicks `name` inside the top route.
  template <typename T = QWidget>
  void clickInTop(const QString& name) const {
    ASSERT_NE(top(), nullptr);
    auto* widget = top()->findChild<T*>(name);
    ASSERT_NE(widget, nullptr) << name.toStdString();
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }
  // A tap on the barrier at the window's top-left corner (outside any dialog).
  void tapOutside() const {
    ASSERT_NE(top(), nullptr);
    QTest::mouseClick(top(), Qt::LeftButton, {}, QPoint(3, 3));
  }
  void pressEscape() const {
    ASSERT_NE(top(), nullptr);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : top();
    QTest::keyClick(target, Qt::Key_Escape);
  }
};
