#pragma once

#include <QString>

#include <functional>

// One round button of a radial menu: a 60 px icon with a 10 px margin, drawn
// and hit-tested by the menu itself. A tap spins the icon, closes the menu
// and then runs `onTap` (never awaited; the menu's close callback is not
// called). The hover form reports the pointer entering and leaving; the
// tooltip form (`tooltip` true, the inventory's) shows `tooltipText` instead,
// in the game's tooltip bubble under the item.
struct RadialMenuItem {
  std::function<void()> onTap;
  std::function<void()> onHoverEnter;
  std::function<void()> onHoverExit;
  bool tooltip = false;
  QString tooltipText;
  double iconSize = 60;
  double margin = 10;
  QString imagePath;  // a resource path such as "assets/icons/CanUpgrade.png"
  // How tests and tools name the item ("dismantle", "upgrade", ...).
  QString name;
};
