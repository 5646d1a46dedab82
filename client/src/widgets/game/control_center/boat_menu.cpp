/*
 * Fills the boats' radial menu from the menu entries. Each entry becomes a menu item whose tap
 * hands the entry to `onTap` and whose hover puts the entry's caption, without the health bar, in
 * the shared vehicle-info holder. Leaving an item puts the boat's own disc back. That disc is a
 * widget factory kept in the global state, so it is written before the menu opens and read back as
 * the one to restore.
 */
#include "widgets/game/control_center/boat_menu.h"

#include "models/providers/global_state.h"
#include "widgets/common_widgets/radial_menu/radial_menu.h"
#include "widgets/game/control_center/boat_info_widget.h"

namespace {

// What the menu's disc shows: `text`, with the health bar when `withHealth`.
InfoWidget boatInfo(const QString& text, OptInt health, OptInt maxHealth, bool withHealth) {
  return [=](QWidget* parent) -> QWidget* {
    auto* info = new BoatInfoWidget(text, health, maxHealth, withHealth, parent);
    // The disc takes its preferred size, capped at 180 x 190.
    info->setFixedSize(info->sizeHint().boundedTo(QSize(180, 190)));
    return info;
  };
}

}  // namespace

void showBoatInCentre(const QString& label, OptInt health, OptInt maxHealth) {
  globalStateContainer().write(vehicleInfoWidgetProvider, boatInfo(label, health, maxHealth, true));
}

void openBoatMenu(QWidget* card, const std::vector<BoatItemActions::BoatMenuEntry>& items, const QString& label,
                  OptInt health, OptInt maxHealth, std::function<void(const BoatItemActions::BoatMenuEntry&)> onTap) {
  showBoatInCentre(label, health, maxHealth);
  // Read right after the write, so every hover exit restores this factory and not one a hovered
  // item wrote.
  const InfoWidget own = globalStateContainer().value(vehicleInfoWidgetProvider);
  std::vector<RadialMenuItem> menu;
  menu.reserve(items.size());
  for (const auto& entry : items) {
    RadialMenuItem item;
    item.name = entry.objectName;
    item.imagePath = entry.icon;
    item.onTap = [entry, onTap] {
      if (onTap) onTap(entry);
    };
    item.onHoverEnter = [hover = boatInfo(entry.caption, health, maxHealth, false)] {
      globalStateContainer().write(vehicleInfoWidgetProvider, hover);
    };
    item.onHoverExit = [own] { globalStateContainer().write(vehicleInfoWidgetProvider, own); };
    menu.push_back(std::move(item));
  }
  VehicleRadialMenu::openOver(
      card, std::move(menu), [] {}, QStringLiteral("boatMenu"));
}
