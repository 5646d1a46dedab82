/*
 * Lays out the boat-equipment editor and keeps it in step with the boat cell. makeSlots creates 31
 * slots: seven each of weapon, ammunition, hull and expansion, plus the engine and two radars. It
 * must run before the rows are built, because the row helpers place those pointers. Every slot
 * shares one fit callback and one remove callback, which dispatch on the slot kind. refresh
 * rebuilds all specs and texts from the cell each time it changes.
 */
#include "widgets/common_widgets/boat_equipment/boat_equipment_list.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

#include "models/providers/global_state.h"
#include "helper/guard.h"
#include "helper/theme.h"
#include "models/providers/error_provider.h"
#include "widgets/common_widgets/boat_equipment/boat_equipment_actions.h"
#include "models/providers/boat_equipment_cells.h"
#include "widgets/common_widgets/boat_equipment/equipment_slot.h"
#include "widgets/kit/shell_strings.h"

namespace {

namespace Actions = BoatEquipmentActions;
constexpr int titleSize = 28;

// A row with `left` at the left edge and `right` at the right edge.
QHBoxLayout* endsApart(QWidget* left, QWidget* right) {
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(left);
  row->addStretch();
  if (right) row->addWidget(right);
  return row;
}

// Seven slots spread evenly over a row.
QHBoxLayout* spread(const std::vector<EquipmentSlot*>& slots) {
  // The stretches before, between and after the slots share the free width, so the gaps come out
  // equal.
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->addStretch();
  for (EquipmentSlot* slot : slots) {
    row->addWidget(slot);
    row->addStretch();
  }
  return row;
}

// Each weapon slot over its ammunition slot, the seven pairs spread evenly.
QHBoxLayout* equipmentWeaponPairs(const std::vector<EquipmentSlot*>& weapons, const std::vector<EquipmentSlot*>& ammo) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (int i = 0; i < Actions::slotsPerRow; ++i) {
    auto* pair = new QVBoxLayout;
    // The slot widgets carry the cross overhang at their top and the shadow at their bottom as
    // blank margin. With a 4 px shadow the spacing is 16 - 8 - 4 = 4, which leaves 16 px between
    // the weapon box and the ammunition box.
    pair->setSpacing(16 - EquipmentSlot::overhang - Theme::smallCardShadowOffset);
    pair->addWidget(weapons[static_cast<size_t>(i)]);
    pair->addWidget(ammo[static_cast<size_t>(i)]);
    row->addLayout(pair);
    row->addStretch();
  }
  return row;
}

}  // namespace

BoatEquipmentList::BoatEquipmentList(const QString& vehicle, QWidget* parent) : QWidget(parent), m_vehicle(vehicle) {
  setObjectName(QStringLiteral("boatEquipmentList"));
  // This must come before the layouts below, which add the slot pointers from these vectors and
  // fields.
  makeSlots();

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  m_title = text(QString(), titleSize, QStringLiteral("boatEquipTitle"));
  m_title->setAlignment(Qt::AlignCenter);
  column->addWidget(m_title);
  column->addSpacing(15);

  m_attack = text(QString(), 16, QStringLiteral("boatEquipAttack"));
  column->addLayout(endsApart(text(QStringLiteral("Weapons (max 7):"), 16, QString()), m_attack));
  column->addLayout(equipmentWeaponPairs(m_weapons, m_ammo));

  m_health = text(QString(), 16, QStringLiteral("boatEquipHealth"));
  column->addLayout(endsApart(text(QStringLiteral("Hull plates:"), 16, QString()), m_health));
  column->addLayout(spread(m_hull));
  m_inventory = text(QString(), 16, QStringLiteral("boatEquipInventory"));
  column->addLayout(endsApart(text(QStringLiteral("Expansion plates:"), 16, QString()), m_inventory));
  column->addLayout(spread(m_expansion));

  column->addLayout(lastRow());
  m_speed = text(QString(), 16, QStringLiteral("boatEquipSpeed"));
  column->addWidget(m_speed);
  column->addStretch();

  // Asks for the boat and the lists. The watch then redraws on each change of the boat cell,
  // inside guarded. The direct refresh shows the cell's present value without waiting for a
  // change.
  Actions::loadAll(vehicle);
  watch(this, globalStateContainer().read(vehicleEquipProvider),
        [this] { guarded("boat equipment", [this] { refresh(); }); });
  refresh();
}

