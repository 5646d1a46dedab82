// The settings page against the scripted library: the version text heading
// the page is asked of the library on every redraw, so it follows the library.
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <memory>

#include "loop_fixture.h"
#include "support/shell_window.h"
#include "support/wait_until.h"
#include "widgets/pages/settings.h"

namespace {

class SettingsVersionTest : public LoopAnswerTest {
 protected:
  void SetUp() override {
    LoopAnswerTest::SetUp();
    // The preferences sandbox is made before the page and dropped after the window, so the page
    // lives only while its preferences are sandboxed.
    m_sandbox = std::make_unique<PreferencesSandbox>();
    // Set before the page is built, so its first draw already shows this version.
    setAnswer("M92", "BrineCrest 1.0.0");
    m_window = std::make_unique<QWidget>();
    m_window->resize(1100, 650);
    // Owned by m_window as its Qt parent and destroyed when the window is reset.
    m_page = new Settings(m_window.get());
    m_page->setGeometry(m_window->rect());
    m_window->show();
  }
  void TearDown() override {
    m_window.reset();
    m_sandbox.reset();
    LoopAnswerTest::TearDown();
  }

  std::unique_ptr<PreferencesSandbox> m_sandbox;
  std::unique_ptr<QWidget> m_window;
  Settings* m_page = nullptr;
};

TEST_F(SettingsVersionTest, VersionIsFetchedOnEveryRedraw) {
  const auto* version = m_page->findChild<QLabel*>(QStringLiteral("settingsVersion"));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text(), QStringLiteral("BrineCrest 1.0.0"));
  const size_t before = calls("M92").size();
  size_t redraws = 0;
  for (const char* name : {"first", "second", "third"}) {
    setAnswer("M92", std::string("BrineCrest 1.0.") + name);
    apply({{"playerUsername", name}});
    ++redraws;
    // The user name label changing marks the redraw as done; after that the version label must
    // show the answer set for this round.
    ASSERT_TRUE(waitUntil([&] {
      return m_page->findChild<QLabel*>(QStringLiteral("settingsUserName"))->text() == QString::fromLatin1(name);
    }));
    EXPECT_EQ(version->text(), QStringLiteral("BrineCrest 1.0.") + QString::fromLatin1(name));
  }
  // At least one M92 call per redraw; extra redraws may ask more often.
  EXPECT_GE(calls("M92").size(), before + redraws);
}

}  // namespace
