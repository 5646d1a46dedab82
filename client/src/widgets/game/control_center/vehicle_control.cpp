/*
 * Builds the boats page and keeps it in step with three state cells: the world, the selected boat
 * group and the status filter. A change in any of them triggers `rebuild`. `rebuild` asks
 * `VehicleControlActions::gridContent` what to show, switches between the empty-text label and the
 * scrolling `TileGrid`, reuses `BoatItem` cards by boat code and shows or hides the route buttons.
 * The two route buttons hand off to `confirmRoute`, while `cards`, `emptyText` and
 * `routeButtonsShown` report only what is currently visible.
 */
#include "widgets/game/control_center/vehicle_control.h"

#include <QHBoxLayout>
#include <QSet>
#include <QVBoxLayout>

#include "helper/guard.h"
#include "helper/theme.h"
#include "models/providers/map_state_cells.h"
#include "models/providers/world_loop_provider.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/kit/tile_grid.h"
#include "widgets/game/control_center/boat_item.h"
#include "widgets/game/control_center/vehicle_control_actions.h"

namespace {

constexpr int gridBoxHeight = 440;
constexpr int routeButtonWidth = ImageButton::dialogButtonWidth;
constexpr TileGrid::Shape boatTiles{240, 50.0 / 31.0, 10, 15};

}  // namespace

VehicleControl::VehicleControl(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("vehicleControl"));
  StateContainer& cells = globalStateContainer();
  // The filter cell is acquired and held in `m_filter` for the widget's life, rather than read
  // once, so the watch below can follow it.
  m_filter = cells.acquire(selectedFilterProvider);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* box = new QWidget(this);
  // The box keeps this height whether it holds the label or the grid, so the route row stays in
  // place when the list empties.
  box->setFixedHeight(gridBoxHeight);
  auto* boxLayout = new QVBoxLayout(box);
  boxLayout->setContentsMargins(0, 0, 0, 0);
  m_empty = new QLabel(box);
  m_empty->setObjectName(QStringLiteral("vehicleControlEmpty"));
  m_empty->setTextFormat(Qt::PlainText);
  m_empty->setAlignment(Qt::AlignCenter);
  m_empty->setWordWrap(true);
  m_empty->setFont(AppFonts::font(AppFonts::baloo, 24, QFont::Bold));
  m_empty->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::css(Theme::accent)));
  boxLayout->addWidget(m_empty);
  m_scroll = new QScrollArea(box);
  m_scroll->setObjectName(QStringLiteral("vehicleControlScroll"));
  m_scroll->setFrameShape(QFrame::NoFrame);
  m_scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  m_grid = new TileGrid(boatTiles, m_scroll, QStringLiteral("vehicleGrid"));
  boxLayout->addWidget(m_scroll);
  column->addWidget(box);

  m_routeRow = new QWidget(this);
  m_routeRow->setObjectName(QStringLiteral("vehicleRouteRow"));
  auto* row = new QHBoxLayout(m_routeRow);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  row->addStretch();
  m_auto = new ImageButton(QStringLiteral("assets/buttons/auto.png"), routeButtonWidth,
                           QStringLiteral("vehicleAutoRoute"), m_routeRow);
  m_random = new ImageButton(QStringLiteral("assets/buttons/random.png"), routeButtonWidth,
                             QStringLiteral("vehicleRandomRoute"), m_routeRow);
  row->addWidget(m_auto);
  row->addWidget(m_random);
  column->addWidget(m_routeRow);
  column->addStretch();

  // Each click runs through `guarded` under a label for its route mode before the confirm dialog
  // opens.
  connect(m_auto, &QAbstractButton::clicked, this, [this] {
    guarded("auto route",
            [this] { VehicleControlActions::confirmRoute(this, VehicleControlActions::RouteMode::Auto); });
  });
  connect(m_random, &QAbstractButton::clicked, this, [this] {
    guarded("random route",
            [this] { VehicleControlActions::confirmRoute(this, VehicleControlActions::RouteMode::Random); });
  });

  // One refresh serves all three watches. The direct `rebuild` call fills the page before any
  // change arrives.
  auto refresh = [this] { guarded("boat grid", [this] { rebuild(); }); };
  watch(this, cells.read(worldLoopProvider), refresh);
  watch(this, cells.read(selectedBoatGroupProvider), refresh);
  watch(this, *m_filter, refresh);
  rebuild();
}

VehicleControl::~VehicleControl() = default;

void VehicleControl::rebuild() {
  StateContainer& cells = globalStateContainer();
  const auto& world = cells.value(worldLoopProvider);
  // Without a world a default `WorldLoop` is passed. Its absent boat list gives the `NoVehicles`
  // text.
  const auto content = VehicleControlActions::gridContent(world ? *world : WorldLoop{},
                                                          cells.value(selectedBoatGroupProvider), m_filter->get());
  using Kind = VehicleControlActions::GridContent::Kind;
  const bool cardsShown = content.kind == Kind::Cards;
  // The text is empty for `Cards`, where the label is hidden anyway.
  m_empty->setText(content.kind == Kind::NoVehicles           ? appString(QStringLiteral("no_vehicles"))
                   : content.kind == Kind::NoFilteredVehicles ? appString(QStringLiteral("no_filtered_vehicles"))
                                                              : QString());
  m_empty->setVisible(!cardsShown);
  m_scroll->setVisible(cardsShown);

  QHash<QString, QPointer<BoatItem>> kept;
  QList<QWidget*> tiles;
  for (const Vechicle& boat : content.boats) {
    const QString code = boat.base ? boat.base->code.value_or(QString()) : QString();
    QPointer<BoatItem> card;
    // Only the first card for a code is taken from the last rebuild. For codes A, B, A the first A
    // reuses its old card, the second A gets a new card and is not stored in `m_cards`. Boats
    // without a base all share the code "".
    if (!kept.contains(code)) card = m_cards.value(code);
    if (card) {
      card->setBoat(boat);
    } else {
      card = new BoatItem(boat, m_grid);
    }
    if (!kept.contains(code)) kept.insert(code, card);
    tiles.append(card);
  }
  for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it) {
    // Cards from the previous rebuild that are not among the new tiles are scheduled for deletion.
    // Null pointers, left by cards already destroyed, are skipped.
    if (it.value() && !tiles.contains(it.value().data())) it.value()->deleteLater();
  }
  m_cards = kept;
  m_grid->setTiles(tiles);

  m_auto->setVisible(content.routeButtons);
  m_random->setVisible(content.routeButtons);
  // The row takes its height from the button's size hint even while both buttons are hidden, so
  // the space under the grid stays the same.
  m_routeRow->setFixedHeight(m_auto->sizeHint().height());
}

QList<BoatItem*> VehicleControl::cards() const {
  QList<BoatItem*> shown;
  for (const auto& tile : m_grid->tiles()) {
    if (auto* card = qobject_cast<BoatItem*>(tile.data())) shown.append(card);
  }
  // While the empty text shows, the grid's tiles are not reported. `isVisibleTo(this)` looks at
  // the widgets' own visibility, so this also works before the page is on screen.
  return m_scroll->isVisibleTo(this) ? shown : QList<BoatItem*>();
}

QString VehicleControl::emptyText() const { return m_empty->isVisibleTo(this) ? m_empty->text() : QString(); }

bool VehicleControl::routeButtonsShown() const { return m_auto->isVisibleTo(this); }
