#include <QLabel>

#include "app_fixture.h"
#include "app_layout.h"
#include "widgets/common_widgets/passphrase_dialog.h"
#include "widgets/kit/vector_animation_player.h"
#include "widgets/pages/spashscreen.h"

TEST_F(AppTest, FirstRunThenASecondLoginOfTheSamePlayer) {
  startApp();
  ASSERT_NE(m_app->findChild<SplashScreen*>(), nullptr);
  EXPECT_TRUE(m_app->windowTitle().startsWith(QStringLiteral("BrineCrest")));
  EXPECT_TRUE(playedSounds().contains(QStringLiteral("play audio/lake_sound.mp3")))
      << playedSounds().join(QLatin1Char(' ')).toStdString();
  // Before the licence dialog appears, the decoded animation is already playing.
  EXPECT_TRUE(m_app->findChild<SplashScreen*>()->animation()->isPlaying());  // the library's splash.flr decodes
  ASSERT_TRUE(waitUntil([&] { return topIs("eulaDialogRoute"); }));
  // Once the licence route covers the splash, followRoutes pauses the animation, so it no longer
  // runs.
  EXPECT_FALSE(m_app->findChild<SplashScreen*>()->animation()->isRunning());  // still beneath the dialog
  shot(QStringLiteral("run1-eula"));
  m_app->resize(1920, 1080);
  // Lets the reactions to the resize settle before the large shot; the window then goes back to
  // the minimum size so the later steps run at the default size.
  drainCellReactions();
  shot(QStringLiteral("run1-eula-large"));
  m_app->resize(MyApp::minimumWindow);
  click(inTop<QWidget>("eulaDialogYes"));
  ASSERT_TRUE(
      waitUntil([&] { return topIs("passphraseDialogRoute") && inTop<QLineEdit>("passphraseDialogUserName"); }));
  type("passphraseDialogUserName", userName);
  type("passphraseDialogPassphrase", passphrase);
  type("passphraseDialogRepeat", passphrase);
  shot(QStringLiteral("run1-passphrase"));
  click(inTop<QWidget>("passphraseDialogConfirm"));
  // A fast load may skip straight to the main layout, so either state passes.
  ASSERT_TRUE(waitUntil([&] { return topIs("progressDialogRoute") || mainShown(); }));
  shot(QStringLiteral("run1-progress"));
  ASSERT_TRUE(waitUntil([] { return mainShown(); }, loadTimeout))
      << calledSymbols().join(QLatin1Char(' ')).toStdString();
  ASSERT_TRUE(waitUntil([&] { return m_app->findChild<AppLayout*>() != nullptr; }));
  ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));  // the progress strip has gone
  auto* name = m_app->findChild<QLabel*>(QStringLiteral("playerName"));
  ASSERT_NE(name, nullptr);
  // The name label may be filled a moment after the layout appears.
  ASSERT_TRUE(waitUntil([&] { return name->text() == userName; }));
  shot(QStringLiteral("run1-main"));
  m_app->resize(1920, 1080);
  drainCellReactions();
  shot(QStringLiteral("run1-main-large"));
  m_app->resize(MyApp::minimumWindow);
  const QStringList calls = calledSymbols();
  EXPECT_TRUE(calls.contains(QStringLiteral("M14")));
  EXPECT_TRUE(calls.contains(QStringLiteral("M15")));
  EXPECT_TRUE(calls.contains(QStringLiteral("M100")));  // the lake sound stops with the splash

  // The data folder is kept across the restart, so the second run finds the account made in the
  // first.
  restartApp();
  ASSERT_TRUE(waitUntil([&] { return topIs("passphraseDialogRoute"); }));
  // A returning player gets the form without a user name field.
  EXPECT_EQ(inTop<QLineEdit>("passphraseDialogUserName"), nullptr);  // the short form
  type("passphraseDialogPassphrase", QStringLiteral("wrong-one"));
  click(inTop<QWidget>("passphraseDialogConfirm"));
  ASSERT_TRUE(waitUntil([&] { return topIs("errorDialogRoute"); }));
  shot(QStringLiteral("run2-wrong"));
  click(inTop<QWidget>("errorDialogClose"));
  ASSERT_TRUE(waitUntil([&] { return topIs("passphraseDialogRoute"); }));
  // Closing the error box brings the form back without logging in.
  EXPECT_FALSE(mainShown());
  type("passphraseDialogPassphrase", passphrase);
  click(inTop<QWidget>("passphraseDialogConfirm"));
  ASSERT_TRUE(waitUntil([] { return mainShown(); }, loadTimeout));
  ASSERT_TRUE(waitUntil([&] {
    auto* again = m_app->findChild<QLabel*>(QStringLiteral("playerName"));
    return again && again->text() == userName;
  }));
}
