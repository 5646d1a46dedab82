/*
 * Builds the inventory page's list from `inventoryDataProvider`. Every watched cell change calls
 * `refresh`, which sets the header first and then rebuilds the body; each rebuild increments
 * `m_builds`. Each tier group reads the options of all its items through `getFlags`. Unless the
 * tier is collapsed, a `TileFlow` then creates the `InventoryListItem` cards lazily, with radial
 * menu entries from `menuActions`. Tapping a card sets `selectedItemProvider`, which triggers a
 * full redraw. Menu taps go to `InventoryActions::run` with the record captured when the group was
 * built.
 */
#include "widgets/moduls/inventory/inventory_list.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "helper/app_fonts.h"
#include "helper/guard.h"
#include "helper/theme.h"
#include "models/codes.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/inventory_data_provider.h"
#include "widgets/common_widgets/radial_menu/radial_menu.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/kit/filter_chip.h"
#include "widgets/kit/sticky_section_list.h"
#include "widgets/kit/tile_flow.h"
#include "widgets/moduls/inventory/inventory_actions.h"
#include "widgets/moduls/inventory/inventory_list_item.h"

namespace {

constexpr TileGrid::Shape itemTiles{200, 2.0, 10, 15};
// The header bar is fixed to this height, whatever its contents ask for.
constexpr int headerHeight = 35;

struct KindChip {
  InventoryType kind;
  const char* text;
};
// Index i here matches `m_chips[i]`. Each text is both the chip's label and the suffix of its
// object name, for example "inventoryChip_Fish".
constexpr std::array<KindChip, 4> kindChips{{{InventoryType::EQUIPMENT, "Equipment"},
                                             {InventoryType::FISH, "Fish"},
                                             {InventoryType::SALVAGE, "Salvage"},
                                             {InventoryType::RESOURCE, "Resource"}}};

struct City {
  LocationCode code;
  const char* label;
};
// A combo box index equals the index in this array. Each entry's data is `toString(code)`, which
// `chooseCity` receives. `refreshHeader` finds the current entry by its label, not by its code.
constexpr std::array<City, 4> cities{{{LocationCode::Al, "Alderon"},
                                      {LocationCode::Cu, "Cudworth"},
                                      {LocationCode::Fe, "Fengxiang"},
                                      {LocationCode::Ti, "Tijuana"}}};

QLabel* headerLabel(const QString& objectName, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  label->setFont(AppFonts::font(AppFonts::baloo, 18, QFont::Bold));
  return label;
}

void paintText(QLabel* label, QColor colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

// An item with no `Type` is always shown. For example, with hidden = {FISH}, a FISH item is
// dropped and an untyped item stays.
bool shown(const Item& item, const QList<InventoryType>& hidden) { return !item.Type || !hidden.contains(*item.Type); }

}  // namespace

// The selected item and meld cells are acquired once and kept as members for the list's whole
// lifetime.
InventoryList::InventoryList(QWidget* parent)
    : QWidget(parent),
      m_selectedItem(cells().acquire(selectedItemProvider)),
      m_selectedMeld(cells().acquire(selectedMeldProvider)),
      m_title(headerLabel(QStringLiteral("inventoryTitle"), this)),
      m_capacity(headerLabel(QStringLiteral("inventoryCapacity"), this)),
      m_cities(new QComboBox(this)),
      m_empty(new QLabel(this)),
      m_list(new StickySectionList(QStringLiteral("inventoryTiers"), this)) {
  setObjectName(QStringLiteral("inventoryList"));
  paintText(m_title, Qt::white);
  m_cities->setObjectName(QStringLiteral("inventoryCitySelector"));
  m_cities->setPlaceholderText(QStringLiteral("Select city"));
  for (const City& city : cities) m_cities->addItem(QString::fromLatin1(city.label), toString(city.code));
  m_cities->setFont(AppFonts::font(AppFonts::baloo, 14));
  // `activated` fires only for a user's choice, not for the `setCurrentIndex` in `refreshHeader`,
  // so a redraw never starts a city load.
  connect(m_cities, &QComboBox::activated, this, [this](int index) {
    guarded("city choice", [&] {
      // The list scrolls to the top before the other city loads. This is skipped while the list
      // has no content widget.
      if (m_list->widget()) m_list->verticalScrollBar()->setValue(0);
      InventoryActions::chooseCity(m_cities->itemData(index).toString());
    });
  });
  auto* header = new QHBoxLayout;
  header->setContentsMargins(15, 0, 15, 0);
  header->setSpacing(8);
  header->addWidget(m_title);
  header->addWidget(m_capacity);
  header->addStretch(1);
  header->addWidget(m_cities);
  for (size_t i = 0; i < kindChips.size(); ++i) {
    const InventoryType kind = kindChips[i].kind;
    auto* chip = makeFilterChip(QString::fromLatin1(kindChips[i].text),
                                QStringLiteral("inventoryChip_") + QString::fromLatin1(kindChips[i].text), this);
    // Each chip adds its kind to the hidden list or removes it; `refreshHeader` then shows the
    // chip as checked while its kind is not hidden.
    connect(chip, &QPushButton::clicked, this, [kind] {
      Cell<QList<InventoryType>>& hidden = cells().read(invTypeVisibility);
      hidden.set(toggled(hidden.get(), kind));
    });
    header->addWidget(chip);
    m_chips[i] = chip;
  }
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("inventoryHeaderBar"));
  bar->setFixedHeight(headerHeight);
  bar->setLayout(header);
  m_empty->setObjectName(QStringLiteral("inventoryEmpty"));
  m_empty->setTextFormat(Qt::PlainText);
  m_empty->setWordWrap(true);
  m_empty->setAlignment(Qt::AlignCenter);
  m_empty->setFont(AppFonts::font(AppFonts::baloo, 32, QFont::Bold));
  paintText(m_empty, Qt::white);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 5, 0, 0);
  column->setSpacing(0);
  column->addWidget(bar);
  // The empty label and the list share the same stretch, and `refreshBody` shows exactly one of
  // them.
  column->addWidget(m_empty, 1);
  column->addWidget(m_list, 1);

  // Each change, including a new selected item or meld, rebuilds the header and the whole body.
  const auto redraw = [this] { refresh(); };
  watch(this, cells().read(invTypeVisibility), redraw);
  watch(this, cells().read(inventoryDataProvider), redraw);
  watch(this, *m_selectedItem, redraw);
  watch(this, cells().read(tierVisibility), redraw);
  watch(this, *m_selectedMeld, redraw);
  watch(this, cells().read(cityProvider), redraw);
  watch(this, cells().read(canSeeCitiesProvider), redraw);
  refresh();
}

