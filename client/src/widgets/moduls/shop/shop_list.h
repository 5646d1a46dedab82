#pragma once

// The shop page's list: the title "Shop and drafts" with the chips of the
// three item types over a scrolling list of sections, each under a sticky
// header that collapses it: "Shop" (the coin-priced offers by type, then the
// cart's totals and Checkout), "Ore items", "Gold draft", "Silver draft",
// "Stocks" and "Add new token". A section whose data is missing when the list
// draws is dropped for the rest of the list's life ("Add new token" never).
// It redraws when the catalogue, the cart, a filter or the preferences
// change; the draw and stock cells are read at each redraw but do not cause
// one.

#include <QList>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "models/backend/shop_cart_data.h"
#include "models/backend/shop_content_data.h"
#include "models/providers/cell.h"
#include "widgets/moduls/shop/shop_list_item.h"

class StickySectionList;

class ShopList : public QWidget {
  Q_OBJECT

 public:
  // `push` shows a page over the list in the shop's own navigator; `pop` takes it off.
  ShopList(std::function<void(QWidget*)> push, std::function<void()> pop, QWidget* parent = nullptr);

  // The keys of the sections still in the list, in order.
  QStringList sectionKeys() const;
  StickySectionList* list() const { return m_list; }
  // Builds the list from the cells now.
  void refresh();

  // The cards of one type group of "Shop" (`typeName` upper case), or none
  // when no coin-priced offer has a type outside `hidden`.
  static std::optional<QList<ShopListItem::Offer>> getMonetaryItems(const Shared<ShopContent>& shop,
                                                                    const Shared<ShopCart>& cart,
                                                                    const QList<QString>& hidden,
                                                                    const QString& typeName);
  // The cards of "Ore items", or none when no ore-priced offer has a type outside `hidden`.
  static std::optional<QList<ShopListItem::Offer>> getOreItems(const Shared<ShopContent>& shop,
                                                               const QList<QString>& hidden);

 private:
  void dropSectionsWithoutData(const Shared<ShopContent>& shop);
  void refreshChips();
  void buildSections(const Shared<ShopContent>& shop);
  void addShopSection(const Shared<ShopContent>& shop);
  void addGrid(const QList<ShopListItem::Offer>& offers, const QString& name, bool coin);
  void addMarketCard(const QString& key);
  QWidget* makeSummaryRow();
  void openDetail(const QString& code, const QString& section);

  std::function<void(QWidget*)> m_push;
  std::function<void()> m_pop;
  std::shared_ptr<Cell<Shared<ShopCart>>> m_cart;
  std::vector<std::pair<QString, QString>> m_sections;
  std::array<QPushButton*, 3> m_chips{};
  StickySectionList* m_list;
};
