#pragma once

// The market's order book, accept dialogs, draw and stock tables and
// information bar over the stand-in library: the views and commands a test
// needs are scripted through the test control's injected answers, the rest
// is the library's own.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include <memory>

#include <nlohmann/json.hpp>

#include "helper/dialog_hooks.h"
#include "models/providers/error_provider.h"
#include "models/providers/global_state.h"
#include "shell_hooks.h"
#include "support/envelope.h"
#include "support/routes.h"
#include "support/shell_window.h"
#include "support/stand_in_fixture.h"
#include "support/table_clicks.h"
#include "support/wait_until.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/navigator.h"

class MarketTest : public WithShellWindow<StandInTest> {
 protected:
  using Json = nlohmann::json;

  void SetUp() override {
    StandInTest::SetUp();
    // tzset re-reads TZ, so times formatted from the orders' txDate come out in UTC on any
    // machine.
    qputenv("TZ", "UTC");
    tzset();
    globalStateContainer().clear();
    resetDialogHooks();
    installShellHooks();
    m_prefs = std::make_unique<PreferencesSandbox>();
    openWindow();
    playScenario(nullptr);
  }
  void TearDown() override {
    // The window closes and its reactions drain while the preferences sandbox and the cells still
    // exist.
    closeWindow();
    drainCellReactions();
    m_prefs.reset();
    globalStateContainer().clear();
    resetDialogHooks();
    StandInTest::TearDown();
  }

  static Json order(qint64 id, const char* type, qint64 date, qint64 quantity, qint64 price, bool own = false) {
    // Each id gets its own hash: for id 7, sixty 'a' then "1007"; own sets canCancel, which shows
    // a Cancel button instead of a Bid one.
    return Json{{"ID", id},
                {"type", type},
                {"txHash", std::string(60, 'a') + std::to_string(1000 + id)},
                {"txDate", date},
                {"canCancel", own},
                {"price", price},
                {"tokenQuantity", quantity},
                {"stockQuantity", 0},
                {"isShopItem", false}};
  }
  static Json deal(qint64 asking, qint64 total) {
    return Json{{"assetCode", "salmon"},
                {"tokenId", std::string(64, 'f')},
                {"tokenTicker", "SALMON"},
                {"tokenName", "Salmon"},
                {"quantity", 5},
                {"askingPrice", asking},
                {"networkFee", 500},
                {"sellingAddress", "bchtest:q"},
                {"totalCostOfListing", total}};
  }

  QString text(const QString& name) const {
    auto* label = find<QLabel>(name);
    return label ? label->text() : QStringLiteral("<none>");
  }
  // Empty when the error cell holds no description.
  static std::optional<QString> lastError() { return globalStateContainer().value(errorProvider).errorDescription; }

  std::unique_ptr<PreferencesSandbox> m_prefs;
};
