// The boat-equipment editor: what each slot shows, and the fit, removal and
// ammunition commands with what follows their answers.
#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>

#include "boats_fixture.h"
#include "widgets/common_widgets/boat_equipment/boat_equip_dialog.h"
#include "widgets/common_widgets/boat_equipment/boat_equipment_actions.h"
#include "models/providers/boat_equipment_cells.h"
#include "widgets/common_widgets/boat_equipment/equipment_slot.h"
#include "widgets/kit/shell_strings.h"

namespace {

using Content = BoatEquipmentActions::SlotSpec::Content;

// Weapons in slots 2 (armour-piercing) and 5 (anti-infantry), a hull plate in
// slot 3, an engine and a fish radar.
nlohmann::json fittedBoat() {
  // Each part carries code, label, level and an image path under constructs/.
  auto part = [](const char* code, int level = 1) {
    return nlohmann::json{
        {"code", code}, {"label", code}, {"level", level}, {"image", std::string("constructs/") + code + ".png"}};
  };
  // Slot ids count from 1; the weapons sit in slots 2 and 5 with ammoTypeLoaded 1 and 0, and the
  // engine is level 2.
  return nlohmann::json{
      {"base", {{"code", "V1"}, {"label", "Sea Lion"}}},
      {"weapons",
       {{{"base", part("cannon-mk1")}, {"attackPoints", 10}, {"accuracy", 0.75}, {"ammoTypeLoaded", 1}, {"slotId", 2}},
        {{"base", part("cannon-mk2")}, {"attackPoints", 15}, {"accuracy", 1.0}, {"ammoTypeLoaded", 0}, {"slotId", 5}}}},
      {"hullPlates", {{{"base", part("hull-plate-mk1")}, {"defensePoints", 20}, {"slotId", 3}}}},
      {"expansionPlates", nlohmann::json::array()},
      {"engine", {{"base", part("engine-mk1", 2)}, {"speedModifier", 1.0}, {"slotId", 1}}},
      {"maxHealth", 120},
      {"maxInventoryCapacity", 20},
      {"hashFishRaddar", true},
      {"hashShipRaddar", false}};
}

class BoatEquipmentTest : public BoatsTest {
 protected:
  // M87 answers with the fitted boat. The four list calls answer with a location only, which the
  // fitting test treats as a list with no Items.
  void SetUp() override {
    BoatsTest::SetUp();
    setAnswer("M87", fittedBoat().dump());
    for (const char* list : {"M83", "M84", "M85", "M86"}) setAnswer(list, R"({"LocationCode": "AL"})");
  }
  // The editor must be the single route, and the drain lets its slots show the loaded boat.
  void open() {
    showBoatEquipDialog(window(), QStringLiteral("V1"));
    ASSERT_EQ(routeCount(), 1);
    settle();
  }
  // A missing slot fails the check and returns null, and the name is printed in the failure.
  EquipmentSlot* slot(const char* name) const {
    auto* found = top()->findChild<EquipmentSlot*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // The click lands a little off centre (4 px left, 2 px down) but still inside the widget.
  static void tap(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2 - 4, widget->height() / 2 + 2));
  }
  // A missing label gives an empty string, so the comparison fails with readable text rather than
  // a crash.
  QString labelText(const char* name) const {
    auto* label = top()->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QString();
  }
};

