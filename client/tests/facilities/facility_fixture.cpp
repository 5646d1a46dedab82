/*
 * Gives each facility test a cleared global state, reset dialog hooks and an open window; teardown
 * closes the window and clears the library's recorded calls before the base fixture tears down.
 */
#include "facilities/facility_fixture.h"

#include "models/providers/global_state.h"
#include "helper/dialog_hooks.h"

void FacilityTest::SetUp() {
  StandInTest::SetUp();
  globalStateContainer().clear();
  resetDialogHooks();
  openWindow();
}

void FacilityTest::TearDown() {
  closeWindow();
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
