/*
 * Builds the shell window over FakeLibraryTest, so the scripted library's answers and recorded
 * calls come from that base. This class fixes the order of setup and teardown and owns the
 * recorder of dialog hooks. Tests read the shared state container through cells(), run pending
 * cell reactions with settle(), and build JSON in the library's shapes with item, inventory and
 * options.
 */
#pragma once

// The inventory screens against the scripted library: a window of
// 1100 x 650 with the root navigator, a fresh state container, recorded
// sounds and notices, and helpers that write inventory answers the way the
// library does.

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "fake_control.h"
#include "helper/dialog_hooks.h"
#include "models/providers/error_provider.h"
#include "models/providers/global_state.h"
#include "support/envelope.h"
#include "support/hook_recorder.h"
#include "support/shell_window.h"
#include "support/wait_until.h"
#include "widgets/kit/navigator.h"

class InventoryFakeTest : public WithShellWindow<FakeLibraryTest> {
 protected:
  using Json = nlohmann::json;

  // The base is set up first. State and dialog hooks are cleared before the recorder is installed,
  // and the window opens last, so every screen starts from empty state and each hook call is
  // recorded.
  void SetUp() override {
    FakeLibraryTest::SetUp();
    globalStateContainer().clear();
    resetDialogHooks();
    m_hooks.install();
    openWindow();
  }
  void TearDown() override {
    // Pending events are processed after closing, so work left queued by the closed window runs
    // before the container is cleared and the recorder removed.
    closeWindow();
    QCoreApplication::processEvents();
    globalStateContainer().clear();
    m_hooks.uninstall();
  }

  HookRecorder& hooks() { return m_hooks; }

  static StateContainer& cells() { return globalStateContainer(); }
  // An empty optional means the error provider holds no error description.
  static std::optional<QString> lastError() { return cells().value(errorProvider).errorDescription; }
  static void settle() { drainCellReactions(); }

  static Json item(const std::string& code, int quantity, int tier, const std::string& type = "FISH",
                   double volume = 0.5, const std::string& description = "A fish. #VOL# #tier#") {
    Json j{{"ID", 1},
           {"Code", code},
           {"Label", "Label " + code},
           {"Description", description},
           {"Image", "fishes/" + code + ".png"},
           {"Quantity", quantity},
           {"Tier", tier},
           {"XpValue", 1},
           {"Volume", volume}};
    // Passing an empty type leaves out the "Type" key, giving an item without a type.
    if (!type.empty()) j["Type"] = type;
    return j;
  }
  static Json inventory(const std::string& code, const std::string& label, double current, double max, Json items) {
    Json j{{"LocationCode", code}, {"LocationLabel", label}, {"CurrentCapacity", current}, {"MaxCapacity", max}};
    // Passing a null items value leaves out the "Items" key.
    if (!items.is_null()) j["Items"] = std::move(items);
    return j;
  }
  static Json options(bool all) {
    // Every capability flag follows `all` except isAutoReleaseSet, which is always false; melds is
    // always an empty array.
    return Json{{"isDroppable", all},   {"isListable", all},         {"isBidable", all},
                {"IsRecycleable", all}, {"isAutoReleaseSet", false}, {"isMeldable", all},
                {"isEquipable", all},   {"isAutoReleasable", all},   {"melds", Json::array()}};
  }

 private:
  HookRecorder m_hooks;
};