TEST_F(BoatEquipmentTest, SlotsShowWhatIsFittedAndEmptySlotsOfferToFit) {
  // The slot arrays are indexed from 0 while slot ids start at 1, so weapons in slots 2 and 5 sit
  // at indices 1 and 4.
  const auto slots = BoatEquipmentActions::equipmentSlots(vehicleFromJson(QString::fromStdString(fittedBoat().dump())));
  for (int i = 0; i < BoatEquipmentActions::slotsPerRow; ++i) {
    const auto at = static_cast<size_t>(i);
    const bool fitted = i == 1 || i == 4;
    EXPECT_EQ(slots.weapons[at].content, fitted ? Content::Part : Content::Add) << i;
    EXPECT_EQ(slots.weapons[at].showRemove, fitted);
    EXPECT_EQ(slots.ammo[at].content, fitted ? Content::Part : Content::Nothing)
        << "no add picture under an empty weapon";
    EXPECT_EQ(slots.ammo[at].fits, fitted);
  }
  // A weapon caption is "+attack / accuracy" with the accuracy passed through formatReal: 10 and
  // 0.75 give "+10 / 0.75", and 1.0 keeps its decimal.
  EXPECT_EQ(slots.weapons[1].caption, QStringLiteral("+10 / 0.75"));
  EXPECT_EQ(slots.weapons[4].caption, QStringLiteral("+15 / 1.0"));
  // ammoTypeLoaded 1 on slot 2 shows as AP with the armour-piercing image; 0 on slot 5 shows as
  // AI.
  EXPECT_EQ(slots.ammo[1].caption, QStringLiteral("AP"));
  EXPECT_EQ(slots.ammo[1].image, QStringLiteral("assets/constructs/armor-piercing-ammo.png"));
  EXPECT_EQ(slots.ammo[4].caption, QStringLiteral("AI"));
  EXPECT_EQ(slots.hull[2].caption, QStringLiteral("+20"));
  EXPECT_EQ(slots.engine.caption, QStringLiteral("Lvl 2"));
  EXPECT_FALSE(slots.engine.showRemove) << "the engine is swapped, never removed";
  EXPECT_TRUE(slots.fishRadar.itemCode.has_value());
  // A fitted fish radar has an item code but does not fit, which is why tapping it later sends
  // nothing.
  EXPECT_FALSE(slots.fishRadar.fits);
  EXPECT_FALSE(slots.shipRadar.itemCode.has_value());
  EXPECT_EQ(slots.shipRadar.content, Content::Nothing);

  const auto bare =
      BoatEquipmentActions::equipmentSlots(vehicleFromJson(QStringLiteral(R"({"base": {"code": "V2"}})")));
  EXPECT_EQ(bare.engine.content, Content::Add);
  // A bare boat still gets an engine slot offering to fit, at slot 1. A null vehicle has 0 attack,
  // and a boat with no engine has empty speed text.
  EXPECT_EQ(bare.engine.index, 1) << "an empty engine slot is slot 1";
  EXPECT_EQ(BoatEquipmentActions::getAttackPower(nullptr), 0);
  EXPECT_TRUE(
      BoatEquipmentActions::speedText(vehicleFromJson(QStringLiteral(R"({"base": {"code": "V2"}})"))).isEmpty());
}

TEST_F(BoatEquipmentTest, RealsPrintInTheirShortestFormWithADecimal) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{1.0, "1.0"},  {1.25, "1.25"}, {0.1, "0.1"}, {1.5, "1.5"}, {0.3333333333333333, "0.3333333333333333"},
               {12.0, "12.0"}};
  // Each value prints in its shortest exact form and always with a decimal point: 12.0 prints
  // "12.0", not "12", and one third keeps all 16 digits.
  for (const auto& c : cases) EXPECT_EQ(BoatEquipmentActions::formatReal(c.value), QString::fromLatin1(c.text));
}

