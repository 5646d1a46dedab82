#pragma once

// The shop page over the stand-in library. Tests set the library's shop
// answers through the test control's injected answers (the catalogue, the
// open order, the draws), open the page with the top bar's Shop button and
// click by object name.

#include <QDateTime>
#include <QLabel>

#include <nlohmann/json.hpp>

#include "app_flows/app_fixture.h"
#include "models/providers/page_location_cells.h"
#include "models/providers/shop_data_provider.h"
#include "support/envelope.h"
#include "widgets/kit/sticky_section_list.h"
#include "widgets/moduls/shop/shop_cells.h"
#include "widgets/moduls/shop/shop_list.h"
#include "widgets/moduls/shop/shop_list_item.h"
#include "widgets/navigation/top_bar_actions.h"

class ShopTest : public AppTest {
 protected:
  using Json = nlohmann::json;

  // One offer of the catalogue.
  static Json offer(const std::string& code, const std::string& filterType, int itemType, bool canBuy,
                    qint64 effectiveDate = 0, qint64 price = 25000, const std::string& ticker = "BCH",
                    const std::string& label = "") {
    return Json{{"Code", code},
                {"Label", label.empty() ? "Label of " + code : label},
                {"Image", "constructs/cannon-mk1.png"},
                {"Description", "About " + code + " #VOL#"},
                {"Price", price},
                {"PriceTicker", ticker},
                {"EffectiveDate", effectiveDate},
                {"ItemType", itemType},
                {"FilterType", filterType},
                {"CanBuy", canBuy}};
  }
  // A catalogue of one offer of each coin type and one ore offer.
  static Json catalogue() {
    return Json{{"MonetaryItems",
                 {offer("hull-1", "EQUIPMENT", 1, true), offer("shell-1", "AMMO", 2, true),
                  offer("plank-1", "RESOURCE", 3, true)}},
                {"OreItems", {offer("rowing-boat", "EQUIPMENT", 1, true, 0, 15, "fe", "Rowing boat")}}};
  }
  static Json cart(const std::vector<std::string>& codes, qint64 total = 0) {
    Json items = Json::array();
    for (const std::string& code : codes) items.push_back({{"code", code}});
    return Json{{"Total", total},
                {"NetworkFee", codes.empty() ? 0 : 220},
                {"AmountToPay", total + (codes.empty() ? 0 : 220)},
                {"Items", items}};
  }
  // A draw or stock record with `orders` open orders.
  static Json draw(const std::string& code, int orders) {
    Json items = Json::array();
    for (int i = 0; i < orders; ++i) {
      items.push_back({{"ID", 100 + i},
                       {"txHash", "ab"},
                       {"txDate", 1700000000},
                       {"price", 2200},
                       {"tokenQuantity", 1},
                       {"stockQuantity", 2}});
    }
    return Json{{"assetCode", code},      {"assetLabel", "Label " + code}, {"assetImgUrl", "constructs/08-share.png"},
                {"lotteryCount", orders}, {"tokenSellCount", orders},      {"items", items}};
  }

  // Logs in, sets the library's shop answers and opens the shop page.
  void openShop(const Json& shop = catalogue(), const Json& order = cart({})) {
    inject("M21", shop.dump(), 1);
    inject("M23", envelope("", order.dump()), 1);
    TopBarActions::tapPage(ActiveMenu::shop);
    ASSERT_TRUE(waitUntil([&] { return list() != nullptr; }));
    drainCellReactions();
  }
  ShopList* list() const { return find<ShopList>("shopList"); }
  ShopListItem* card(const QString& code) const {
    return m_app->findChild<ShopListItem*>(QStringLiteral("shopItem_") + code);
  }
  void clickNamed(const QString& name) {
    auto* widget = m_app->findChild<QWidget*>(name);
    ASSERT_NE(widget, nullptr) << name.toStdString();
    click(widget);
    drainCellReactions();
  }
  // A tap on the barrier at the window's top-left corner (outside any dialog).
  void tapOutside() const {
    ASSERT_NE(top(), nullptr);
    QTest::mouseClick(top(), Qt::LeftButton, {}, QPoint(3, 3));
  }
  QString label(const char* name) const {
    auto* found = find<QLabel>(name);
    return found ? found->text() : QStringLiteral("<none>");
  }
  static qint64 now() { return QDateTime::currentSecsSinceEpoch(); }
  static Shared<ShopCart> heldCart() { return globalStateContainer().acquire(ShopCells::cartDataProvider)->get(); }
};
