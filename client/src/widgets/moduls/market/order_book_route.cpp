/*
 * Builds MarketListDetail and connects its backRequested signal to onBack inside guarded. An empty
 * onBack is skipped, and the book is returned as a plain QWidget.
 */
#include "widgets/moduls/market/order_book_route.h"

#include "helper/guard.h"
#include "widgets/moduls/market/market_list_detail.h"

QWidget* makeOrderBook(const QString& code, const QString& location, const QString& section,
                       std::function<void()> onBack, QWidget* parent) {
  auto* book = new MarketListDetail(code, location, section, parent);
  QObject::connect(book, &MarketListDetail::backRequested, book, [onBack = std::move(onBack)] {
    if (onBack) guarded("order book back", onBack);
  });
  return book;
}