void InventoryList::selectItem(const QString& code) { m_selectedItem->set(code); }

void InventoryList::refresh() {
  guarded("inventory list", [this] {
    const Shared<InventoryContent> record = cells().value(inventoryDataProvider);
    refreshHeader(record);
    refreshBody();
  });
}

// A null record is treated as an empty one, which gives the title "Inventory at: :" and a blank
// capacity.
void InventoryList::refreshHeader(const Shared<InventoryContent>& record) {
  const InventoryContent empty;
  const InventoryContent& r = record ? *record : empty;
  m_title->setText(QStringLiteral("Inventory at: ") + r.LocationLabel.value_or(QString()) + QLatin1Char(':'));
  const double current = r.CurrentCapacity.value_or(0);
  const double maximum = r.MaxCapacity.value_or(0);
  // The capacity text appears when either value is present. For example, current 12.5 and maximum
  // 40 give "12.50/40".
  m_capacity->setText(r.MaxCapacity || r.CurrentCapacity
                          ? QString::number(current, 'f', 2) + QLatin1Char('/') + QString::number(maximum, 'f', 0)
                          : QString());
  // The page's own background is the accent colour, on which a capacity in
  // that colour would not show: below the limit it takes the light accent.
  paintText(m_capacity, current >= maximum && r.MaxCapacity ? QColor(Qt::red) : Theme::color(Theme::lightAccent));
  const std::optional<LocationCode> code = locationCodeFromString(r.LocationCode);
  // The selector shows only for the four city codes, and only when `canSeeCitiesProvider` allows
  // it.
  const bool city = code && (*code == LocationCode::Al || *code == LocationCode::Cu || *code == LocationCode::Fe ||
                             *code == LocationCode::Ti);
  m_cities->setVisible(cells().value(canSeeCitiesProvider) && city);
  // When `cityProvider` is empty, or the label matches no city, the index stays -1, which shows
  // the "Select city" placeholder.
  int shownCity = -1;
  if (cells().value(cityProvider)) {
    for (size_t i = 0; i < cities.size(); ++i) {
      if (r.LocationLabel == QString::fromLatin1(cities[i].label)) shownCity = static_cast<int>(i);
    }
  }
  m_cities->setCurrentIndex(shownCity);
  const QList<InventoryType>& hidden = cells().value(invTypeVisibility);
  // A checked chip means its kind is shown.
  for (size_t i = 0; i < kindChips.size(); ++i) m_chips[i]->setChecked(!hidden.contains(kindChips[i].kind));
}

