// The control center as a dialog: it reads the world at once, switches
// between the facility page and the boat page's slot by its links, keeps
// the page from one opening to the next and starts the filter from "All".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "facilities/facility_fixture.h"
#include "widgets/game/control_center/world_control.h"
#include "widgets/game/control_center/world_control_dialog.h"
#include "widgets/kit/modal_route.h"

namespace {

class ControlCenterDialog : public FacilityTest {
 protected:
  void SetUp() override {
    FacilityTest::SetUp();
    inject("M58", nlohmann::json{{"cities", nlohmann::json::array()}, {"vechicles", nlohmann::json::array()}});
    clearCalls();
  }
  template <class T = QWidget>
  T* inDialog(const char* name) const {
    return top() ? top()->findChild<T*>(name) : nullptr;
  }
};

TEST_F(ControlCenterDialog, ReadsTheWorldAndSwitchesPagesByItsLinks) {
  Completion closed = showControlCenterDialog(window());
  EXPECT_EQ(callArgs("M58").size(), 1u);
  ASSERT_NE(inDialog<WorldControl>("worldControl"), nullptr);
  EXPECT_EQ(inDialog("citiesLink"), nullptr);
  clickInTop("shipsLink");
  ASSERT_TRUE(waitUntil([&] { return inDialog("vehicleControl") != nullptr; }));
  EXPECT_EQ(inDialog("worldControl"), nullptr);
  auto* filter = inDialog<QComboBox>("controlCenterFilter");
  ASSERT_NE(filter, nullptr);
  filter->setCurrentIndex(2);
  Q_EMIT filter->textActivated(filter->currentText());
  ASSERT_TRUE(waitUntil(
      [&] { return globalStateContainer().acquire(selectedFilterProvider)->value() == QStringLiteral("On route"); }));
  EXPECT_EQ(inDialog<QComboBox>("controlCenterFilter")->currentText(), "On route");
  // Closed on the boat page, it opens there again with the filter back at "All".
  QTest::mouseClick(top(), Qt::LeftButton, {}, QPoint(3, 3));
  ASSERT_TRUE(waitUntil([&] { return closed.isDone(); }));
  settle();
  showControlCenterDialog(window());
  ASSERT_NE(inDialog("vehicleControl"), nullptr);
  EXPECT_EQ(inDialog<QComboBox>("controlCenterFilter")->currentText(), "All");
  clickInTop("citiesLink");
  ASSERT_TRUE(waitUntil([&] { return inDialog("worldControl") != nullptr; }));
}

// The closed filter shows each choice whole: "On route" lost its last letter
// in a text box made narrow by the list's arrow.
TEST_F(ControlCenterDialog, TheFilterShowsEveryChoiceWhole) {
  globalStateContainer().write(selectedControlMenuProvider, 2);
  showControlCenterDialog(window());
  auto* filter = inDialog<QComboBox>("controlCenterFilter");
  ASSERT_NE(filter, nullptr);
  for (int i = 0; i < filter->count(); ++i) {
    filter->setCurrentIndex(i);
    QStyleOptionComboBox option;
    option.initFrom(filter);
    option.editable = false;
    option.frame = filter->hasFrame();
    option.currentText = filter->currentText();
    const QRect text =
        filter->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, filter);
    EXPECT_LE(filter->fontMetrics().horizontalAdvance(filter->currentText()), text.width())
        << filter->currentText().toStdString();
    EXPECT_TRUE(filter->parentWidget()->rect().contains(filter->geometry()));
  }
}

TEST_F(ControlCenterDialog, AWorldWithoutBoatsShowsNoFilter) {
  inject("M58", nlohmann::json{{"cities", nlohmann::json::array()}});
  globalStateContainer().write(selectedControlMenuProvider, 2);
  showControlCenterDialog(window());
  ASSERT_NE(inDialog("vehicleControl"), nullptr);
  EXPECT_EQ(inDialog("controlCenterFilter"), nullptr);
}

}  // namespace
