#include "facilities/facility_fixture.h"

#include "models/providers/global_state.h"
#include "helper/dialog_hooks.h"
#include "support/shell_window.h"

void FacilityTest::SetUp() {
  StandInTest::SetUp();
  globalStateContainer().clear();
  resetDialogHooks();
  m_window = std::make_unique<QWidget>();
  m_navigator = openShellWindow(*m_window);
}

void FacilityTest::TearDown() {
  m_window.reset();
  control({{"cmd", "calls"}, {"clear", true}});
  StandInTest::TearDown();
}

void FacilityTest::clearCalls() { control({{"cmd", "calls"}, {"clear", true}}); }

void FacilityTest::clickInTop(const QString& name) const {
  ASSERT_NE(top(), nullptr) << name.toStdString();
  auto* widget = top()->findChild<QWidget*>(name);
  ASSERT_NE(widget, nullptr) << name.toStdString();
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void FacilityTest::settle() { drainCellReactions(); }
