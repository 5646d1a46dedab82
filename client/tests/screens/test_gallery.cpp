// Renders the shell's dialogs over a window and checks the card's look by
// its pixels. With BCR_SHOTS_DIR set, it also saves each picture there for a
// look by eye.
#include <QDir>
#include <QImage>

#include "helper/app_fonts.h"
#include "progress_dialog.h"
#include "support/shell_window.h"
#include "widgets/common_widgets/about_dialog.h"
#include "widgets/common_widgets/achievement_dialog.h"
#include "widgets/common_widgets/confirm_dialog.h"
#include "widgets/common_widgets/error_dialog.h"
#include "widgets/common_widgets/eula_dialog.h"
#include "widgets/common_widgets/event_dialog.h"
#include "widgets/common_widgets/info_dialog.h"
#include "widgets/common_widgets/passphrase_dialog.h"
#include "widgets/common_widgets/wait_dialog.h"

namespace {

// Grabs the whole window, with the background behind the dialog, as name.png. mkpath creates any
// missing folders on the way, and the result of save is not checked, so a failed write does not
// fail the test.
void save(QWidget* window, const QString& name) {
  const QString dir = qEnvironmentVariable("BCR_SHOTS_DIR");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  window->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// One gallery entry: name names both the picture file and the test instance, and open shows one
// dialog over the given window.
struct Shot {
  const char* name;
  std::function<void(QWidget*)> open;
};

}  // namespace

class DialogGalleryTest : public ShellWindowTest, public ::testing::WithParamInterface<Shot> {};

// The stylesheet gives the window a fixed dark background, so the transparent corner and the
// shadow are drawn over a known colour.
TEST_P(DialogGalleryTest, CardHasItsFillBorderAndShadow) {
  window()->setStyleSheet(QStringLiteral("QWidget#testWindow { background: #004A5B; }"));
  GetParam().open(window());
  drainCellReactions();
  ASSERT_NE(top(), nullptr);
  save(window(), QString::fromLatin1(GetParam().name));
  auto* card = top()->findChild<DialogCard*>();
  if (!card) return;  // the progress strip has no card
  // The grab covers the whole card widget, which reaches below cardSize, so the shadow can be
  // sampled at height + 4. A pixel 8 px in at mid height gives the fill, and the middle of the row
  // at y = 1 gives the border.
  const QImage shot = card->grab().toImage();
  const QSize size = card->cardSize();
  EXPECT_EQ(shot.pixelColor(8, size.height() / 2), DialogCard::fillColor());
  EXPECT_EQ(shot.pixelColor(size.width() / 2, 1), DialogCard::borderColor());
  EXPECT_EQ(shot.pixelColor(size.width() / 2, size.height() + 4), DialogCard::shadowColor());
  EXPECT_EQ(shot.pixelColor(2, 2).alpha(), 0);  // the rounded corner is clear
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogGalleryTest,
    ::testing::Values(
        Shot{"info",
             [](QWidget* w) {
               showInfoDialog(w, QStringLiteral("Notice"),
                              QStringLiteral("The passphrase needs six characters or more."));
             }},
        Shot{"confirm",
             [](QWidget* w) {
               showConfirmDialog(w, QStringLiteral("Repair this boat?"), [](QWidget*, ModalRoute*) {});
             }},
        Shot{"event",
             [](QWidget* w) {
               showEventDialog(w, QStringLiteral("Level up"),
                               QStringLiteral("You reached tier 3. New boats and facilities are waiting for you."),
                               QStringLiteral("assets/achievement/36-level-up.png"));
             }},
        Shot{"achievement",
             [](QWidget*) {
               showAchievementDialog(QStringLiteral("First catch"), QStringLiteral("You caught your first fish."),
                                     QStringLiteral("achievement/won-a-lottery.png"));
             }},
        Shot{"error", [](QWidget* w) { showErrorDialog(w, Error{QStringLiteral("The passphrase is not correct.")}); }},
        Shot{"about",
             [](QWidget* w) {
               // The text is repeated twenty times to give the about dialog a long body.
               showAboutAppDialog(w, QStringLiteral("BrineCrest is a trading game at sea. ").repeated(20));
             }},
        Shot{"eula", [](QWidget* w) { showEulaDialog(w); }},
        Shot{"passphraseNew", [](QWidget* w) { showPassphraseDialog(w, true); }},
        Shot{"passphrase", [](QWidget* w) { showPassphraseDialog(w, false); }},
        Shot{"wait",
             [](QWidget* w) {
               WaitDialog d(w, ProgressDialogType::Normal);
               d.style();
               d.show();
             }},
        Shot{"progress",
             [](QWidget* w) {
               ProgressDialog d(w, ProgressDialogType::Normal, Qt::LeftToRight);
               // The bar colour is the same as the window background set in the test.
               d.style(QColor(255, 255, 255, 102), AppFonts::font(AppFonts::baloo, 22, QFont::Bold),
                       QColor(0xFF004A5Bu));
               d.show();
             }}),
    [](const auto& info) { return std::string(info.param.name); });
