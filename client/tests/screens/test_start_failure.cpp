#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>

#include "my_app.h"

// The start-up failure box shows the loader's text as it stands: markup in it
// stays visible text and is never rendered.
TEST(StartFailureBox, ShowsOutsideTextAsPlainText) {
  struct Case {
    QString detail;
    QString shown;
  };
  const Case cases[] = {
      {QStringLiteral("<b>bcr_1_0.so</b>: <img src=x>cannot open"),
       QStringLiteral("<b>bcr_1_0.so</b>: <img src=x>cannot open")},
      {QString(), QStringLiteral("Unable to load backend library.")},
  };
  for (const auto& c : cases) {
    const auto box = MyApp::startFailureBox(c.detail);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), c.shown);
    box->show();
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), c.shown);
    box->hide();
  }
}
