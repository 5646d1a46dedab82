/*
 * Builds the home page and keeps its map in step with the ecosystem cell: the page frame wraps a
 * map area, and refreshMap swaps a lake or sea map into that area when the watched cell changes.
 */
#include "widgets/pages/homepage.h"

#include <QVBoxLayout>

#include "models/providers/global_state.h"
#include "models/providers/game_data_provider.h"
#include "widgets/game/lake_map/lake_map.h"
#include "widgets/game/sea_map/sea_map.h"
#include "widgets/pages/page_frame.h"

HomePage::HomePage(QWidget* parent) : QWidget(parent), m_mapArea(new QWidget) {
  setObjectName(QStringLiteral("homePage"));
  m_mapArea->setObjectName(QStringLiteral("homePageMapArea"));
  auto* mapLayout = new QVBoxLayout(m_mapArea);
  mapLayout->setContentsMargins(0, 0, 0, 0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new PageFrame(m_mapArea, {}, QStringLiteral("homePageFrame"), this));
  watch(this, globalStateContainer().read(ecoSystemProvider), [this] { refreshMap(); });
  refreshMap();
}

void HomePage::refreshMap() {
  // Any stored value that does not map to Lake is shown as the sea.
  const bool lake = ecoSystemFromInt(globalStateContainer().value(ecoSystemProvider)) == EcoSystem::Lake;
  const EcoSystem kind = lake ? EcoSystem::Lake : EcoSystem::Sea;
  // A missing map forces the first build even though m_shownEcoSystem starts empty; after that a
  // change of value that keeps the same kind rebuilds nothing.
  if (m_map && kind == m_shownEcoSystem) return;
  m_shownEcoSystem = kind;
  // On the first call m_map is null and the delete does nothing.
  delete m_map;
  m_map = lake ? static_cast<QWidget*>(new LakeMap(m_mapArea)) : static_cast<QWidget*>(new SeaMap(m_mapArea));
  m_mapArea->layout()->addWidget(m_map);
}
