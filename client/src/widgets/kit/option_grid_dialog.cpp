/*
 * Builds the grid choice dialog. A frame's column holds the header, a box with the line and a
 * scroll area, the tile grid inside the area, and the close button. The frame is then opened as a
 * route through DialogRoute. Tile picks and the close button both write the shared choice cell
 * before closing the route, and the returned completion is the route's.
 */
#include "widgets/kit/option_grid_dialog.h"

#include <QPointer>
#include <QScrollArea>

#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/tile_grid.h"

namespace OptionGridDialog {

Completion open(QWidget* context, const Spec& spec, Choice choice, const MakeTiles& makeTiles) {
  auto* frame = new DialogFrame(QSize(450, 450), {}, QMargins(20, 15, 20, 15), spec.name + QStringLiteral("Dialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn(4);
  column->addWidget(DialogCard::makeHeader(spec.header, spec.name + QStringLiteral("Header"), card));
  auto* box = new QWidget(card);
  auto* boxColumn = new QVBoxLayout(box);
  boxColumn->setContentsMargins(0, 0, 0, 0);
  boxColumn->setSpacing(4);
  boxColumn->addWidget(
      DialogCard::makeBody(spec.line, 14, true, Qt::AlignCenter, spec.name + QStringLiteral("Line"), box));
  auto* area = new QScrollArea(box);
  area->setObjectName(spec.name + QStringLiteral("Area"));
  area->setFrameShape(QFrame::NoFrame);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  // With lineInArea the whole box is fixed to areaHeight, so the line takes part of it; otherwise
  // only the scroll area gets that height.
  if (spec.lineInArea) {
    box->setFixedHeight(spec.areaHeight);
  } else {
    area->setFixedHeight(spec.areaHeight);
  }
  boxColumn->addWidget(area, 1);
  column->addWidget(box);
  column->addStretch();
  auto* grid = new TileGrid({140, 5.0 / 3.0, 10, spec.gridInset}, area, spec.name + QStringLiteral("Grid"));
  auto* close = new ImageButton(QStringLiteral("assets/buttons/close.png"), ImageButton::dialogButtonWidth,
                                spec.name + QStringLiteral("Close"), card);
  column->addWidget(close, 0, Qt::AlignHCenter);
  // The tiles' pick callback is made before the route exists, so it reads the route through a
  // shared pointer filled in afterwards. Once the route is deleted the QPointer is null, and a
  // pick then only sets the cell.
  auto route = std::make_shared<QPointer<ModalRoute>>();
  grid->setTiles(makeTiles(grid, [choice, route](const QString& key) {
    choice->set(key);
    if (*route) (*route)->close();
  }));
  *route = DialogRoute::open(context, frame, spec.name + QStringLiteral("Dialog"));
  // When no route was opened, the close button stays unconnected.
  if (*route) {
    ModalRoute* opened = *route;
    // The route is the connection's context, so the connection goes away with the route.
    QObject::connect(close, &QAbstractButton::clicked, opened, [opened, choice] {
      choice->set(std::nullopt);
      opened->close();
    });
  }
  return DialogRoute::completionOf(*route);
}

}  // namespace OptionGridDialog
