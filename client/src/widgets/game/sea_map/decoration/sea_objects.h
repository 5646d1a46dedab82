#pragma once

// The objects of the sea map: the lighthouse, the towns, the facilities and
// the boats, each a decoration placed on a named anchor of the ocean map.

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "helper/completion.h"
#include "mapforge/base/tap_gesture.h"
#include "mapforge/decoration/game_decoration.h"
#include "spritecore/text_config.h"
#include "widgets/common_widgets/radial_menu/radial_menu_cells.h"
#include "widgets/common_widgets/radial_menu/radial_menu_item.h"

namespace spritecore {
class ImageAssetLoader;
}

// The lighthouse: 10 frames of 76 × 102 at 0.4 s, decoration id "y".
std::shared_ptr<mapforge::GameDecoration> makeLightHouse(const spritecore::Position& topLeft);

// What every tappable object of the sea map shares: a tap is taken only
// while the object accepts taps and no object's camera move runs; it then
// reads the object's options, makes its menu and writes its card into the
// menu's disc, glides the camera to the object (zoom 1, 800 ms) and opens
// the map's radial menu over the window, also when a world drawing has
// replaced the object during the glide. `closeMenu` ends the menu, on every
// way out of it: a dismissal, and each item's command once its dialog has
// closed (at once when its flag forbids it, or when it fails).
//
// A command the library answers with "OK" removes the object from the map
// (the next world drawing brings it back in its new state). Objects may go
// with any world drawing while their menu or dialogs are open: the commands
// hold what they need by value and the object only weakly.
class SeaMapObject : public mapforge::GameDecoration,
                     public mapforge::TapGesture,
                     public std::enable_shared_from_this<SeaMapObject> {
 public:
  static constexpr std::chrono::milliseconds cameraGlide{800};

  // One flag for the objects of every sea map: true from a taken tap until
  // its camera move ends (or, for a group of boats, its dialog closes). A new
  // or closing sea map sets it back to false, so a move that never ended
  // cannot block the taps for good.
  static bool& mapObjectTapBusy();

  bool acceptsTap = true;
  void onTap() final;
  // Taps are taken again, a click on the open map recentres it again, and no
  // map menu counts as open.
  void closeMenu();

 protected:
  SeaMapObject(const spritecore::Position& position, double width, double height, Parts parts);
  // A tap handled without the menu (several boats at one spot); true when so.
  virtual bool takeTapItself() { return false; }
  // At a tap: reads the object's options and makes its menu's items (the
  // object's card shown first with `showCard`).
  virtual std::vector<RadialMenuItem> menuItems() { return {}; }
  // Writes `card` into the map menu's disc as the object's own card, which
  // comes back whenever the pointer leaves an item.
  void showCard(InfoWidget card);
  // One item of the object's menu: hovering shows `hoverCard`; a tap runs
  // `command` once the menu has closed, and the menu ends when the
  // completion it gives has finished.
  RadialMenuItem menuItem(const QString& name, const QString& icon, InfoWidget hoverCard,
                          std::function<Completion()> command);
  // What ends this object's menu, also once the object is gone: `closeMenu`,
  // or else the open-menu flag cleared and the camera's recentring restored.
  std::function<void()> menuEnd();
  // What removes this object from the map, if it is still there.
  std::function<void()> removal();
  // Glides the camera to the object's centre; `finish` runs when the move
  // ends (at once when the game has no size yet), also when a world drawing
  // has taken the object off the map by then.
  void glideHere(std::function<void()> finish);

 private:
  InfoWidget m_card;
};

// A town at its dock anchor: the home town hangs from the anchor by its
// top-left corner, a plain town is centred on it.
class City : public SeaMapObject {
 public:
  City(const spritecore::Position& anchor, const QString& id, bool isHomeCity, bool isAlFe, QString code,
       QString label);
  const QString& code() const { return m_code; }
  const QString& label() const { return m_label; }

  // The picture, its size and its top-left corner for a town at `anchor`.
  struct Look {
    QString picture;
    double width;
    double height;
    spritecore::Position topLeft;
  };
  static Look lookOf(const spritecore::Position& anchor, bool isHomeCity, bool isAlFe);

 protected:
  // Add mine, Add factory, Add research centre, Open market, Open inventory.
  std::vector<RadialMenuItem> menuItems() override;

 private:
  City(const Look& look, const QString& id, QString code, QString label);
  QString m_code;
  QString m_label;
};

// A facility of a city, its top-left corner at its anchor: a working factory
// turns (8 frames at 0.1 s), an idle one stands still; a mine turns (14 frames
// at 0.2 s, its picture by city); a research centre stands still.
class FacilityObject : public SeaMapObject {
 public:
  enum class Kind { Factory, Mine, Research };

  static std::shared_ptr<FacilityObject> factory(const spritecore::Position& position, const QString& id,
                                                 const QString& code, bool working);
  static std::shared_ptr<FacilityObject> mine(const spritecore::Position& position, const QString& picture,
                                              const QString& id, const QString& code);
  static std::shared_ptr<FacilityObject> research(const spritecore::Position& position, const QString& id,
                                                  const QString& code);
  // The mine sheet of a mine's id ("CU_mine" → "game/mine-CU-sprite.png"); "" for another id.
  static QString minePicture(const QString& id);

  Kind kind() const { return m_kind; }
  const QString& code() const { return m_code; }

 protected:
  // Dismantle and Upgrade; a factory and a research centre also Assign work
  // and Cancel work; a factory also Auto work.
  std::vector<RadialMenuItem> menuItems() override;

 private:
  FacilityObject(Kind kind, const spritecore::Position& position, double width, double height, Parts parts,
                 QString code);
  Kind m_kind;
  QString m_code;
};

// The player's boats at one spot: the boat picture and, with several boats,
// the count on its badge 65 px above the picture.
class Boat : public SeaMapObject {
 public:
  struct Spec {
    QString groupKey;
    int boatCount = 1;
    double height = 0;
    double width = 0;
    QString code;
    spritecore::Position initPosition;
    bool isAnchored = false;
    bool hasSeveral = false;
    QString label;
    QString id;
    QString sprite;
    bool isPirate = false;
  };

  explicit Boat(const Spec& spec);
  void render(QPainter& canvas) override;

  const QString& code() const { return m_spec.code; }
  const QString& label() const { return m_spec.label; }
  const QString& groupKey() const { return m_spec.groupKey; }
  int boatCount() const { return m_spec.boatCount; }
  bool isAnchored() const { return m_spec.isAnchored; }
  bool hasSeveral() const { return m_spec.hasSeveral; }
  bool isPirate() const { return m_spec.isPirate; }
  const QString& spritePath() const { return m_spec.sprite; }
  // Where the count's text starts (for one digit 10 px right of the picture's left edge).
  QPointF badgeTextPosition() const;

 protected:
  // Several boats: the control center opens on its boats page, showing this spot's boats.
  bool takeTapItself() override;
  // One boat: Equipment, Open inventory, Repair boat, Pay for repair,
  // Transfer inventory, then one Embark item per route it may take.
  std::vector<RadialMenuItem> menuItems() override;

 private:
  void drawObjectStats(QPainter& canvas);

  Spec m_spec;
  std::shared_ptr<spritecore::ImageAssetLoader> m_badge;
  spritecore::TextConfig m_badgeText;
};
