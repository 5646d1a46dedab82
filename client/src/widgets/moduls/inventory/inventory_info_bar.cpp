/*
 * Builds the information bar's cards from the pinned entries in `infoInvItemsProvider`. The
 * constructor watches that cell to rebuild the card list and watches `chatHiddenProvider` to
 * scroll back to the newest card. `refresh` gives the panel one lazy card per entry, keyed by the
 * entry's code, whose factory runs `makeCard` only when the panel asks for that card. Each card's
 * close cross removes its code from the same cell, so the watch calls `refresh` again and the card
 * drops out.
 */
#include "widgets/moduls/inventory/inventory_info_bar.h"

#include "helper/app_fonts.h"
#include "models/providers/info_bar_holders.h"
#include "widgets/kit/fitted_text.h"
#include "widgets/kit/shell_strings.h"

namespace {

// Every object name carries the item code, so each card's label and description can be found by
// code. In the column the label gets stretch 2 and the description stretch 3, so the description
// takes three fifths of the spare height.
QWidget* makeCard(const InventoryInfoBarItem& item) {
  auto* card = new InfoBarCard(200, QStringLiteral("inventoryInfoCard_") + item.code,
                               [code = item.code] { cells().read(infoInvItemsProvider).removeItemCode(code); });
  card->setPicture(item.image, 100);
  card->column()->addWidget((new FittedText(item.label, AppFonts::font(AppFonts::baloo, 18, QFont::Bold), 18, 11, 6,
                                            QStringLiteral("inventoryInfoLabel_") + item.code, card))
                                ->justified(),
                            2);
  card->column()->addWidget((new FittedText(item.description, AppFonts::font(AppFonts::baloo, 13), 13, 13, 8,
                                            QStringLiteral("inventoryInfoDescription_") + item.code, card))
                                ->justified()
                                ->prose(),
                            3);
  return card;
}

}  // namespace

InventoryInfoBar::InventoryInfoBar(QWidget* parent)
    : InfoBarPanel(appString(QStringLiteral("inventory_info_bar")), QStringLiteral("inventoryInfoBar"), parent) {
  watch(this, cells().read(infoInvItemsProvider), [this] { refresh(); });
  // Showing or hiding the chat only re-scrolls the bar; it does not rebuild any card.
  watch(this, cells().read(chatHiddenProvider), [this] { scrollToNewest(); });
  // At construction the cards are listed first, so the first scroll has something to reach.
  refresh();
  scrollToNewest();
}

// A pinned card's texts never change: a card made once is kept while its
// entry stays, and the others are made as they come into view.
void InventoryInfoBar::refresh() {
  QList<LazyCard> cards;
  for (const InfoInventoryItem& entry : *cells().value(infoInvItemsProvider)) {
    // The factory keeps its own copy of the entry's card data, so a card shows the texts from when
    // it was pinned.
    cards.append(LazyCard{entry.code, 200, [card = entry.card] { return makeCard(card); }});
  }
  setLazyCards(cards);
}
