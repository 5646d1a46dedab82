/*
 * Sea-map objects that open a radial menu when tapped, plus the factories for towns, facilities,
 * boats and the lighthouse. A tap is refused while the object's own `acceptsTap` is off or the
 * busy flag shared by every object is set. Otherwise it turns off camera recentring, builds the
 * items, glides the camera to the object and opens the menu. `menuEnd` and `closeMenu` undo those
 * steps and clear the open-menu cell. Each item writes its hover card to the info cell and
 * restores the object's own card on exit.
 */
#include "widgets/game/sea_map/decoration/sea_objects.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimer>

#include "helper/app_fonts.h"
#include "mapforge/base/game_controller.h"
#include "mapforge/base/rpg_game.h"
#include "mapforge/util/camera.h"
#include "models/providers/error_provider.h"
#include "models/providers/global_state.h"
#include "models/providers/map_state_cells.h"
#include "spritecore/animation.h"
#include "spritecore/image_asset_loader.h"
#include "spritecore/images.h"
#include "widgets/common_widgets/radial_menu/radial_menu.h"
#include "widgets/common_widgets/radial_menu/radial_menu_cells.h"
#include "widgets/game/lake_map/map_resize.h"
#include "widgets/game/sea_map/change_proffesion.h"
#include "widgets/kit/navigator.h"

namespace {

using spritecore::Position;

std::shared_ptr<spritecore::Sprite> spriteOf(const QString& path) {
  return std::make_shared<spritecore::Sprite>(path, WorldMapFrame::imageFetch());
}

std::shared_ptr<spritecore::Animation> sheet(const QString& path, int frames, double width, double height,
                                             double stepTime) {
  // `sheet` takes width before height, but `Animation::sequenced` takes height before width, so
  // the lighthouse sheet is cut into 76-wide, 102-high frames.
  return std::make_shared<spritecore::Animation>(
      spritecore::Animation::sequenced(path, frames, WorldMapFrame::imageFetch(), height, width, 0, stepTime));
}

inline constexpr double badgeRise = 65;  // 40 + 25 above the picture
inline constexpr double badgeLeft = 13;

}  // namespace

std::shared_ptr<mapforge::GameDecoration> makeLightHouse(const Position& topLeft) {
  // Ten frames, each shown for 0.4, drawn at `topLeft` at the frame's own size.
  return mapforge::GameDecoration::withAnimation(sheet(QStringLiteral("game/lighthouse-sprite.png"), 10, 76, 102, 0.4),
                                                 topLeft, 76, 102, QStringLiteral("y"));
}

bool& SeaMapObject::mapObjectTapBusy() {
  // A function-local static shared by every SeaMapObject. It is set on a tap and cleared when the
  // glide ends or, for a boat group, when the control center closes.
  static bool busy = false;
  return busy;
}

SeaMapObject::SeaMapObject(const Position& position, double width, double height, Parts parts)
    : GameDecoration(position, width, height, std::move(parts)) {}

void SeaMapObject::onTap() {
  if (!acceptsTap || mapObjectTapBusy()) return;
  mapObjectTapBusy() = true;
  // Camera recentring stays off while the menu is up. `closeMenu`, or `menuEnd` once the object is
  // gone, turns it back on.
  if (gameRef) gameRef->camera().recentreOnClick = false;
  acceptsTap = false;
  // When the object takes the tap itself, it owns clearing the busy flag and ending the menu, as
  // the boat group does through the control center's callbacks.
  if (takeTapItself()) return;
  std::vector<RadialMenuItem> items;
  // The items are built before the glide, so each command already holds copies of what it needs.
  reported([&] { items = menuItems(); });
  auto menu = std::make_shared<GameRadialMenu>(std::move(items), menuEnd());
  std::weak_ptr<SeaMapObject> self = weak_from_this();
  // A world drawing during the glide replaces the object; its menu opens all
  // the same (the items hold what they need) and ends through `menuEnd`.
  glideHere([menu, self] {
    // The busy flag clears as soon as the menu opens, not when the menu closes.
    mapObjectTapBusy() = false;
    menu->openMenu(navigatorKey().currentContext()).then([self](const QVariant& shown) {
      // Taps are re-enabled here only when the menu reports it was not shown and the object still
      // lives.
      if (auto tapped = self.lock(); tapped && !shown.toBool()) tapped->acceptsTap = true;
    });
  });
}

