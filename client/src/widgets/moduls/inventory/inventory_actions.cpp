/*
 * Builds the context menu for an inventory item and runs the chosen entry. getFlags reads the
 * item's options, menuActions turns them into entries, and run sends an entry to its handler. Each
 * handler opens a dialog and, on confirm, sends one backend command. Errors go to errorProvider;
 * on success the handler plays a sound, unpins an item that was used up and reloads the inventory.
 * describe, pinItem and chooseCity serve the information bar and the city picker.
 */
#include "widgets/moduls/inventory/inventory_actions.h"

#include <memory>

#include "api/backend.h"
#include "helper/dialog_hooks.h"
#include "helper/guard.h"
#include "helper/string_helper.h"
#include "models/backend/envelope_reader.h"
#include "models/providers/error_provider.h"
#include "models/providers/fetch_data_api.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/inventory/drop_dialog.h"
#include "widgets/moduls/inventory/inventory_cells.h"
#include "widgets/moduls/inventory/meld_actions.h"
#include "widgets/moduls/inventory/meld_dialogs.h"
#include "widgets/moduls/market/listing_form.h"
#include "widgets/moduls/market/market_confirm.h"

namespace InventoryActions {

namespace {

using Kind = MenuAction::Kind;

Backend& facade() { return Backend::backendFacade(); }
// Backend error texts are shown through the shared error provider, not returned to the caller.
void raise(const QString& text) { cells().read(errorProvider).raiseErrorWithParams(text); }
// Only the exact string "success" counts. Cancel, a tap outside, or any other value does not.
bool isSuccess(const QVariant& result) { return result.toString() == QLatin1String("success"); }
void play(const QString& sound) { dialogHooks().playSound(sound, std::chrono::milliseconds(0)); }

QString code(const Item& item) { return item.Code.value_or(QString()); }
QString location(const Shared<InventoryContent>& record) {
  return record ? record->LocationCode.value_or(QString()) : QString();
}

// The page's inventory read again after a command; a view that cannot be
// read leaves the one held and tells nothing (the command went through).
void reload(const Shared<InventoryContent>& record) {
  // The chosen city takes precedence over the record's own location when one is set.
  const std::optional<QString> city = cells().value(cityProvider);
  guarded("inventory reload", [&] { FetchDataApi().getInventoryData(city.value_or(location(record))); });
}

// Removes the item's entry from the information bar when `n` units were all
// the record held of it.
void unpinIfUsedUp(const Shared<InventoryContent>& record, const QString& itemCode, qint64 n) {
  if (!record || !record->Items) return;
  for (const Item& item : *record->Items) {
    if (item.Code != itemCode) continue;
    // The record is the one from before the command. For example, holding 3 and dropping 3 unpins
    // the item, while dropping 2 keeps it pinned.
    if (item.Quantity == n) cells().read(infoInvItemsProvider).removeItemCode(itemCode);
    // Only the first item with the code is checked.
    return;
  }
}

// The listing and offer forms' result: [ "success", quantity, price ].
bool formConfirmed(const QVariant& result, QString* quantity, QString* price) {
  const QStringList list = result.toStringList();
  // For example, ["success", "10", "2.5"] gives a quantity of "10" and a price of "2.5". A shorter
  // list, or a first value other than "success", leaves both outputs untouched.
  if (list.size() < 3 || list.front() != QLatin1String("success")) return false;
  *quantity = list.at(1);
  *price = list.at(2);
  return true;
}

// After a successful submission: the confirmation on a worker behind the
// wait dialog, then `done` on success or the error.
void confirmMarket(std::function<void()> done) {
  MarketConfirm::run([done = std::move(done)](const QString& error) {
    // An empty error text means the confirmation went through.
    if (error.isEmpty()) {
      done();
    } else {
      raise(error);
    }
  });
}

void createListing(QWidget* context, const Shared<InventoryContent>& record, const Item& item) {
  // Location and code are copied now, so the form's answer uses the item as it was when the menu
  // ran.
  const QString where = location(record);
  const QString itemCode = code(item);
  showBidDialog(context, item).then(context, [where, itemCode](const QVariant& result) {
    QString quantity, price;
    if (!formConfirmed(result, &quantity, &price)) return;
    reported([&] {
      const QString error = readEnvelope(facade().Market.mSubmitTokenSell(where, itemCode, quantity, price)).error;
      // A refused submission raises its error and never reaches the confirmation step.
      if (!error.isEmpty()) return raise(error);
      confirmMarket([] {
        dialogHooks().showInfoDialog(appString(QStringLiteral("successful_listing")),
                                     appString(QStringLiteral("successful_action")));
        // After a listing, the info dialog is requested before the sound; after a bid, the order
        // is reversed.
        play(QStringLiteral("market_sucess.mp3"));
      });
    });
  });
}

void makeBid(QWidget* context, const Shared<InventoryContent>& record, const Item& item) {
  const QString where = location(record);
  const QString itemCode = code(item);
  showCreateOfferDialog(context, item.Image.value_or(QString()), item.Label.value_or(QString()))
      .then(context, [where, itemCode](const QVariant& result) {
        QString quantity, price;
        if (!formConfirmed(result, &quantity, &price)) return;
        reported([&] {
          const QString error = readEnvelope(facade().Market.mSubmitTokenBuy(where, itemCode, quantity, price)).error;
          if (!error.isEmpty()) return raise(error);
          confirmMarket([] {
            play(QStringLiteral("market_sucess.mp3"));
            dialogHooks().showInfoDialog(appString(QStringLiteral("successful_offering")),
                                         appString(QStringLiteral("successful_action")));
          });
        });
      });
}

void drop(QWidget* context, const Shared<InventoryContent>& record, const Item& item) {
  // The counter cell is taken before the dialog opens, so the count the dialog wrote can still be
  // read after it closes.
  const std::shared_ptr<Cell<qint64>> count = cells().acquire(dropCountProvider);
  showDropDialog(context, item).then(context, [count, record, item](const QVariant& result) {
    if (!isSuccess(result)) return;
    const qint64 n = count->get();
    bool dropped = false;
    reported([&] {
      const QString error =
          readEnvelope(facade().Inventory.iDropItem(location(record), code(item), QString::number(n))).error;
      if (!error.isEmpty()) return raise(error);
      // The flag is set only after a clean answer. The reload runs outside reported, and only when
      // the drop went through.
      dropped = true;
      play(QStringLiteral("drop_asset.mp3"));
      // Unpinning compares against the record from before the drop, which is why it runs before
      // the reload.
      unpinIfUsedUp(record, code(item), n);
    });
    if (dropped) reload(record);
  });
}

void recycle(QWidget* context, const Shared<InventoryContent>& record, const Item& item) {
  const std::shared_ptr<Cell<qint64>> count = cells().acquire(recycleQtyProvider);
  showRecycleDialog(context, item).then(context, [count, record, item](const QVariant& result) {
    if (!isSuccess(result)) return;
    const qint64 q = count->get();
    bool recycled = false;
    reported([&] {
      const QString answer = facade().Inventory.gRecycleInventoryItem(location(record), code(item), QString::number(q));
      // Only the literal answer "OK" counts as success. Any other text is raised as the error.
      if (answer != QLatin1String("OK")) return raise(answer);
      recycled = true;
      play(QStringLiteral("recycle.mp3"));
      unpinIfUsedUp(record, code(item), q);
    });
    if (recycled) reload(record);
  });
}

void equip(QWidget* context, const Shared<InventoryContent>& record, const Item& item) {
  showInventoryExtendDialog(context, item).then(context, [record, item](const QVariant& result) {
    if (!isSuccess(result)) return;
    reported([&] {
      // An equip success neither reloads the inventory nor plays a sound.
      const QString answer = facade().Inventory.gEquipCityInventoryBox(location(record), code(item));
      if (answer != QLatin1String("OK")) raise(answer);
    });
  });
}

void toggleAutoRelease(const Item& item, const InventoryItemOptions& options) {
  reported([&] {
    // The current flag decides the direction: set becomes unset, and unset becomes set.
    if (options.isAutoReleaseSet.value_or(false)) {
      facade().Inventory.iUnSetAutoRelease(code(item));
    } else {
      facade().Inventory.iSetAutoRelease(code(item));
    }
  });
  // Same value, but every write notifies: the list reads the options again.
  if (auto selected = cells().acquire(selectedItemProvider)) selected->set(code(item));
}

void meldFromInventory(QWidget* context, const Shared<InventoryContent>& record, const Item& item,
                       const InventoryItemOptions& options) {
  const std::shared_ptr<Cell<std::optional<QString>>> selected = cells().acquire(selectedMeldProvider);
  // The options dialog's own result is ignored. The chosen meld is read from selectedMeldProvider
  // once the dialog closes, and no choice ends the action.
  showMeldOptionsDialog(context, options.melds).then(context, [selected, record, item](const QVariant&) {
    const std::optional<QString> meld = selected->get();
    if (!meld) return;
    // The quantity cell is held across the meld so its count can still be read when the meld
    // finishes.
    const std::shared_ptr<Cell<qint64>> quantity = cells().acquire(meldQtyProvider);
    MeldActions::meldItem(*meld).then([selected, record, item, quantity](const QVariant& made) {
      // The selection is cleared whether or not the meld succeeded, so the next menu starts with
      // no meld chosen.
      selected->set(std::nullopt);
      if (!made.toBool()) return;
      unpinIfUsedUp(record, code(item), quantity->get());
      reload(record);
    });
  });
}

}  // namespace

InventoryItemOptions getFlags(const QString& itemCode, const QString& where) {
  // A failed call, a thrown parse or a null result gives default options, with every flag unset.
  const std::optional<Shared<InventoryItemOptions>> options = attempt("item options", [&] {
    return inventoryItemOptionsFromJson(facade().Market.mGetInventoryItemOptions(where, itemCode));
  });
  if (!options || !*options) return {};
  return **options;
}

std::vector<MenuAction> menuActions(const InventoryItemOptions& o) {
  const bool meldable = o.isMeldable.value_or(false);
  const bool listable = o.isListable.value_or(false);
  const bool droppable = o.isDroppable.value_or(false);
  // Auto-release is offered only for items that are also droppable.
  const bool releasable = droppable && o.isAutoReleasable.value_or(false);
  const bool bidable = o.isBidable.value_or(false);
  std::vector<MenuAction> actions;
  if (meldable) {
    // The meld entry shows whenever the item is meldable, but it runs only when there is at least
    // one meld.
    actions.push_back({Kind::Meld, QStringLiteral("meld"), QStringLiteral("Meld item"),
                       QStringLiteral("assets/icons/meld-active.png"), o.melds && !o.melds->empty()});
  }
  // Listing and bid entries are always present and show an inactive icon when not allowed. Options
  // with only isDroppable set give listing (inactive), drop, and bid (inactive).
  actions.push_back({Kind::CreateListing, QStringLiteral("listing"), QStringLiteral("Create listing"),
                     listable ? QStringLiteral("assets/icons/listing-active.png")
                              : QStringLiteral("assets/icons/listing-non-active.png"),
                     listable});
  if (droppable) {
    actions.push_back({Kind::Drop, QStringLiteral("drop"), QStringLiteral("Drop item"),
                       QStringLiteral("assets/icons/drop-active.png"), true});
  }
  if (releasable) {
    actions.push_back({Kind::AutoRelease, QStringLiteral("autoRelease"), QStringLiteral("Set autorelease"),
                       o.isAutoReleaseSet.value_or(false) ? QStringLiteral("assets/icons/auto-release-active.png")
                                                          : QStringLiteral("assets/icons/auto-release.png"),
                       true});
  }
  if (o.IsRecycleable.value_or(false)) {
    actions.push_back({Kind::Recycle, QStringLiteral("recycle"), QStringLiteral("Recycle item"),
                       QStringLiteral("assets/icons/recycle.png"), true});
  }
  if (o.isEquipable.value_or(false)) {
    actions.push_back({Kind::Equip, QStringLiteral("equip"), QStringLiteral("Equip item"),
                       QStringLiteral("assets/icons/canupgrade.png"), true});
  }
  actions.push_back({Kind::MakeBid, QStringLiteral("bid"), QStringLiteral("Make new bid"),
                     bidable ? QStringLiteral("assets/icons/bidding-active.png")
                             : QStringLiteral("assets/icons/bidding-non-active.png"),
                     bidable});
  return actions;
}

void run(const MenuAction& action, QWidget* context, const Shared<InventoryContent>& record, const Item& item,
         const InventoryItemOptions& options) {
  // Entries marked as not running do nothing when chosen.
  if (!action.runs) return;
  switch (action.kind) {
    case Kind::Meld:
      return meldFromInventory(context, record, item, options);
    case Kind::CreateListing:
      return createListing(context, record, item);
    case Kind::Drop:
      return drop(context, record, item);
    case Kind::AutoRelease:
      return toggleAutoRelease(item, options);
    case Kind::Recycle:
      return recycle(context, record, item);
    case Kind::Equip:
      return equip(context, record, item);
    case Kind::MakeBid:
      return makeBid(context, record, item);
  }
}

QString describe(const Item& item) {
  QString text = item.Description.value_or(QString());
  // A missing volume or tier still writes its label, giving "Volume: " or "Tier: " with nothing
  // after it. Tier 2 gives "Tier: 2".
  const QString volume = item.Volume ? StringHelper::shortestDecimal(*item.Volume) : QString();
  const QString tier = item.Tier ? QString::number(*item.Tier) : QString();
  text.replace(QStringLiteral("#VOL#"), QStringLiteral("Volume: ") + volume);
  text.replace(QStringLiteral("#tier#"), QStringLiteral("Tier: ") + tier);
  return text;
}

void pinItem(const Item& item) {
  // The information bar keys its entries by item code, and each entry carries the code, label,
  // image and filled-in description.
  cells()
      .read(infoInvItemsProvider)
      .addItemCode(code(item),
                   {code(item), item.Label.value_or(QString()), item.Image.value_or(QString()), describe(item)});
}

void chooseCity(const QString& city) {
  // The city is written before the fetch, so later reloads use it even if this fetch fails.
  cells().write(cityProvider, std::optional<QString>(city));
  guarded("city inventory", [&] { FetchDataApi().getInventoryData(city); });
}

}  // namespace InventoryActions
