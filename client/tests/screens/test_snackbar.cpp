/*
 * Tests CustomSnackbar over the shell window, fed from the global snack queue. checkSnacks drops
 * snacks more than five seconds past their display time, and the snack count counts adds until an
 * empty queue resets it. The bar draws only the first snack, in a strip at the bottom left, and
 * lets mouse clicks through to what lies below.
 */
#include <QImage>
#include <QPushButton>

#include "support/shell_window.h"
#include "widgets/common_widgets/custom_snackbar.h"

class SnackbarTest : public ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    globalStateContainer().clear();
    m_bar = new CustomSnackbar(window());
    m_bar->show();
  }
  // The shared queue in the global state container that the bar reads.
  SnackDataNotifier& queue() const { return globalStateContainer().read(allSnacksProvider); }
  int count() const { return globalStateContainer().value(snackCountProvider); }
  CustomSnackbar* m_bar = nullptr;
};

TEST_F(SnackbarTest, ExpiresFiveSecondsPastItsDisplayTimeAndCountsAdds) {
  const QDateTime now = QDateTime::currentDateTime();
  // The snack exactly 5000 ms old expires, one 4900 ms old stays, and a future one stays. Order is
  // kept.
  SnackRef old = queue().addSnack({QStringLiteral("old"), now.addMSecs(-5000)});
  SnackRef young = queue().addSnack({QStringLiteral("young"), now.addMSecs(-4900)});
  SnackRef future = queue().addSnack({QStringLiteral("future"), now.addSecs(10)});
  EXPECT_EQ(count(), 3);
  m_bar->checkSnacks();
  ASSERT_EQ(queue().state().size(), 2u);
  EXPECT_EQ(queue().state()[0], young);
  EXPECT_EQ(queue().state()[1], future);
}

TEST_F(SnackbarTest, RemovalIsByIdentityAndAnEmptyQueueResetsTheCount) {
  const QDateTime now = QDateTime::currentDateTime();
  SnackRef first = queue().addSnack({QStringLiteral("same"), now});
  // The two snacks are equal in text and time, so removing the second shows that removal goes by
  // reference.
  SnackRef second = queue().addSnack({QStringLiteral("same"), now});
  queue().removeSnack(second);
  ASSERT_EQ(queue().state().size(), 1u);
  EXPECT_EQ(queue().state()[0], first);
  queue().removeSnack(first);
  // Removals do not lower the count. Only checkSnacks on an empty queue sets it back to 0.
  EXPECT_EQ(count(), 2);
  m_bar->checkSnacks();
  EXPECT_EQ(count(), 0);
}

TEST_F(SnackbarTest, DrawsOnlyTheFirstSnackBottomLeftInTwoLinesAtMost) {
  // With no snack the strip rectangle is empty.
  EXPECT_TRUE(m_bar->stripRect().isEmpty());
  const QString longText = QStringLiteral("word ").repeated(60);
  queue().addSnack({longText, QDateTime::currentDateTime()});
  queue().addSnack({QStringLiteral("second"), QDateTime::currentDateTime()});
  // The window is 650 high, so a strip 55 high with a 10 px margin starts at 650 - 10 - 55 = 585.
  // It is 410 wide at x = 10.
  EXPECT_EQ(m_bar->stripRect(), QRect(10, 650 - 10 - 55, 410, 55));
  const QStringList lines = m_bar->shownLines();
  ASSERT_EQ(lines.size(), 2);
  // The long text is cut to two lines, the second ending in an ellipsis.
  EXPECT_TRUE(lines[1].endsWith(QChar(0x2026)));
  const QImage shot = m_bar->grab().toImage();
  const QColor inside = shot.pixelColor(14, 650 - 10 - 55 + 8);
  EXPECT_GT(inside.blue(), inside.red());           // the dark teal fill, seen at 75 %
  // A point far from the strip stays fully transparent.
  EXPECT_EQ(shot.pixelColor(600, 300).alpha(), 0);  // nothing drawn elsewhere
}

TEST_F(SnackbarTest, ClicksPassThroughTheStrip) {
  auto* below = new QPushButton(window());
  below->setGeometry(0, 500, 500, 150);
  below->show();
  m_bar->raise();
  int clicks = 0;
  QObject::connect(below, &QPushButton::clicked, [&] { ++clicks; });
  queue().addSnack({QStringLiteral("notice"), QDateTime::currentDateTime()});
  const QPoint inStrip = m_bar->stripRect().center();
  // Even with the bar raised, the point in the strip resolves to the button below, so the strip
  // takes no clicks.
  EXPECT_EQ(window()->childAt(inStrip), below);
  QTest::mouseClick(below, Qt::LeftButton, {}, below->mapFrom(window(), inStrip));
  EXPECT_EQ(clicks, 1);
}
