#pragma once

#include <QFont>
#include <QPixmap>
#include <QStaticText>
#include <QString>
#include <QWidget>

#include <vector>

#include "models/game/vehicle_options.h"
#include "models/game/world_loop.h"
#include "widgets/game/control_center/boat_item_actions.h"

// What a boat card's face says, worked out from the boat alone.
struct BoatFace {
  QString boatImage;
  QString inventory;  // "Inv(max): " is drawn before it
  QString health;     // "HP: " before it, "health/max"
  QString crew;       // "Crew: " before it
  QString label;
  bool anchored = false;  // the label and the location row are green then
  QString level;          // "Lvl: 3"
  QString location;
  QString destination;  // under way only
  QString progress;     // "40%", under way only
  BoatItemActions::CargoIcon cargo;
};
BoatFace boatFace(const Vechicle& boat, bool pirate);

// One card of the boat grid: the boat's picture, inventory, health, crew,
// name, level, where it lies or sails and its cargo. A tap opens the boat's
// radial menu, made from the boat as the library has it at that moment (a
// boat that left or came in since the world was read has its options read
// again); a long press only puts the boat's name and health bar into the
// menu's centre disc and opens nothing; the card runs the item tapped and, after the dialogs of its
// equipment, repair and transfer items, reads the world and its options again.
// The grid keeps one card per boat code and hands it each newer record.
class TapOrHold;

class BoatItem : public QWidget {
  Q_OBJECT
 public:
  BoatItem(const Vechicle& boat, QWidget* parent = nullptr);

  void setBoat(const Vechicle& boat);
  const Vechicle& boat() const { return m_boat; }
  QString code() const;
  const BoatFace& face() const { return m_face; }
  const Shared<VehicleOptions>& options() const { return m_options; }
  bool pirate() const { return m_pirate; }

  std::vector<BoatItemActions::BoatMenuEntry> getMenuItems() const;
  // Runs one menu item, as a tap on it does.
  void runMenuItem(const BoatItemActions::BoatMenuEntry& entry);
  // Opens the boat's menu, as a tap on the card does.
  void openMenu();
  // What a long press on the card does: the boat's name and health bar in
  // the centre disc, and no menu.
  void showInCentre();
  void updateWorldData();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct TextRun {
    QStaticText text;
    QFont font;
    QColor colour;
    QPointF topLeft;
  };
  struct Ink;  // the card's fonts and colours, as the layout uses them
  void loadPictures();
  void layOut();
  // The parts of the face that layOut places, each in its own box.
  void layOutFigures(const QRectF& upper, const Ink& ink);
  void layOutName(const QRectF& row, const Ink& ink);
  void layOutPlace(const QRectF& row, const Ink& ink);
  // Adds a text to the face; its advance.
  qreal addRun(const QString& text, const QFont& font, const QColor& colour, QPointF topLeft);
  QPixmap background() const;
  Vechicle m_boat;
  BoatFace m_face;
  Shared<VehicleOptions> m_options;
  bool m_pirate;
  QPixmap m_boatPicture;
  QPixmap m_cargoPicture;
  bool m_laidOut = false;
  std::vector<TextRun> m_runs;
  QRectF m_boatBox;
  QRectF m_cargoBox;
  QRectF m_arrowBox;
  TapOrHold* m_press;
};
