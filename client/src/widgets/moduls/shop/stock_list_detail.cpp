/*
 * Fills a ShopOrderTable form for the stock orders from the stock items holder, and watches that
 * holder so each new record redraws the table.
 */
#include "widgets/moduls/shop/stock_list_detail.h"

#include "models/providers/shop_data_provider.h"

namespace {

ShopOrderTable::Form stockForm() {
  // The form's lambdas keep a reference to this holder, so it must live at least as long as the
  // table.
  StockItemsNotifier& holder = globalStateContainer().read(stockItemsProvider);
  ShopOrderTable::Form form;
  form.name = QStringLiteral("stock");
  form.drawFlag = false;
  form.record = [&holder]() -> const Shared<ShopMarketItems>& { return holder.state(); };
  form.replaceRecord = [&holder](Shared<ShopMarketItems> record) { holder.replace(std::move(record)); };
  form.fixedPicture = QStringLiteral("constructs/08-share.png");
  form.fixedTitle = QStringLiteral("Stocks");
  form.stocksColumn = false;
  form.sortColumn = &stockSortColumnIndex;
  form.sortAscending = &stockIsAscendingProvider;
  return form;
}

}  // namespace

StockListDetail::StockListDetail(const QString&, const QString&, QWidget* parent)
    : ShopOrderTable(stockForm(), parent) {
  // The base watches the sort cells and the preferences; this adds the record's own cell.
  watch(this, globalStateContainer().read(stockItemsProvider), [this] { refresh(); });
}