void SeaMapObject::closeMenu() {
  acceptsTap = true;
  if (gameRef) gameRef->camera().recentreOnClick = true;
  globalStateContainer().write(radialMenuOpenProvider, false);
}

std::function<void()> SeaMapObject::menuEnd() {
  std::weak_ptr<SeaMapObject> self = weak_from_this();
  // The controller is held weakly so that, once the object is gone, the end can still clear the
  // menu cell and turn recentring back on.
  std::weak_ptr<mapforge::GameController> game;
  if (gameRef) game = gameRef->gameController();
  return [self, game] {
    if (auto object = self.lock()) {
      object->closeMenu();
      return;
    }
    globalStateContainer().write(radialMenuOpenProvider, false);
    if (auto controller = game.lock(); controller && controller->gameRef) {
      controller->gameRef->camera().recentreOnClick = true;
    }
  };
}

std::function<void()> SeaMapObject::removal() {
  std::weak_ptr<SeaMapObject> self = weak_from_this();
  return [self] {
    if (auto object = self.lock()) object->remove();
  };
}

void SeaMapObject::showCard(InfoWidget card) {
  // The card is kept so that the hover exit of each item built after this call can restore it.
  m_card = std::move(card);
  globalStateContainer().write(infoWidgetProvider, m_card);
}

RadialMenuItem SeaMapObject::menuItem(const QString& name, const QString& icon, InfoWidget hoverCard,
                                      std::function<Completion()> command) {
  RadialMenuItem item;
  item.name = name;
  item.imagePath = icon;
  item.onHoverEnter = [hoverCard = std::move(hoverCard)] {
    globalStateContainer().write(infoWidgetProvider, hoverCard);
  };
  // This captures the card current when the item is made, which is why `menuItems` calls
  // `showCard` first.
  item.onHoverExit = [own = m_card] { globalStateContainer().write(infoWidgetProvider, own); };
  item.onTap = [command = std::move(command), end = menuEnd()] {
    // The menu ends however the command ends, a failure included.
    Completion closed = Completion::done();
    reported([&] {
      if (command) closed = command();
    });
    closed.then([end](const QVariant&) { end(); });
  };
  return item;
}

void SeaMapObject::glideHere(std::function<void()> finish) {
  auto done = [finish] {
    if (finish) finish();
  };
  // Without a game, a size or a rectangle, `finish` runs at once and the camera does not move.
  if (!gameRef || !gameRef->size() || !rect) {
    done();
    return;
  }
  const QPointF centre = rect->center();
  gameRef->camera().moveToPositionAnimated(Position(centre.x(), centre.y()), 1.0, cameraGlide, done);
}

City::Look City::lookOf(const Position& anchor, bool isHomeCity, bool isAlFe) {
  // A home city is drawn at 144 x 102 with the anchor as its top-left. Other towns are centred on
  // the anchor, so an Al-Fe town anchored at (200,100) gets a top-left of (155.5,66.5).
  if (isHomeCity) {
    return {isAlFe ? QStringLiteral("game/hometown-al-fe.png") : QStringLiteral("game/hometown-cu-ti.png"), 144, 102,
            anchor};
  }
  const double width = isAlFe ? 89 : 79;
  const double height = isAlFe ? 67 : 59;
  return {isAlFe ? QStringLiteral("game/town-al-fe.png") : QStringLiteral("game/town-cu-ti.png"), width, height,
          Position(anchor.x() - width / 2, anchor.y() - height / 2)};
}

City::City(const Position& anchor, const QString& id, bool isHomeCity, bool isAlFe, QString code, QString label)
    : City(lookOf(anchor, isHomeCity, isAlFe), id, std::move(code), std::move(label)) {}

City::City(const Look& look, const QString& id, QString code, QString label)
    : SeaMapObject(look.topLeft, look.width, look.height, Parts{spriteOf(look.picture), nullptr, std::nullopt, id, 0}),
      m_code(std::move(code)),
      m_label(std::move(label)) {}

FacilityObject::FacilityObject(Kind kind, const Position& position, double width, double height, Parts parts,
                               QString code)
    : SeaMapObject(position, width, height, std::move(parts)), m_kind(kind), m_code(std::move(code)) {}

