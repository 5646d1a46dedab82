#pragma once

#include <QString>
#include <QWidget>

#include <optional>

#include "helper/completion.h"
#include "models/game/city_options.h"
#include "models/game/facility_options.h"
#include "models/game/world_loop.h"
#include "widgets/game/control_center/facility_family.h"

class ControlRadialMenu;

// One city's facility of one kind in the control center. Not built: the
// offer to build it ("Build Alderon factory") with its price, the level-up
// arrow and the level-1 picture; a tap runs the build. Built: its label,
// "(city)", picture, level, rate, work and product, inside a radial menu
// whose entries are the facility's commands (Dismantle, Upgrade, and for
// factories and research centres Assign work and Cancel work, for factories
// Auto work), each drawn active or not from the facility's options.
//
// The card reads the options of its kind (the city's while not built, the
// facility's once built) when it is made and after each command, never when
// it is drawn; after every command's dialog has closed (and after every
// auto-work tap) the world is read again and the options re-read.
class FacilityCard : public QWidget {
  Q_OBJECT
 public:
  FacilityCard(Type type, const QString& cityCode, const QString& cityLabel, std::optional<Facility> facility,
               QWidget* parent = nullptr);

  const FacilityFamily& family() const { return m_family; }
  QString cityCode() const { return m_cityCode; }
  bool isBuilt() const { return m_facility.has_value(); }
  const Shared<CityOptions>& cityOptions() const { return m_cityOptions; }
  const Shared<FacilityOptions>& facilityOptions() const { return m_facilityOptions; }
  // The radial menu of a built card.
  ControlRadialMenu* menu() const { return m_menu; }

  // The world changed: shows `facility` (none: not built) and the city's
  // label with the options held.
  void setFacility(const QString& cityLabel, std::optional<Facility> facility);

  // Puts the info panel into the menu's disc: `text` alone, or with
  // `showInfo` the facility's default panel.
  void buildInfoWidget(const QString& text, bool showInfo = false);
  QString defaultInfoText() const;

 private:
  void readOptions();
  void rebuild();
  QWidget* notBuiltFace();
  QWidget* builtFace();
  void fillMenu();
  // Runs after `closed` (a command's dialog) has finished: the refresh.
  void refreshAfter(const Completion& closed);
  void updateWorldData(bool wasBuilt);
  std::optional<std::int64_t> worldLevel() const;
  void tapBuild();

  const FacilityFamily& m_family;
  QString m_cityCode;
  QString m_cityLabel;
  std::optional<Facility> m_facility;
  Shared<CityOptions> m_cityOptions;
  Shared<FacilityOptions> m_facilityOptions;
  QWidget* m_face = nullptr;
  ControlRadialMenu* m_menu = nullptr;
};

// The three kinds, as the control center's columns make them.
template <Type kind>
class FacilityItemOf : public FacilityCard {
 public:
  FacilityItemOf(const QString& cityCode, const QString& cityLabel, std::optional<Facility> facility,
                 QWidget* parent = nullptr)
      : FacilityCard(kind, cityCode, cityLabel, std::move(facility), parent) {}
};
using FactoryItem = FacilityItemOf<Type::FACTORY>;
using MineItem = FacilityItemOf<Type::MINE>;
using ResearchItem = FacilityItemOf<Type::RESEARCH_CENTRE>;

// The card of `type` for a city, of its own class.
FacilityCard* makeFacilityCard(Type type, const QString& cityCode, const QString& cityLabel,
                               std::optional<Facility> facility, QWidget* parent = nullptr);
