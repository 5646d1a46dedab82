// The menus of the sea map's towns, facilities and boats: the items their
// options allow, the cards their menu's disc shows, and the commands behind
// the items, shared with the control center's cards.
#include <QCoreApplication>

#include "models/game/world_loop.h"
#include "models/providers/chat_provider.h"
#include "models/providers/event_count_provider.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/global_state.h"
#include "models/providers/page_location_cells.h"
#include "models/providers/world_loop_provider.h"
#include "widgets/bloc_navigation_bloc/navigation_bloc.h"
#include "widgets/game/control_center/boat_info_widget.h"
#include "widgets/game/control_center/boat_item_actions.h"
#include "widgets/game/control_center/facility_actions.h"
#include "widgets/game/control_center/facility_card.h"
#include "widgets/game/control_center/facility_commands.h"
#include "widgets/game/control_center/facility_info_panel.h"
#include "widgets/game/help_widgets/facility_price.h"
#include "widgets/game/sea_map/decoration/sea_objects.h"
#include "widgets/kit/navigator.h"

namespace {

// Every dialog of a map menu opens over the root navigator.
QWidget* root() { return navigatorKey().currentContext(); }

// A completion that is already finished with false. Commands that open no dialog of their own
// return it, so that `menuItem`'s `then` ends the menu at once.
Completion nothingOpened() { return Completion::done(false); }

// The market page of `city`: its market and store are loaded, the page's
// button lit, the chat may hide, the listings' badge cleared and the page
// shown. The market page's own choice of city stays as it was.
void openMarketPage(const QString& city) {
  // The market and inventory data for `city` are requested first, and then the page's state cells
  // and navigation follow.
  FetchDataApi api;
  api.getMarketData(city);
  api.getInventoryData(city);
  cells().write(activeMenuProvider, ActiveMenu::market);
  cells().write(canHideChatProvider, true);
  cells().write(chatHiddenProvider, true);
  cells().read(eventCountProvider).resetListingCount();
  cells().read(navigationProvider).setState(NavigationEvents::MarketPageClickEvent);
}

// The boat's card: `text`, with the health bar of the world's vehicle
// `code` when `health` (a vehicle gone from the world shows the text alone).
InfoWidget boatCard(const QString& text, const QString& code, bool health) {
  // The vehicle is looked up only when `health` is set. Vehicles without a base are skipped, and
  // if codes repeat, the last match wins.
  std::optional<Vechicle> boat;
  if (health) {
    const auto& world = cells().value(worldLoopProvider);
    if (world && world->vechicles) {
      for (const Vechicle& vehicle : *world->vechicles)
        if (vehicle.base && vehicle.base->code == code) boat = vehicle;
    }
  }
  // The card captures the text and the vehicle snapshot taken when the menu was built. Later
  // health changes do not reach it.
  return [text, boat](QWidget* parent) -> QWidget* {
    auto* card = new BoatInfoWidget(text, boat ? boat->health : OptInt(), boat ? boat->maxHealth : OptInt(),
                                    boat.has_value(), parent, BoatInfoWidget::Bar::Plain);
    // Smaller size hints are kept as they are; only a hint above 140 x 150 is cut down.
    card->setFixedSize(card->sizeHint().boundedTo(QSize(140, 150)));
    return card;
  };
}

// One build item of a city menu: the facility type, the item's object name, the icon stem and the
// hover caption.
struct BuildItem {
  Type type;
  const char* name;
  const char* icon;
  const char* caption;
};

}  // namespace

std::vector<RadialMenuItem> City::menuItems() {
  const Shared<CityOptions> read = FacilityActions::cityOptions(m_code);
  // When no options were read, a default CityOptions leaves every flag unset, and the
  // `value_or(false)` checks read that as not allowed.
  const CityOptions options = read ? *read : CityOptions{};
  // The city's label card is shown before any item is made, because `menuItem` captures the
  // current card for its hover exit.
  showCard(infoTextPanel(m_label));
  std::vector<RadialMenuItem> items;
  static const BuildItem builds[] = {
      {Type::MINE, "addMine", "CanAddMine", "Add\nmine"},
      {Type::FACTORY, "addFactory", "CanAddFactory", "Add\nfactory"},
      {Type::RESEARCH_CENTRE, "addResearchCentre", "CanAddResearchCentre", "Add\nresearch\ncentre"},
  };
  for (const BuildItem& build : builds) {
    const FacilityFamily& family = familyOf(build.type);
    // `allowed` picks both the icon and the hover card. For example, the mine shows
    // "CanAddMine.png" with a price card when allowed, or "CanAddMine-non-active.png" with its
    // caption otherwise.
    const bool allowed = family.canBuild(options);
    InfoWidget hover = infoTextPanel(QString::fromLatin1(build.caption));
    if (allowed) {
      const Shared<CostOfAdding> price = family.buildPrice(options);
      // A missing price gives a zero for each of the four metals.
      const CostOfAdding cost = price ? *price : CostOfAdding{};
      hover = [cost](QWidget* parent) {
        return getFacilityPrice(cost.al.value_or(0), cost.cu.value_or(0), cost.fe.value_or(0), cost.ti.value_or(0),
                                parent);
      };
    }
    const FacilityCommands::Target target{m_code, m_label, build.type};
    items.push_back(menuItem(QString::fromLatin1(build.name),
                             QStringLiteral("assets/icons/") + QString::fromLatin1(build.icon) +
                                 (allowed ? QStringLiteral(".png") : QStringLiteral("-non-active.png")),
                             std::move(hover), [target, options] {
                               // Builds started from the map menu pass the Silent build sound.
                               return FacilityCommands::build(root(), target, options, {},
                                                              FacilityCommands::BuildSound::Silent);
                             }));
  }
  // A copy of the code is captured so the command does not reach back into the City object when
  // tapped.
  const QString code = m_code;
  items.push_back(menuItem(QStringLiteral("openMarket"), QStringLiteral("assets/icons/market-non-active.png"),
                           infoTextPanel(QStringLiteral("Open\nmarket")), [code, allowed = options.canOpenMarket] {
                             if (allowed.value_or(false)) openMarketPage(code);
                             return nothingOpened();
                           }));
  // The inventory flag picks the icon and guards the command alike.
  const bool inventory = options.canOpenInventory.value_or(false);
  items.push_back(menuItem(QStringLiteral("openInventory"),
                           inventory ? QStringLiteral("assets/icons/inventory-non-active.png")
                                     : QStringLiteral("assets/icons/CanInventory-disabled.png"),
                           infoTextPanel(QStringLiteral("Open\ninventory")), [code, inventory] {
                             if (inventory) BoatItemActions::openInventoryPage(code);
                             return nothingOpened();
                           }));
  return items;
}