std::shared_ptr<FacilityObject> FacilityObject::factory(const Position& position, const QString& id,
                                                        const QString& code, bool working) {
  Parts parts{nullptr, nullptr, std::nullopt, id, 0};
  // A working factory animates 8 frames of 119 x 119 at 0.1; an idle one shows a still picture of
  // the same size.
  if (working) {
    parts.animation = sheet(QStringLiteral("game/Factory-sprite-min.png"), 8, 119, 119, 0.1);
  } else {
    parts.sprite = spriteOf(QStringLiteral("game/factory-not-working.png"));
  }
  return std::shared_ptr<FacilityObject>(new FacilityObject(Kind::Factory, position, 119, 119, parts, code));
}

std::shared_ptr<FacilityObject> FacilityObject::mine(const Position& position, const QString& picture,
                                                     const QString& id, const QString& code) {
  Parts parts{nullptr, sheet(picture, 14, 116, 76, 0.2), std::nullopt, id, 0};
  return std::shared_ptr<FacilityObject>(new FacilityObject(Kind::Mine, position, 116, 76, parts, code));
}

std::shared_ptr<FacilityObject> FacilityObject::research(const Position& position, const QString& id,
                                                         const QString& code) {
  Parts parts{spriteOf(QStringLiteral("game/research.png")), nullptr, std::nullopt, id, 0};
  return std::shared_ptr<FacilityObject>(new FacilityObject(Kind::Research, position, 91, 101, parts, code));
}

QString FacilityObject::minePicture(const QString& id) {
  // Only the ids "CU_mine", "AL_mine", "TI_mine" and "FE_mine" give a picture, for example
  // "game/mine-AL-sprite.png". Any other id gives an empty string.
  for (const char* city : {"CU", "AL", "TI", "FE"}) {
    if (id == QLatin1String(city) + QStringLiteral("_mine")) {
      return QStringLiteral("game/mine-") + QLatin1String(city) + QStringLiteral("-sprite.png");
    }
  }
  return {};
}

Boat::Boat(const Spec& spec)
    : SeaMapObject(spec.initPosition, spec.width, spec.height,
                   Parts{spriteOf(spec.sprite), nullptr, std::nullopt, spec.id, 0}),
      m_spec(spec),
      m_badge(spritecore::Spritecore::images().load(QStringLiteral("game/boat-number-background.png"),
                                                    WorldMapFrame::imageFetch())),
      m_badgeText(40, Qt::white, AppFonts::balooBold) {}

void Boat::render(QPainter& canvas) {
  GameDecoration::render(canvas);
  // The count badge is drawn only for a boat that stands for a group.
  if (m_spec.hasSeveral) drawObjectStats(canvas);
}

QPointF Boat::badgeTextPosition() const {
  if (!rect) return {};
  const double top = rect->top() - badgeRise;
  // Counts from -9 to 9 start the text 10 to the right of the picture's left edge, and longer
  // counts start 1 to its left. For example, 5 starts at left + 10 and 12 at left - 1.
  return {m_spec.boatCount < 10 && m_spec.boatCount > -10 ? rect->left() + 10 : rect->left() - 1, top};
}

void Boat::drawObjectStats(QPainter& canvas) {
  // Nothing is drawn without a rectangle or once the boat is marked for removal. The badge
  // background appears only after its image has been retrieved.
  if (!rect || shouldRemove()) return;
  if (const QImage* badge = m_badge->retreive()) {
    canvas.drawImage(QPointF(rect->left() - badgeLeft, rect->top() - badgeRise), *badge);
  }
  m_badgeText.render(canvas, QString::number(m_spec.boatCount), badgeTextPosition());
}

bool Boat::takeTapItself() {
  // A single boat goes on to the normal radial-menu path in `onTap`.
  if (!m_spec.hasSeveral) return false;
  glideHere({});
  StateContainer& cells = globalStateContainer();
  // A group opens control menu 2 with this group selected instead of a radial menu. Closing it
  // frees the busy flag and ends the menu, and the later reset clears the group selection.
  cells.write(selectedControlMenuProvider, 2);
  cells.write(selectedBoatGroupProvider, std::optional<QString>(m_spec.groupKey));
  ChangeProffesion::openControlCenter(
      [end = menuEnd()] {
        mapObjectTapBusy() = false;
        end();
      },
      [] { globalStateContainer().write(selectedBoatGroupProvider, std::optional<QString>()); });
  return true;
}
