/*
 * Builds the shop page as a sticky-section list under a title bar with type filter chips. The
 * whole list is redrawn whenever the catalogue, the cart, any of the three filter cells or the
 * shared preferences change. Each refresh first drops sections whose data is missing, then
 * rebuilds every header and row. Those rows are the coin-priced "Shop" section split into
 * item-type groups and closed by the cart summary, the ore grid, and single market cards for the
 * draws, the stocks and the custom token. Coin tiles toggle cart lines, ore tiles ask before
 * buying, and market cards push a detail table through m_push.
 */
#include "widgets/moduls/shop/shop_list.h"

#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

#include "helper/app_fonts.h"
#include "helper/currency_helper.h"
#include "helper/guard.h"
#include "helper/theme.h"
#include "models/providers/preferences.h"
#include "models/providers/shop_data_provider.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/kit/filter_chip.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/kit/sticky_section_list.h"
#include "widgets/kit/tile_flow.h"
#include "widgets/moduls/shop/custom_token_dialog.h"
#include "widgets/moduls/shop/shop_actions.h"
#include "widgets/moduls/shop/shop_cards.h"
#include "widgets/moduls/shop/shop_cells.h"

namespace {

constexpr TileGrid::Shape shopTiles{200, 2.0, 10, 15};
constexpr int summaryHeight = 80;
// How far the item-type headers stand in from the section headers.
constexpr int groupIndent = 25;

// These keys serve as m_sections' keys and as the values stored in gridVisibility. The two draw
// keys and "STOCK" also reach makeShopTable as the section that picks the table.
const QString keyShop = QStringLiteral("SHOP");
const QString keyOre = QStringLiteral("ORE");
const QString keyGold = QStringLiteral("GOLD-LOTTERY");
const QString keySilver = QStringLiteral("SILVER-LOTTERY");
const QString keyStock = QStringLiteral("STOCK");
const QString keyNewToken = QStringLiteral("NEW-TOKEN");

// The item types, in table order: wire text and display name.
struct ItemTypeName {
  const char* key;
  const char* display;
};
// The key is matched against ShopItem.FilterType and stored in the filter cells; the display name
// labels the chips and the group headers.
constexpr std::array<ItemTypeName, 3> itemTypes{
    {{"EQUIPMENT", "Equipment"}, {"AMMO", "Ammo"}, {"RESOURCE", "Resource"}}};

QLabel* whiteLabel(const QString& text, int size, const QString& objectName, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  label->setFont(AppFonts::font(AppFonts::baloo, size, QFont::DemiBold));
  label->setAlignment(Qt::AlignCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  return label;
}

// Whether some offer of `items` has a type outside `hidden`.
bool anyShown(const SharedList<ShopItem>& items, const QList<QString>& hidden) {
  // A null item list counts as showing nothing. An item without FilterType is compared as the
  // empty string.
  return items && std::any_of(items->begin(), items->end(), [&](const ShopItem& item) {
           return !hidden.contains(item.FilterType.value_or(QString()));
         });
}

ShopListItem::Offer offerOf(const ShopItem& item, const QDateTime& now) {
  ShopListItem::Offer offer;
  offer.description = item.Description.value_or(QString());
  offer.code = item.Code.value_or(QString());
  offer.isNew = ShopActions::isNew(item.EffectiveDate, now);
  // An item without CanBuy is shown as not available.
  offer.notAvailable = !item.CanBuy.value_or(false);
  offer.price = item.Price.value_or(0);
  offer.image = item.Image.value_or(QString());
  offer.label = item.Label.value_or(QString());
  return offer;
}

// A record whose card the list can show: one with an order list.
bool hasOrders(const Shared<ShopMarketItems>& record) { return record && record->items; }

}  // namespace

// m_sections starts with all six sections in display order, and refresh only ever removes from it.
// A section dropped for missing data does not come back while this list exists. m_cart is a shared
// pointer that the tap and checkout lambdas copy, which keeps the cell alive past the list.
ShopList::ShopList(std::function<void(QWidget*)> push, std::function<void()> pop, QWidget* parent)
    : QWidget(parent),
      m_push(std::move(push)),
      m_pop(std::move(pop)),
      m_cart(cells().acquire(ShopCells::cartDataProvider)),
      m_sections{{keyShop, QStringLiteral("Shop")},       {keyOre, QStringLiteral("Ore items")},
                 {keyGold, QStringLiteral("Gold draft")}, {keySilver, QStringLiteral("Silver draft")},
                 {keyStock, QStringLiteral("Stocks")},    {keyNewToken, QStringLiteral("Add new token")}},
      m_list(new StickySectionList(QStringLiteral("shopSections"), this)) {
  setObjectName(QStringLiteral("shopList"));
  auto* title = whiteLabel(QStringLiteral("Shop and drafts"), 20, QStringLiteral("shopTitle"), this);
  title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(15, 0, 15, 0);
  bar->setSpacing(8);
  bar->addWidget(title);
  bar->addStretch(1);
  for (size_t i = 0; i < itemTypes.size(); ++i) {
    const QString key = QString::fromLatin1(itemTypes[i].key);
    QPushButton* chip = makeFilterChip(QString::fromLatin1(itemTypes[i].display),
                                       QStringLiteral("shopChip_") + QString::fromLatin1(itemTypes[i].display), this);
    // Visibility is read from typeVisibility alone. The key is then removed from both
    // typeVisibility and shopTypeVisibility, and added back to both if it was shown. Hiding a type
    // therefore also collapses its group, and showing it expands the group again.
    connect(chip, &QPushButton::clicked, this, [key] {
      const bool hidden = cells().value(ShopCells::typeVisibility).contains(key);
      for (const auto* def : {&ShopCells::typeVisibility, &ShopCells::shopTypeVisibility}) {
        Cell<QList<QString>>& cell = cells().read(*def);
        QList<QString> next = cell.get();
        next.removeAll(key);
        if (!hidden) next.append(key);
        cell.set(next);
      }
    });
    bar->addWidget(chip);
    m_chips[i] = chip;
  }
  auto* barWidget = new QWidget(this);
  barWidget->setObjectName(QStringLiteral("shopTitleBar"));
  barWidget->setFixedHeight(45);
  barWidget->setLayout(bar);
  placeUnderHeaderBar(this, barWidget, m_list);

  // Every watched change reruns the full refresh, including the section drop and the rebuild of
  // every row.
  const auto redraw = [this] { refresh(); };
  watch(this, cells().read(shopDataProvider), redraw);
  watch(this, *m_cart, redraw);
  watch(this, cells().read(ShopCells::gridVisibility), redraw);
  watch(this, cells().read(ShopCells::typeVisibility), redraw);
  watch(this, cells().read(ShopCells::shopTypeVisibility), redraw);
  watch(this, cells().read(sharedPrefsProvider), redraw);
  refresh();
}

QStringList ShopList::sectionKeys() const {
  QStringList keys;
  for (const auto& section : m_sections) keys << section.first;
  return keys;
}

// Only the first five sections can be dropped; "Add new token" always stays. An erased section is
// not restored when its data arrives later.
void ShopList::dropSectionsWithoutData(const Shared<ShopContent>& shop) {
  const auto drop = [this](const QString& key) {
    m_sections.erase(
        std::remove_if(m_sections.begin(), m_sections.end(), [&](const auto& section) { return section.first == key; }),
        m_sections.end());
  };
  if (!shop || !shop->MonetaryItems) drop(keyShop);
  if (!shop || !shop->OreItems) drop(keyOre);
  if (!hasOrders(cells().value(goldLotteryProvider))) drop(keyGold);
  if (!hasOrders(cells().value(silverLotteryProvider))) drop(keySilver);
  if (!hasOrders(cells().value(stockItemsProvider))) drop(keyStock);
}

void ShopList::refreshChips() {
  const QList<QString>& hidden = cells().value(ShopCells::typeVisibility);
  for (size_t i = 0; i < itemTypes.size(); ++i) {
    // A chip is checked while its type is shown.
    m_chips[i]->setChecked(!hidden.contains(QString::fromLatin1(itemTypes[i].key)));
  }
}

void ShopList::refresh() {
  guarded("shop list", [this] {
    const Shared<ShopContent> shop = cells().value(shopDataProvider);
    dropSectionsWithoutData(shop);
    refreshChips();
    // The rebuild reads shopDataProvider again instead of reusing shop, so it builds from the
    // value the cell holds when the rebuild callback runs.
    m_list->rebuild([this] { buildSections(cells().value(shopDataProvider)); });
  });
}

void ShopList::buildSections(const Shared<ShopContent>& shop) {
  const QList<QString> collapsed = cells().value(ShopCells::gridVisibility);
  for (const auto& [key, title] : m_sections) {
    // Every remaining section gets its header even when collapsed, and a collapsed section shows
    // nothing else. The header toggles its key in gridVisibility.
    m_list->addHeader(
        title, [key] { toggleIn(ShopCells::gridVisibility, key); }, QStringLiteral("shopSection_") + key);
    if (collapsed.contains(key)) continue;
    if (key == keyShop) {
      addShopSection(shop);
    } else if (key == keyOre) {
      // The ore grid is added only when at least one ore item passes the type filter.
      if (const auto offers = getOreItems(shop, cells().value(ShopCells::typeVisibility)))
        addGrid(*offers, QStringLiteral("shopGrid_ORE"), false);
    } else {
      addMarketCard(key);
    }
  }
}

void ShopList::addShopSection(const Shared<ShopContent>& shop) {
  const QList<QString> hidden = cells().value(ShopCells::typeVisibility);
  const QList<QString> collapsedTypes = cells().value(ShopCells::shopTypeVisibility);
  // When every type is hidden, the three group headers still appear but none of them gets a grid.
  const bool allHidden = std::all_of(itemTypes.begin(), itemTypes.end(), [&](const ItemTypeName& t) {
    return hidden.contains(QString::fromLatin1(t.key));
  });
  for (const ItemTypeName& type : itemTypes) {
    const QString key = QString::fromLatin1(type.key);
    m_list->addGroupHeader(
        QString::fromLatin1(type.display), [key] { toggleIn(ShopCells::shopTypeVisibility, key); },
        QStringLiteral("shopGroup_") + key, groupIndent);
    if (allHidden || collapsedTypes.contains(key)) continue;
    // A group whose offers are all hidden, or that has none, gets a header and no grid.
    const auto offers = getMonetaryItems(shop, m_cart->get(), hidden, key);
    if (offers && !offers->isEmpty()) addGrid(*offers, QStringLiteral("shopGrid_") + key, true);
  }
  // The cart closes the section: no pinned header covers it.
  m_list->endSection();
  auto* divider = new QFrame;
  divider->setObjectName(QStringLiteral("shopDivider"));
  divider->setFixedHeight(1);
  divider->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 160);"));
  m_list->addRow(divider);
  // The summary row reads the cart when it is built; a cart change reaches it through the full
  // rebuild the cart watch triggers.
  m_list->addRow(makeSummaryRow());
}