std::vector<RadialMenuItem> FacilityObject::menuItems() {
  // Any kind other than Factory or Mine is read as a research centre.
  const Type type = m_kind == Kind::Factory ? Type::FACTORY : m_kind == Kind::Mine ? Type::MINE : Type::RESEARCH_CENTRE;
  const Shared<FacilityOptions> read = FacilityActions::facilityOptions(m_code, type);
  const FacilityOptions options = read ? *read : FacilityOptions{};
  // A mine's card shows its bare code. The other types append their family's name suffix.
  const QString text = type == Type::MINE ? m_code : m_code + familyOf(type).nameSuffix;
  showCard(facilityInfoPanel(type, m_code, text, true));
  const FacilityCommands::Target target{m_code, QString(), type};
  std::vector<RadialMenuItem> items;
  // The entries and their commands come from FacilityCommands for this type and options. The
  // facility level is read from the world only when an item is tapped, not when the menu is built.
  for (const FacilityCommands::MenuEntry& entry : FacilityCommands::menuEntries(type, options)) {
    items.push_back(menuItem(entry.name, entry.icon, facilityInfoPanel(type, m_code, entry.caption, false),
                             [target, options, command = entry.command, removed = removal()] {
                               return FacilityCommands::run(command, root(), target, options,
                                                            worldFacilityLevel(target.cityCode, target.type), removed);
                             }));
  }
  return items;
}

std::vector<RadialMenuItem> Boat::menuItems() {
  namespace Actions = BoatItemActions;
  const Shared<VehicleOptions> read = Actions::readOptions(m_spec.code);
  const VehicleOptions options = read ? *read : VehicleOptions{};
  // Only a single boat's card carries a health bar; a group shows its label alone, and the item
  // cards at the bottom never show health.
  showCard(boatCard(m_spec.label, m_spec.code, !m_spec.hasSeveral));
  const QString code = m_spec.code;
  const QString place = m_spec.groupKey;
  const bool pirate = m_spec.isPirate;
  // Transferability is worked out once per menu. It decides which entries appear and also guards
  // the Transfer command.
  const bool transferable = Actions::canTransferAt(m_spec.isAnchored, place);
  const std::function<void()> removed = removal();
  const std::function<void()> end = menuEnd();
  std::vector<RadialMenuItem> items;
  // Each command captures its option flag as it stood when the menu was built. A disallowed
  // command returns `nothingOpened`, so the menu simply ends.
  for (const Actions::BoatMenuEntry& entry : Actions::getMenuItems(transferable, options)) {
    std::function<Completion()> command;
    switch (entry.action) {
      case Actions::BoatAction::Equip:
        command = [code, allowed = options.canEquip.value_or(false)] {
          return allowed ? Actions::openEquipment(root(), code) : nothingOpened();
        };
        break;
      case Actions::BoatAction::Inventory:
        command = [code, allowed = options.canOpenInventory.value_or(false)] {
          if (allowed) Actions::openInventoryPage(code);
          return nothingOpened();
        };
        break;
      case Actions::BoatAction::Repair:
        command = [code, pirate, removed, allowed = options.canRepair.value_or(false)] {
          return allowed ? Actions::askRepair(root(), code, pirate, removed) : nothingOpened();
        };
        break;
      case Actions::BoatAction::PayRepair:
        // On the map a paid repair needs the free repair's flag as well.
        command = [code, pirate, removed,
                   allowed = options.canPayForRepair.value_or(false) && options.canRepair.value_or(false)] {
          return allowed ? Actions::askPaidRepair(root(), code, pirate, removed) : nothingOpened();
        };
        break;
      case Actions::BoatAction::Transfer:
        command = [code, place, transferable] {
          return transferable ? Actions::openTransfer(root(), code, place) : nothingOpened();
        };
        break;
      case Actions::BoatAction::Embark:
        command = [code, entry, removed, end, allowed = options.canEmbark.value_or(false)] {
          if (!allowed) return nothingOpened();
          // The embark callback removes the boat from the map only on success and ends the menu in
          // either case.
          return Actions::askEmbark(root(), code, entry.destinationPoint, entry.destinationName,
                                    [removed, end](bool ok) {
                                      if (ok) removed();
                                      end();
                                    });
        };
        break;
    }
    items.push_back(menuItem(entry.objectName, entry.icon, boatCard(entry.caption, code, false), std::move(command)));
  }
  return items;
}