TEST_F(BoatEquipmentTest, TheEditorShowsCapacityAndEffectsAndGoldOnlyWhereAPartIs) {
  open();
  // The title is the header string, then ": " and the boat's label.
  EXPECT_EQ(labelText("boatEquipTitle"), appString(QStringLiteral("boat_equip_header")) + QStringLiteral(": Sea Lion"));
  // The total is 10 + 15 from the two weapons.
  EXPECT_EQ(labelText("boatEquipAttack"), QStringLiteral("Total attack points: 25"));
  EXPECT_EQ(labelText("boatEquipHealth"), QStringLiteral("Max health: 120"));
  EXPECT_EQ(labelText("boatEquipInventory"), QStringLiteral("Max inventory: 20"));
  EXPECT_EQ(labelText("boatEquipSpeed"), QStringLiteral("Boat speed: 1.0"));
  // A slot holding a part is filled gold (0xFFFCCD63) and an empty one white, and the radar slots
  // follow the same rule.
  EXPECT_EQ(slot("equipSlot_weapon_2")->fill(), QColor(0xFFFCCD63u));
  EXPECT_EQ(slot("equipSlot_weapon_1")->fill(), QColor(Qt::white));
  EXPECT_EQ(slot("equipSlot_radar_fish")->fill(), QColor(0xFFFCCD63u));
  EXPECT_EQ(slot("equipSlot_radar_ship")->fill(), QColor(Qt::white));
  EXPECT_NE(top()->findChild<QWidget*>(QStringLiteral("equipRemove_weapon_2")), nullptr);
  // The engine's remove button exists but is hidden.
  EXPECT_FALSE(top()->findChild<QWidget*>(QStringLiteral("equipRemove_engine_1"))->isVisible());
  // Opening the editor calls each of the four list calls with the boat code alone.
  for (const char* list : {"M83", "M84", "M85", "M86"}) EXPECT_EQ(lastCall(list), Json{"V1"}) << list;
}

TEST_F(BoatEquipmentTest, TappingAnAmmunitionSlotLoadsTheOtherKind) {
  open();
  const struct {
    const char* slot;
    Json sent;
  } cases[] = {{"equipSlot_ammo_2", Json{"V1", "ammo", "2", "anti-infantry-ammo"}},
               {"equipSlot_ammo_5", Json{"V1", "ammo", "5", "armor-piercing-ammo"}}};
  setAnswer("M71", "OK");
  for (const auto& c : cases) {
    const size_t loads = calls("M87").size();
    tap(slot(c.slot));
    EXPECT_EQ(lastCall("M71"), c.sent);
    // An "OK" answer makes the editor read the boat once more.
    EXPECT_EQ(calls("M87").size(), loads + 1) << "the boat is read again";
  }
  tap(slot("equipSlot_radar_fish"));
  tap(slot("equipSlot_ammo_1"));
  // Taps on the fish radar and on the empty ammunition slot 1 send nothing, so M71 stays at 2
  // calls.
  EXPECT_EQ(calls("M71").size(), 2u) << "radars and empty ammunition slots do nothing";
}

