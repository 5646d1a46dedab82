// The interim pages show their titles; the interim dialogs show what they were
// given as plain text and complete when closed.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include "models/providers/global_state.h"
#include "support/wait_until.h"
#include "widgets/interim/interim_page.h"

namespace {

TEST(InterimDialog, ShowsItsLinesAsPlainTextAndCompletesOnClose) {
  QWidget host;
  const Completion closed = showInterimDialog(&host, "probe", "Probe", {"<b>bold</b>"}, {400, 300});
  auto* dialog = host.findChild<QDialog*>("probe");
  ASSERT_NE(dialog, nullptr);
  bool found = false;
  for (QLabel* label : dialog->findChildren<QLabel*>())
    if (label->text() == "<b>bold</b>") found = label->textFormat() == Qt::PlainText;
  EXPECT_TRUE(found);
  EXPECT_FALSE(closed.isDone());
  QTest::mouseClick(dialog->findChild<QPushButton*>("probeClose"), Qt::LeftButton);
  EXPECT_TRUE(waitUntil([&] { return closed.isDone(); }));
}

}  // namespace
