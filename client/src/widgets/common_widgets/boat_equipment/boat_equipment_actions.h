#pragma once

// What the boat-equipment editor shows in each slot and what its taps do.
// Fitting opens the picker of the parts of that kind at hand (or tells that
// there are none); a pick, a removal and the ammunition switch are one
// command each. After "OK" the boat and the list of that kind are read again;
// any other answer is shown as the library's text and the boat stays as it
// was. UI thread only; the commands are synchronous calls.

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

#include "models/codes.h"
#include "models/game/world_loop.h"

namespace BoatEquipmentActions {

inline constexpr int slotsPerRow = 7;

// One slot of the editor.
struct SlotSpec {
  // What the slot's face shows.
  enum class Content { Part, Picture, Add, Nothing };

  std::int64_t index = 0;
  SlotType type = SlotType::Weapon;
  std::optional<QString> itemCode;  // gold when present
  QString image;
  bool fits = false;        // a tap on the face fits (or switches the ammunition)
  bool showRemove = false;  // the close cross on the corner
  Content content = Content::Nothing;
  QString caption;  // under a fitted part
};

struct EquipmentSlots {
  std::array<SlotSpec, slotsPerRow> weapons;
  std::array<SlotSpec, slotsPerRow> ammo;
  std::array<SlotSpec, slotsPerRow> hull;
  std::array<SlotSpec, slotsPerRow> expansion;
  SlotSpec engine;
  SlotSpec fishRadar;
  SlotSpec shipRadar;
};

// The slots of `boat` (every slot empty for none).
EquipmentSlots equipmentSlots(const Shared<Vechicle>& boat);

// The sum of the weapons' attack points; 0 for no list.
std::int64_t getAttackPower(const SharedList<Weapon>& weapons);
// A real in the shortest form that reads back as the same value, a whole
// value keeping one decimal zero (1 gives "1.0").
QString formatReal(double value);
// The engine's speed, or "" without an engine.
QString speedText(const Shared<Vechicle>& boat);

// Reads the boat, then the expansion, engine, hull and weapon lists.
void loadAll(const QString& vehicle);

// A tap on a slot's face: the picker of that kind over `context` (weapon and
// ammo: weapons; hull; expansion: the cargo list; engine), or the notice that
// none is at hand when the list has no `Items`.
void openEquip(QWidget* context, const QString& vehicle, SlotType type, std::int64_t index);
// A pick: fits `itemCode`.
void callEquip(const QString& vehicle, SlotType type, std::int64_t index, const QString& itemCode);
// The close cross: takes the part off.
void callUnEquip(const QString& vehicle, SlotType type, std::int64_t index, const QString& itemCode);
// A tap on an ammunition slot: loads the other kind.
void changeAmmoType(const QString& vehicle, std::int64_t index);

}  // namespace BoatEquipmentActions
