/*
 * Builds the control-center dialog: a fixed card holding `ControlCenterContent`, which rebuilds a
 * header and a page whenever `selectedControlMenuProvider` changes. Page 1 is the facility page,
 * and any other value gives the boat page. The header's `PageLink`s switch pages by writing that
 * cell. On the boat page a `QComboBox` writes the filter cell, which both the boat grid and the
 * content watch.
 */
#include "widgets/game/control_center/world_control_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "helper/theme.h"
#include "models/providers/world_loop_provider.h"
#include "widgets/game/control_center/facility_actions.h"
#include "widgets/game/control_center/vehicle_control.h"
#include "widgets/game/control_center/world_control.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/plain_label.h"

namespace {

// Page 2 is the boat grid. A boat group chosen on the map
// (`selectedBoatGroupProvider`) limits it, and then no filter shows.
QWidget* boatPage(QWidget* parent) { return new VehicleControl(parent); }
// True while a boat group is chosen, and then the header leaves the filter dropdown out.
bool boatGroupSelected() { return globalStateContainer().value(selectedBoatGroupProvider).has_value(); }

constexpr QSize boxSize(930, 550);

// A link of the header: a picture and a text, in a fixed box; a tap runs `onTap`.
class PageLink : public QWidget {
 public:
  PageLink(const QString& text, const QString& picture, bool pictureFirst, QSize box, const QString& name,
           std::function<void()> onTap)
      : m_onTap(std::move(onTap)) {
    setObjectName(name);
    setFixedSize(box);
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    QLabel* label = plainLabel(text, balooFont(20, QFont::Bold), Theme::accent, name + QStringLiteral("Text"), this);
    QLabel* image = pictureLabel(picture, 32, name + QStringLiteral("Picture"), this);
    if (pictureFirst) {
      row->addWidget(image);
      row->addWidget(label);
    } else {
      row->addStretch();
      row->addWidget(label);
      row->addWidget(image);
    }
  }

 protected:
  // Accepting the press makes the matching release come to this widget.
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    event->accept();
    // Only a release inside the link counts as a tap, so pressing and then dragging off cancels
    // it.
    if (rect().contains(event->position().toPoint()) && m_onTap) m_onTap();
  }

 private:
  std::function<void()> m_onTap;
};

QWidget* header(int page, QWidget* parent) {
  StateContainer& cells = globalStateContainer();
  auto* row = new QWidget(parent);
  row->setObjectName(QStringLiteral("controlCenterHeader"));
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  if (page == 2) {
    line->addWidget(new PageLink(QStringLiteral("Cities"), QStringLiteral("assets/buttons/back.png"), true,
                                 QSize(110, 35), QStringLiteral("citiesLink"),
                                 [] { globalStateContainer().write(selectedControlMenuProvider, 1); }));
  } else {
    // Page 1 has a 90-wide gap on the left and a 110-wide link on the right, and page 2 has a
    // 110-wide link and a 130-wide box. In both cases the right side is 20 wider, so the title
    // sits in the same place on both pages.
    line->addSpacing(90);
  }
  line->addStretch();
  line->addWidget(DialogCard::makeHeader(QStringLiteral("Control center"), QStringLiteral("controlCenterTitle"), row));
  line->addStretch();
  if (page == 2) {
    const auto& world = cells.value(worldLoopProvider);
    auto* right = new QWidget(row);
    // The box keeps this size even when no filter goes in it, so the title does not move.
    right->setFixedSize(130, 35);
    if (!boatGroupSelected() && world && world->vechicles) {
      auto* filter = new QComboBox(right);
      filter->setObjectName(QStringLiteral("controlCenterFilter"));
      filter->addItems(controlCenterFilters());
      filter->setFont(balooFont(20, QFont::DemiBold));
      // The whole box: the closed list's own arrow and margins leave the
      // longest choice ("On route") a text box of about 100.
      filter->setFrame(false);
      filter->setGeometry(right->rect());
      filter->setCurrentText(cells.acquire(selectedFilterProvider)->value());
      // `textActivated` fires only when the user picks an item, not on `setCurrentText`. Syncing
      // the box from the cell therefore does not write the cell again.
      QObject::connect(filter, &QComboBox::textActivated, filter,
                       [](const QString& text) { globalStateContainer().acquire(selectedFilterProvider)->set(text); });
    }
    line->addWidget(right);
  } else {
    line->addWidget(new PageLink(QStringLiteral("Ships"), QStringLiteral("assets/buttons/forward.png"), false,
                                 QSize(110, 35), QStringLiteral("shipsLink"),
                                 [] { globalStateContainer().write(selectedControlMenuProvider, 2); }));
  }
  return row;
}

// The box's content, made again whenever the page changes.
class ControlCenterContent : public QWidget {
 public:
  explicit ControlCenterContent(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("controlCenterContent"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(5);
    StateContainer& cells = globalStateContainer();
    watch(this, cells.read(selectedControlMenuProvider), [this] { rebuild(); });
    // The filter lives while the dialog shows; the boat grid follows it
    // itself, so a new choice only moves the filter's own text.
    cells.watchAcquire(this, selectedFilterProvider, [this] {
      if (auto* filter = findChild<QComboBox*>(QStringLiteral("controlCenterFilter"))) {
        filter->setCurrentText(globalStateContainer().acquire(selectedFilterProvider)->value());
      }
    });
    rebuild();
  }

 private:
  void rebuild() {
    auto* column = static_cast<QVBoxLayout*>(layout());
    // Every item is taken out and its widget deleted, so the old header and page are gone before
    // the new ones are built.
    while (QLayoutItem* item = column->takeAt(0)) {
      delete item->widget();
      delete item;
    }
    const int page = globalStateContainer().value(selectedControlMenuProvider);
    column->addWidget(header(page, this));
    // The page takes the stretch, so the header keeps its own height.
    column->addWidget(page == 1 ? static_cast<QWidget*>(new WorldControl(this)) : boatPage(this), 1);
  }
};

}  // namespace

const QStringList& controlCenterFilters() {
  static const QStringList filters{QStringLiteral("All"), QStringLiteral("Anchored"), QStringLiteral("On route")};
  return filters;
}

Completion showControlCenterDialog(QWidget* context) {
  // The world is requested again before the dialog is built.
  FacilityActions::reloadWorld();
  auto* frame = new DialogFrame(boxSize, {}, QMargins(15, 10, 15, 5), QStringLiteral("controlCenterDialog"));
  QVBoxLayout* column = frame->makeColumn();
  column->addWidget(new ControlCenterContent(frame->card()));
  // The returned completion finishes when the dialog route closes.
  return DialogRoute::completionOf(DialogRoute::open(context, frame, QStringLiteral("controlCenterDialog")));
}
