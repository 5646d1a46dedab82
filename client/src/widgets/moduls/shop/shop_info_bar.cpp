/*
 * Fills the info bar panel with one card per entry of infoShopItemsProvider. The whole set is
 * rebuilt whenever that list or the shared preferences change. An entry with its code set becomes
 * an offer card built here; any other becomes a pinned-order card from shop_cards. A change of the
 * chat-visibility cell only scrolls back to the newest card.
 */
#include "widgets/moduls/shop/shop_info_bar.h"

#include "helper/app_fonts.h"
#include "models/providers/info_bar_holders.h"
#include "models/providers/preferences.h"
#include "widgets/kit/fitted_text.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/shop/shop_cards.h"

namespace {

QWidget* makeOfferCard(const ShopInfoBarItem& item) {
  // The close cross removes the entry by its code, the same field refresh tests to decide that
  // this entry gets an offer card.
  auto* card = new InfoBarCard(200, QStringLiteral("shopInfoCard_") + item.code,
                               [code = item.code] { cells().read(infoShopItemsProvider).removeItem(code); });
  card->setPicture(item.image, 100);
  auto* label = new FittedText(item.label, AppFonts::font(AppFonts::baloo, 16, QFont::Bold), 16, 10, 6,
                               QStringLiteral("shopInfoLabel_") + item.code, card);
  label->setAlignment(Qt::AlignJustify);
  card->column()->addWidget(label, 2);
  auto* description = new FittedText(item.description, AppFonts::font(AppFonts::baloo, 13), 13, 13, 6,
                                     QStringLiteral("shopInfoDescription_") + item.code, card);
  description->prose()->setAlignment(Qt::AlignJustify);
  card->column()->addWidget(description, 3);
  return card;
}

}  // namespace

ShopInfoBar::ShopInfoBar(QWidget* parent)
    : InfoBarPanel(appString(QStringLiteral("shop_info_bar")), QStringLiteral("shopInfoBar"), parent) {
  watch(this, cells().read(infoShopItemsProvider), [this] { refresh(); });
  watch(this, cells().read(sharedPrefsProvider), [this] { refresh(); });
  watch(this, cells().read(chatHiddenProvider), [this] { scrollToNewest(); });
  // The first draw and scroll happen here rather than through the watches.
  refresh();
  scrollToNewest();
}

void ShopInfoBar::refresh() {
  QList<QWidget*> cards;
  // Cards follow the list's order. The entry's code picks which of its two payloads, shopCard or
  // orderCard, is shown.
  for (const InfoShopItem& entry : *cells().value(infoShopItemsProvider)) {
    cards.append(entry.code ? makeOfferCard(entry.shopCard) : makeShopOrderCard(entry.orderCard));
  }
  setCards(cards);
}
