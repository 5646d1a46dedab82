#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include <vector>

class EquipmentSlot;
class QGridLayout;

// The boat-equipment editor's content for one boat: the title, seven weapon
// slots each over its ammunition slot with the total attack points, seven
// hull-plate slots with the maximum health, seven expansion-plate slots with
// the maximum inventory, the engine and the two radar slots, and the boat's
// speed. Made, it loads the boat and the four part lists; it redraws each
// time the boat cell changes (after every successful command).
class BoatEquipmentList : public QWidget {
  Q_OBJECT
 public:
  explicit BoatEquipmentList(const QString& vehicle, QWidget* parent = nullptr);

  QString vehicle() const { return m_vehicle; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The slots with what a tap or a removal on them does.
  void makeSlots();
  // The engine and the two radars, each under its name.
  QGridLayout* lastRow();
  void refresh();
  void fitTitle();
  QLabel* text(const QString& value, int size, const QString& objectName);
  QString m_vehicle;
  QString m_fullTitle;
  QLabel* m_title;
  QLabel* m_attack;
  QLabel* m_health;
  QLabel* m_inventory;
  QLabel* m_speed;
  std::vector<EquipmentSlot*> m_weapons;
  std::vector<EquipmentSlot*> m_ammo;
  std::vector<EquipmentSlot*> m_hull;
  std::vector<EquipmentSlot*> m_expansion;
  EquipmentSlot* m_engine;
  EquipmentSlot* m_fishRadar;
  EquipmentSlot* m_shipRadar;
};
