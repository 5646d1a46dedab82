/*
 * Builds the draw order table for one section. The form points the shared ShopOrderTable at the
 * gold draw holder when the section is "GOLD-LOTTERY" and at the silver one otherwise. The
 * constructor then redraws the table whenever that same holder's cell changes.
 */
#include "widgets/moduls/shop/lottery_list_detail.h"

#include "models/providers/shop_data_provider.h"

namespace {

ShopOrderTable::Form drawForm(const QString& section) {
  const bool gold = section == QLatin1String("GOLD-LOTTERY");
  ShopMarketItemsHolder& holder =
      gold ? static_cast<ShopMarketItemsHolder&>(globalStateContainer().read(goldLotteryProvider))
           : globalStateContainer().read(silverLotteryProvider);
  ShopOrderTable::Form form;
  form.name = QStringLiteral("lottery");
  form.drawFlag = true;
  // Both lambdas capture the holder by reference, so each call reads or replaces the container's
  // current record rather than a copy taken when the form was made.
  form.record = [&holder]() -> const Shared<ShopMarketItems>& { return holder.state(); };
  form.replaceRecord = [&holder](Shared<ShopMarketItems> record) { holder.replace(std::move(record)); };
  form.stocksColumn = true;
  form.sortColumn = &lotteryColumnIndexProvider;
  form.sortAscending = &lotteryIsAscendingProvider;
  return form;
}

}  // namespace

LotteryListDetail::LotteryListDetail(const QString&, const QString& section, QWidget* parent)
    : ShopOrderTable(drawForm(section), parent) {
  // This repeats drawForm's section test so that the watched cell is the same holder the form
  // reads. If one test changed without the other, the table would redraw on the wrong draw's
  // changes.
  const bool gold = section == QLatin1String("GOLD-LOTTERY");
  auto& cell = gold ? static_cast<CellBase&>(globalStateContainer().read(goldLotteryProvider))
                    : static_cast<CellBase&>(globalStateContainer().read(silverLotteryProvider));
  watch(this, cell, [this] { refresh(); });
}
