/*
 * Keeps a scrolling TileFlow of AutoReleaseItem cards in step with autoreleaseDataProvider: the
 * constructor watches the provider and rebuilds every card on each change, and each card's tap
 * goes through AutoReleaseActions, whose reload comes back here as such a change.
 */
#include "widgets/common_widgets/autorelease_list.h"

#include <QVBoxLayout>

#include "models/providers/autorelease_data_provider.h"
#include "widgets/common_widgets/autorelease_actions.h"
#include "widgets/common_widgets/autorelease_item.h"
#include "widgets/kit/tile_flow.h"

namespace {

constexpr TileGrid::Shape releaseTiles{140, 40.0 / 23.0, 10, 10};

}  // namespace

AutoReleaseList::AutoReleaseList(QWidget* parent)
    : QWidget(parent), m_flow(new TileFlow(releaseTiles, QStringLiteral("autoReleaseGrid"))) {
  setObjectName(QStringLiteral("autoReleaseList"));
  setFixedHeight(350);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(TileFlow::scrolling(m_flow, QStringLiteral("autoReleaseArea"), this));
  // Changes of the provider rebuild the cards; the direct call below fills them for the value
  // already there.
  watch(this, globalStateContainer().read(autoreleaseDataProvider), [this] { refresh(); });
  refresh();
}

void AutoReleaseList::setAutoRelease(const AutoReleaseData& item) { AutoReleaseActions::setAutoRelease(item); }

void AutoReleaseList::refresh() {
  for (const auto& tile : m_flow->tiles()) {
    // deleteLater keeps old tiles alive until control returns to the event loop, so a tile whose
    // own tap led to this reload is not destroyed under its handler; entries already gone are
    // skipped.
    if (tile) tile->deleteLater();
  }
  QList<QWidget*> tiles;
  for (const AutoReleaseData& item : *globalStateContainer().value(autoreleaseDataProvider)) {
    tiles.append(new AutoReleaseItem(item, &AutoReleaseList::setAutoRelease, m_flow));
  }
  m_flow->setTiles(tiles);
}