void BoatEquipmentList::makeSlots() {
  // The callbacks hold a QPointer, so a tap or removal that arrives after the editor is destroyed
  // does nothing.
  QPointer<BoatEquipmentList> self(this);
  auto fit = [self](SlotType type, std::int64_t index) {
    if (!self) return;
    reported([&] {
      // An ammunition tap switches the loaded kind at once; every other kind opens the picker over
      // this editor.
      if (type == SlotType::Ammo) {
        Actions::changeAmmoType(self->m_vehicle, index);
      } else {
        Actions::openEquip(self, self->m_vehicle, type, index);
      }
    });
  };
  auto remove = [self](SlotType type, std::int64_t index, const QString& code) {
    if (self) reported([&] { Actions::callUnEquip(self->m_vehicle, type, index, code); });
  };
  // Each slot gets its own copy of the two callbacks.
  auto make = [&] { return new EquipmentSlot(fit, remove, this); };
  for (int i = 0; i < Actions::slotsPerRow; ++i) {
    m_weapons.push_back(make());
    m_ammo.push_back(make());
    m_hull.push_back(make());
    m_expansion.push_back(make());
  }
  m_engine = make();
  m_fishRadar = make();
  m_shipRadar = make();
}

QGridLayout* BoatEquipmentList::lastRow() {
  auto* engines = new QGridLayout;
  engines->setContentsMargins(0, 0, 0, 0);
  engines->setVerticalSpacing(0);
  const std::array<std::pair<const char*, EquipmentSlot*>, 3> parts{
      std::pair{"Engine:", m_engine}, std::pair{"Fish radar:", m_fishRadar}, std::pair{"Ship radar:", m_shipRadar}};
  // Three columns, each centred, with the names in row 0 and the slots in row 1.
  for (int i = 0; i < 3; ++i) {
    engines->addWidget(text(QString::fromLatin1(parts[static_cast<size_t>(i)].first), 16, QString()), 0, i,
                       Qt::AlignHCenter);
    engines->addWidget(parts[static_cast<size_t>(i)].second, 1, i, Qt::AlignHCenter);
  }
  return engines;
}

// One line of text, line height 1.0 (with room for the descent).
QLabel* BoatEquipmentList::text(const QString& value, int size, const QString& objectName) {
  auto* label = new QLabel(value, this);
  label->setTextFormat(Qt::PlainText);
  label->setFont(AppFonts::font(AppFonts::baloo, size, QFont::Bold));
  label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::css(Theme::accent)));
  // The height is the size plus a quarter for the descent: 16 px gives 20, and 28 px gives 35.
  label->setFixedHeight(size + size / 4);
  if (!objectName.isEmpty()) label->setObjectName(objectName);
  return label;
}

void BoatEquipmentList::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitTitle();
}

// The title in one line of the editor's width, cut in its middle with an
// ellipsis when it is longer, so the end of the boat's name stays.
void BoatEquipmentList::fitTitle() {
  // Elides from m_fullTitle, not from the shown text, so widening the editor brings back what was
  // cut. The width is kept at least 1.
  m_title->setText(QFontMetrics(m_title->font()).elidedText(m_fullTitle, Qt::ElideMiddle, std::max(1, width())));
}

void BoatEquipmentList::refresh() {
  const Shared<Vechicle>& boat = globalStateContainer().value(vehicleEquipProvider);
  // A missing boat, base or label leaves the label empty, and missing numbers show 0, so the
  // editor draws whole while the cell holds no boat.
  const QString label = boat && boat->base ? boat->base->label.value_or(QString()) : QString();
  m_fullTitle = appString(QStringLiteral("boat_equip_header")) + QStringLiteral(": ") + label;
  fitTitle();
  m_attack->setText(QStringLiteral("Total attack points: ") +
                    QString::number(Actions::getAttackPower(boat ? boat->weapons : nullptr)));
  m_health->setText(QStringLiteral("Max health: ") + QString::number(boat ? boat->maxHealth.value_or(0) : 0));
  m_inventory->setText(QStringLiteral("Max inventory: ") +
                       QString::number(boat ? boat->maxInventoryCapacity.value_or(0) : 0));
  // Without an engine speed, the line reads just "Boat speed: ".
  m_speed->setText(QStringLiteral("Boat speed: ") + Actions::speedText(boat));
  // Every slot gets a fresh spec, even an unchanged one; setSpec itself skips reloading an
  // unchanged picture.
  const Actions::EquipmentSlots slots = Actions::equipmentSlots(boat);
  for (size_t i = 0; i < static_cast<size_t>(Actions::slotsPerRow); ++i) {
    m_weapons[i]->setSpec(slots.weapons[i]);
    m_ammo[i]->setSpec(slots.ammo[i]);
    m_hull[i]->setSpec(slots.hull[i]);
    m_expansion[i]->setSpec(slots.expansion[i]);
  }
  m_engine->setSpec(slots.engine);
  m_fishRadar->setSpec(slots.fishRadar);
  m_shipRadar->setSpec(slots.shipRadar);
}