void ShopList::addGrid(const QList<ShopListItem::Offer>& offers, const QString& name, bool coin) {
  auto* flow = new TileFlow(shopTiles, name);
  QList<QWidget*> tiles;
  // Tiles capture a QPointer and a copy of the cart pointer rather than this. After the list is
  // gone, an ore tap does nothing, while a coin tap still reaches the cart cell.
  QPointer<ShopList> self(this);
  std::shared_ptr<Cell<Shared<ShopCart>>> cart = m_cart;
  for (const ShopListItem::Offer& offer : offers) {
    std::function<void(const QString&)> onTap;
    if (coin) {
      onTap = [cart](const QString& code) { ShopActions::addDelItemToCart(*cart, code); };
    } else {
      onTap = [self](const QString& code) {
        if (self) ShopActions::buyItemWithOre(self, code);
      };
    }
    tiles << new ShopListItem(offer, onTap);
  }
  flow->setTiles(tiles);
  m_list->addRow(flow);
}

void ShopList::addMarketCard(const QString& key) {
  QPointer<ShopList> self(this);
  MarketCardSpec spec;
  spec.section = key;
  // The custom-token card ignores the section key and uses "custom-token" as both code and
  // section.
  if (key == keyNewToken) {
    spec.code = QStringLiteral("custom-token");
    spec.section = QStringLiteral("custom-token");
    spec.onTap = [self](const QString&, const QString&, const QString&) {
      if (self) showCustomTokenDialog(self);
    };
    spec.image = QStringLiteral("assets/icons/add-new-token.png");
    spec.label = QStringLiteral("Custom token");
    spec.showCounters = false;
    spec.showPrice = true;
  } else {
    // Any key other than the two draws reads the stocks record. A missing record adds no card,
    // which leaves the section with only its header.
    const Shared<ShopMarketItems> record = key == keyGold     ? cells().value(goldLotteryProvider)
                                           : key == keySilver ? cells().value(silverLotteryProvider)
                                                              : cells().value(stockItemsProvider);
    if (!record) return;
    spec.code = record->assetCode.value_or(QString());
    spec.onTap = [self](const QString& code, const QString& section, const QString&) {
      if (self) self->openDetail(code, section);
    };
    spec.image = record->assetImgUrl.value_or(QString());
    spec.label = record->assetLabel.value_or(QString());
    // The stock card shows the record's token sell count, and a draw card its lottery count.
    spec.listingCount = key == keyStock ? record->tokenSellCount.value_or(0) : record->lotteryCount.value_or(0);
    spec.onlySellOrBuy = true;
    spec.showCounters = false;
  }
  auto* flow = new TileFlow(shopTiles, QStringLiteral("shopGrid_") + key);
  flow->setTiles({makeMarketCard(spec)});
  m_list->addRow(flow);
}

