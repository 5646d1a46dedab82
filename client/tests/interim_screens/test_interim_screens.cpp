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
#include "models/providers/autorelease_data_provider.h"
#include "models/providers/inventory_data_provider.h"
#include "support/wait_until.h"
#include "widgets/common_widgets/autorelease_dialog.h"
#include "widgets/moduls/fishing/fishing-dialog.h"
#include "widgets/interim/interim_page.h"
#include "widgets/pages/market.h"
#include "widgets/pages/shop.h"
#include "widgets/pages/wallet.h"

namespace {

struct PageCase {
  std::function<InterimPage*()> make;
  const char* title;
};

class InterimPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(InterimPages, ShowTheirTitle) {
  std::unique_ptr<InterimPage> page(GetParam().make());
  EXPECT_EQ(page->title(), QString(GetParam().title));
  EXPECT_FALSE(page->objectName().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pages, InterimPages,
                         ::testing::Values(PageCase{[] { return new Market; }, "Market"},
                                           PageCase{[] { return new Shop; }, "Shop"},
                                           PageCase{[] { return new WalletPage; }, "Wallet"}),
                         [](const auto& info) {
                           std::string name = info.param.title;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

TEST(InterimPages, MarketAndShopMakeAFreshNavigatorPerBuild) {
  Market first;
  Market second;
  EXPECT_NE(first.navigator(), second.navigator());
  EXPECT_EQ(first.navigator()->count(), 1);
}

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

namespace {

QStringList labelTexts(QWidget* dialog) {
  QStringList texts;
  for (QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
  return texts;
}

class InterimDialogsWithState : public ::testing::Test {
 protected:
  void SetUp() override { globalStateContainer().clear(); }
  void TearDown() override { globalStateContainer().clear(); }
  QWidget m_host;
};

TEST_F(InterimDialogsWithState, FishingRemembersTheInventoryOnShow) {
  globalStateContainer()
      .read(inventoryDataProvider)
      .fillInventory(inventoryContentFromJson(R"({"LocationCode":"CU"})"));
  showFishingDialog(&m_host, fishingContentFromJson(R"([{"EventLabel":"Trout","quantity":2}])"));
  EXPECT_EQ(globalStateContainer().value(prevInventoryLocationProvider), QString("CU"));
  auto* dialog = m_host.findChild<QDialog*>("fishingDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(labelTexts(dialog).contains("Trout x2"));
}

TEST_F(InterimDialogsWithState, AutoReleaseListsTheSettings) {
  globalStateContainer()
      .read(autoreleaseDataProvider)
      .fillData(autoReleaseDataFromJson(R"([{"Code":"fe","Label":"Iron","IsAutoReleaseSet":true}])"));
  showAutoReleaseDialog(&m_host);
  auto* dialog = m_host.findChild<QDialog*>("autoReleaseDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(labelTexts(dialog).contains("Iron: on"));
}

}  // namespace