void InventoryList::refreshBody() {
  m_list->rebuild([this] {
    ++m_builds;
    const Shared<InventoryContent> record = cells().value(inventoryDataProvider);
    std::set<qint64> tiers;
    // Tiers are collected in a `std::set`, so the groups come out once each in ascending order.
    // Items with no `Tier` never appear.
    if (record && record->Items) {
      for (const Item& item : *record->Items) {
        if (item.Tier) tiers.insert(*item.Tier);
      }
    }
    // The empty message depends only on whether any item has a tier. If the kind filters hide
    // every item, the list stays visible but has no groups.
    m_empty->setVisible(tiers.empty());
    m_list->setVisible(!tiers.empty());
    m_empty->setText(tiers.empty() ? appString(QStringLiteral("inventory_transfer_no_item")) : QString());
    const QList<InventoryType> hidden = cells().value(invTypeVisibility);
    const QList<qint64> collapsed = cells().value(tierVisibility);
    for (qint64 tier : tiers) addTierGroup(record, tier, hidden, collapsed);
  });
}

// This is only called for a tier found in `record->Items`, so `record` and its items exist here.
void InventoryList::addTierGroup(const Shared<InventoryContent>& record, qint64 tier,
                                 const QList<InventoryType>& hidden, const QList<qint64>& collapsed) {
  QList<const Item*> items;
  for (const Item& item : *record->Items) {
    if (item.Tier == tier && shown(item, hidden)) items.append(&item);
  }
  // A tier whose items are all filtered out gets no header at all.
  if (items.isEmpty()) return;
  const QString tierText = QString::number(tier);
  // Tapping a header adds its tier to `tierVisibility` or removes it. For example, {} becomes {3},
  // and the next build shows tier 3 as a header only.
  m_list->addHeader(
      QStringLiteral("Tier ") + tierText,
      [tier] {
        Cell<QList<qint64>>& cell = cells().read(tierVisibility);
        cell.set(toggled(cell.get(), tier));
      },
      QStringLiteral("inventoryTier_") + tierText);
  const QString location = record->LocationCode.value_or(QString());
  // Every item's options are read at each build, collapsed tiers included;
  // the cards themselves are made as they come into view.
  struct Entry {
    Item item;
    InventoryItemOptions options;
  };
  // The entries are copies held in a `shared_ptr`, because the lazy tile factory keeps using them
  // after this call returns.
  auto entries = std::make_shared<std::vector<Entry>>();
  entries->reserve(static_cast<size_t>(items.size()));
  for (const Item* item : items) {
    entries->push_back({*item, InventoryActions::getFlags(item->Code.value_or(QString()), location)});
  }
  // A collapsed tier keeps its header but gets no grid.
  if (collapsed.contains(tier)) return;
  auto* flow = new TileFlow(itemTiles, QStringLiteral("inventoryTierGrid_") + tierText);
  // Tap callbacks check `self`, so a tap that arrives after the list is destroyed does nothing.
  const QPointer<InventoryList> self(this);
  // Menus are bounded by the list's size at this build, not at the time a tile is created.
  const QSize bounds = size();
  flow->setLazyTiles(static_cast<int>(entries->size()), [self, entries, record, bounds](int index, QWidget* parent) {
    const Entry& entry = (*entries)[static_cast<size_t>(index)];
    const QString code = entry.item.Code.value_or(QString());
    auto* menu = new InventoryListItem(code, entry.item.Label.value_or(QString()), entry.item.Image.value_or(QString()),
                                       entry.item.Quantity.value_or(0), entry.item, parent);
    std::vector<RadialMenuItem> actions;
    for (const InventoryActions::MenuAction& action : InventoryActions::menuActions(entry.options)) {
      RadialMenuItem item;
      item.name = action.name;
      item.tooltip = true;
      item.tooltipText = action.tooltip;
      item.imagePath = action.icon;
      // The tap runs against the record captured at this build, even if `inventoryDataProvider`
      // has changed since.
      item.onTap = [self, action, record, it = entry.item, options = entry.options] {
        if (self) InventoryActions::run(action, self, record, it, options);
      };
      actions.push_back(std::move(item));
    }
    menu->setItems(std::move(actions));
    // Selecting a card sets the cell, and its watch redraws the whole list.
    menu->setTapCallback([self, code] {
      if (self) self->selectItem(code);
    });
    menu->setCloseCallback([] {});
    menu->setDuration(std::chrono::milliseconds(1200));
    menu->setScrimColor(QColor(0, 0, 0, 60));
    menu->setBounds(bounds);
    return menu;
  });
  m_list->addRow(flow);
}