QWidget* ShopList::makeSummaryRow() {
  auto* row = new QWidget;
  row->setObjectName(QStringLiteral("shopSummary"));
  row->setFixedHeight(summaryHeight);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(15, 0, 15, 0);
  const Shared<ShopCart> cart = m_cart->get();
  // Without a cart, each amount is an empty OptInt, which is still passed to CurrencyHelper for
  // display.
  const struct {
    const char* key;
    OptInt amount;
    const char* name;
  } columns[] = {{"shop_order_total", cart ? cart->Total : OptInt(), "shopOrderTotal"},
                 {"shop_network_fee", cart ? cart->NetworkFee : OptInt(), "shopNetworkFee"},
                 {"shop_amount_to_pay", cart ? cart->AmountToPay : OptInt(), "shopAmountToPay"}};
  for (const auto& column : columns) {
    auto* box = new QVBoxLayout;
    box->setSpacing(0);
    const QString name = QString::fromLatin1(column.name);
    box->addWidget(whiteLabel(appString(QString::fromLatin1(column.key)), 20, name + QStringLiteral("Label"), row));
    box->addWidget(whiteLabel(CurrencyHelper::getStringValue(column.amount), 16, name, row));
    layout->addLayout(box, 1);
  }
  auto* checkout = new ImageButton(QStringLiteral("assets/icons/buy.png"), 80, QStringLiteral("shopCheckout"), row);
  checkout->setCursor(Qt::PointingHandCursor);
  ButtonTooltip::attach(checkout, QStringLiteral("Checkout"));
  QPointer<ShopList> self(this);
  std::shared_ptr<Cell<Shared<ShopCart>>> cart_ = m_cart;
  // The connection uses the row as context, and the lambda captures the QPointer and a cart copy
  // instead of this.
  connect(checkout, &QAbstractButton::clicked, row, [self, cart_] {
    guarded("checkout", [&] {
      if (self) ShopActions::checkout(self, cart_);
    });
  });
  layout->addWidget(checkout);
  return row;
}

