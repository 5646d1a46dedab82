/*
 * Builds the main window body, a fixed-height top bar over a page area, and swaps the page
 * whenever the navigation selector changes. `showPage` reads the selector, destroys the old page
 * and asks `makePage` for a new one. Because every page is rebuilt on each change, a page's inner
 * state does not survive moving away and back.
 */
#include "app_layout.h"

#include <QVBoxLayout>

#include "models/providers/global_state.h"
#include "helper/theme.h"
#include "widgets/moduls/achievement/achievement_info_bar.h"
#include "widgets/moduls/inventory/inventory_info_bar.h"
#include "widgets/moduls/market/market_info_bar.h"
#include "widgets/moduls/shop/shop_info_bar.h"
#include "widgets/moduls/wallet/wallet_info_bar.h"
#include "widgets/navigation/top_bar.h"
#include "widgets/pages/achievement.h"
#include "widgets/pages/control_center.h"
#include "widgets/pages/homepage.h"
#include "widgets/pages/inventory.h"
#include "widgets/pages/market.h"
#include "widgets/pages/page_frame.h"
#include "widgets/pages/settings.h"
#include "widgets/pages/shop.h"
#include "widgets/pages/wallet.h"

namespace {

// A page with its own information bar.
template <class Page, class Bar>
QWidget* framedWithBar(const QString& name, QWidget* parent) {
  // The frame's object name is the page name plus "Frame", e.g. "inventory" gives
  // "inventoryFrame". The bar is handed over as a factory that builds it on the widget the frame
  // passes in.
  return new PageFrame(
      new Page, [](QWidget* side) -> QWidget* { return new Bar(side); }, name + QStringLiteral("Frame"), parent);
}

}  // namespace

AppLayout::AppLayout(QWidget* parent) : QWidget(parent), m_topBar(new TopBar(this)), m_pageArea(new QWidget(this)) {
  setObjectName(QStringLiteral("appLayout"));
  m_topBar->setFixedHeight(topBarHeight);
  m_pageArea->setObjectName(QStringLiteral("pageArea"));
  // Without auto-fill the palette's window colour would not be painted behind the pages.
  m_pageArea->setAutoFillBackground(true);
  QPalette palette = m_pageArea->palette();
  palette.setColor(QPalette::Window, Theme::color(Theme::accent));
  m_pageArea->setPalette(palette);
  auto* pageLayout = new QVBoxLayout(m_pageArea);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(m_topBar);
  // Stretch 1 gives the page area all the height left under the fixed top bar.
  column->addWidget(m_pageArea, 1);
  // Rebuilds the page on every write of the selector; the direct call below shows the first page,
  // since the watch alone would show nothing until the first write.
  watch(this, globalStateContainer().read(navigationProvider), [this] { showPage(); });
  showPage();
}

QWidget* AppLayout::makePage(NavigationEvents event, QWidget* parent) {
  switch (event) {
    case NavigationEvents::SettingsPageClickedEvent:
      return withSnackbar(new Settings, QStringLiteral("settingsFrame"), parent);
    case NavigationEvents::InventoryPageClickEvent:
      return framedWithBar<Inventory, InventoryInfoBar>(QStringLiteral("inventory"), parent);
    case NavigationEvents::ShopPageClickEvent:
      return framedWithBar<Shop, ShopInfoBar>(QStringLiteral("shop"), parent);
    case NavigationEvents::MarketPageClickEvent:
      return framedWithBar<Market, MarketInfoBar>(QStringLiteral("market"), parent);
    case NavigationEvents::WalletPageClickEvent:
      return framedWithBar<WalletPage, WalletInfoBar>(QStringLiteral("wallet"), parent);
    case NavigationEvents::AchievementPageClickEvent:
      return framedWithBar<Achievement, AchievementInfoBar>(QStringLiteral("achievement"), parent);
    case NavigationEvents::ControlCenterPageClickEvent:
      return new ControlCenter(parent);
    case NavigationEvents::HomePageClickedEvent:
      // Falls through to the home page, which also catches any value outside the listed cases.
      break;
  }
  return new HomePage(parent);
}

void AppLayout::showPage() {
  // Deleting null is a no-op, so the first call needs no check; the old page goes before the new
  // one is added to the layout.
  delete m_page;
  m_page = makePage(globalStateContainer().value(navigationProvider), m_pageArea);
  m_pageArea->layout()->addWidget(m_page);
}