TEST_F(BoatEquipmentTest, FittingPicksFromTheListOrTellsThatNoneIsAtHand) {
  open();
  // No Items at all: the notice of that kind.
  tap(slot("equipSlot_hull_4"));
  ASSERT_EQ(routeCount(), 2);
  EXPECT_EQ(top()->findChild<QLabel*>(QStringLiteral("infoDialogMessage"))->text(),
            appString(QStringLiteral("boat_equip_no_hull_plates")));
  top()->close();
  // The fitted engine slot also opens a notice, here for engines, since its list has no Items
  // either.
  tap(slot("equipSlot_engine_1"));
  EXPECT_EQ(top()->findChild<QLabel*>(QStringLiteral("infoDialogMessage"))->text(),
            appString(QStringLiteral("boat_equip_no_engine")));
  top()->close();
  settle();

  // An empty list is an empty picker; a list is a picker of its parts.
  setAnswer("M84", R"({"Items": []})");
  // The list is read again, so the cell holds the new answer before the tap.
  cells().read(hullEquipProvider).getEquipment(QStringLiteral("V1"));
  tap(slot("equipSlot_hull_4"));
  ASSERT_EQ(routeCount(), 2);
  EXPECT_EQ(top()->content()->objectName(), QStringLiteral("slotItemsDialog"));
  EXPECT_TRUE(top()->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^slotListItem_"))).isEmpty());
  top()->close();
  settle();

  setAnswer("M84", R"({"Items": [{"Code": "hull-plate-mk1", "Label": "Hull plate <b>Mk1</b>", "Quantity": 3}]})");
  cells().read(hullEquipProvider).getEquipment(QStringLiteral("V1"));
  tap(slot("equipSlot_hull_4"));
  auto* item = top()->findChild<QWidget*>(QStringLiteral("slotListItem_hull-plate-mk1"));
  ASSERT_NE(item, nullptr);
  setAnswer("M71", "OK");
  const size_t loads = calls("M87").size();
  const size_t lists = calls("M84").size();
  // Picking sends M71 with "hull", "4" and the part code, then closes the picker and reads the
  // boat and the hull list once each.
  tap(item);
  settle();
  EXPECT_EQ(routeCount(), 1) << "the picker closed";
  EXPECT_EQ(lastCall("M71"), (Json{"V1", "hull", "4", "hull-plate-mk1"}));
  EXPECT_EQ(calls("M87").size(), loads + 1);
  EXPECT_EQ(calls("M84").size(), lists + 1);
}

TEST_F(BoatEquipmentTest, ARefusedChangeLeavesTheBoatAsItWasAndShowsTheLibrarysText) {
  open();
  const auto before = cells().value(vehicleEquipProvider);
  // An answer other than "OK" is taken as a refusal: its text becomes the raised error, and the
  // equipment cell keeps the very value it had.
  setAnswer("M72", "The store of AL is full.");
  top()->findChild<QAbstractButton*>(QStringLiteral("equipRemove_weapon_2"))->click();
  // A removal sends the boat, the kind, the slot id and the code of the fitted part.
  EXPECT_EQ(lastCall("M72"), (Json{"V1", "weapon", "2", "cannon-mk1"}));
  EXPECT_EQ(lastError(), QStringLiteral("The store of AL is full."));
  EXPECT_EQ(cells().value(vehicleEquipProvider), before);
  settle();
  // After the reactions run, the slot still shows the part.
  EXPECT_EQ(slot("equipSlot_weapon_2")->spec().content, Content::Part);

  setAnswer("M71", "Slot index out of range.");
  tap(slot("equipSlot_ammo_2"));
  EXPECT_EQ(lastError(), QStringLiteral("Slot index out of range."));
  // A refused ammunition load behaves the same way, with the library's text as the error.
  EXPECT_EQ(cells().value(vehicleEquipProvider), before);
}

TEST_F(BoatEquipmentTest, ARemovalReadsTheListThenTheBoat) {
  open();
  Json without = fittedBoat();
  // Erasing element 0 drops the slot-2 cannon, so the boat read after removal has only the
  // 15-point weapon.
  without["weapons"].erase(0);
  setAnswer("M87", without.dump());
  setAnswer("M72", "OK");
  const size_t lists = calls("M83").size();
  top()->findChild<QAbstractButton*>(QStringLiteral("equipRemove_weapon_2"))->click();
  // The removal reads the weapon list once more; the slot and the total catch up once the
  // reactions are drained.
  EXPECT_EQ(calls("M83").size(), lists + 1);
  settle();
  EXPECT_EQ(slot("equipSlot_weapon_2")->spec().content, Content::Add);
  EXPECT_EQ(labelText("boatEquipAttack"), QStringLiteral("Total attack points: 15"));
}

TEST_F(BoatEquipmentTest, AnUnreadableBoatShowsEmptySlotsNotThePreviousBoat) {
  open();
  top()->close();
  // An unreadable boat answer sets the cell to null instead of keeping the earlier boat, so the
  // slots offer to fit and the speed text is empty.
  setAnswer("M87", "Unknown vehicle.");
  open();
  EXPECT_EQ(cells().value(vehicleEquipProvider), nullptr);
  EXPECT_EQ(slot("equipSlot_weapon_2")->spec().content, Content::Add);
  EXPECT_EQ(labelText("boatEquipSpeed"), QStringLiteral("Boat speed: "));
}

}  // namespace