void ShopList::openDetail(const QString& code, const QString& section) {
  // Without a push function, tapping a draw or stock card does nothing.
  if (!m_push) return;
  m_push(makeShopTable(code, section, m_pop));
}

std::optional<QList<ShopListItem::Offer>> ShopList::getMonetaryItems(const Shared<ShopContent>& shop,
                                                                     const Shared<ShopCart>& cart,
                                                                     const QList<QString>& hidden,
                                                                     const QString& typeName) {
  // nullopt means the catalogue or its coin items are missing, or every item is hidden. An empty
  // list means items are shown but none has this type.
  if (!shop || !anyShown(shop->MonetaryItems, hidden)) return std::nullopt;
  const QDateTime now = QDateTime::currentDateTimeUtc();
  QList<ShopListItem::Offer> offers;
  for (const ShopItem& item : *shop->MonetaryItems) {
    const QString type = item.FilterType.value_or(QString());
    // typeName is upper-cased before it is compared with FilterType, while hidden is compared
    // exactly; "Ammo" and "AMMO" both select the AMMO items.
    if (hidden.contains(type) || type != typeName.toUpper()) continue;
    ShopListItem::Offer offer = offerOf(item, now);
    offer.coin = true;
    offer.inCart = ShopActions::inCart(cart, offer.code);
    offer.itemType = item.ItemType;
    offers << offer;
  }
  return offers;
}

std::optional<QList<ShopListItem::Offer>> ShopList::getOreItems(const Shared<ShopContent>& shop,
                                                                const QList<QString>& hidden) {
  // Unlike coin offers, ore offers are not grouped by type and never marked as in the cart. Their
  // currency is the item's own ticker.
  if (!shop || !anyShown(shop->OreItems, hidden)) return std::nullopt;
  const QDateTime now = QDateTime::currentDateTimeUtc();
  QList<ShopListItem::Offer> offers;
  for (const ShopItem& item : *shop->OreItems) {
    if (hidden.contains(item.FilterType.value_or(QString()))) continue;
    ShopListItem::Offer offer = offerOf(item, now);
    offer.coin = false;
    offer.currencyType = item.PriceTicker.value_or(QString());
    offers << offer;
  }
  return offers;
}
