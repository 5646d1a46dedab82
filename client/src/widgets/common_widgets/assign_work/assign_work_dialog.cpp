/*
 * Builds the assign-work dialog and opens it as a modal route. The dialog holds a header, either
 * the factory list or the research list at a fixed height, and a row with cancel and confirm
 * buttons. The codes of the shown items are collected before it opens. Confirm checks the shared
 * selection cell against those codes before handing the code on. The cell is acquired here and
 * captured by the confirm handler, so it stays alive while that connection exists.
 */
#include "widgets/common_widgets/assign_work/assign_work_dialog.h"

#include <QPointer>
#include <QVBoxLayout>

#include "widgets/common_widgets/assign_work/factory_items_list.h"
#include "widgets/common_widgets/assign_work/research_items_list.h"
#include "widgets/common_widgets/assign_work/work_items_grid.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/common_widgets/info_dialog.h"
#include "widgets/kit/shell_strings.h"

namespace {

constexpr int listHeight = 320;

// An item without a code adds an empty string, and confirm rejects an empty selection anyway.
QStringList codesOf(const std::vector<const WorkItem*>& items) {
  QStringList codes;
  for (const WorkItem* item : items) codes << item->code.value_or(QString());
  return codes;
}

}  // namespace

Completion showAssignWorkDialog(QWidget* context, AssignWorkConfirm confirm, SharedList<FactoryItems> factoryItems,
                                SharedList<ResearchItems> researchItems) {
  auto* frame = new DialogFrame(QSize(590, 475), {}, QMargins(15, 15, 15, 15), QStringLiteral("assignWorkDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn();
  column->addWidget(DialogCard::makeHeader(appString(QStringLiteral("assign_work_dialog_header")),
                                           QStringLiteral("assignWorkDialogHeader"), card));
  column->addStretch();
  QWidget* list = nullptr;
  QStringList shown;
  // A non-null factory list wins even when it is empty, so a caller that wants research must pass
  // a null factory list.
  if (factoryItems) {
    list = new FactoryItemsList(factoryItems, card);
    shown = codesOf(workItemsOf(factoryItems));
  } else {
    list = new ResearchItemsList(researchItems, card);
    shown = codesOf(workItemsOf(researchItems));
  }
  list->setFixedHeight(listHeight);
  column->addWidget(list);
  column->addStretch();
  auto* cancel = new ImageButton(QStringLiteral("assets/buttons/cancel.png"), ImageButton::dialogButtonWidth,
                                 QStringLiteral("assignWorkDialogCancel"), card);
  auto* confirmButton = new ImageButton(QStringLiteral("assets/buttons/confirm.png"), ImageButton::dialogButtonWidth,
                                        QStringLiteral("assignWorkDialogConfirm"), card);
  column->addLayout(DialogCard::makeButtonRow({cancel, confirmButton}));
  // The dialog holds the selection while it lives, whatever list it shows.
  auto selection = globalStateContainer().acquire(selectedWorkProvider);
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("assignWorkDialog"));
  // When there is no route, no handler is wired, and the acquired selection is released on return.
  if (!route) return Completion::done();
  QObject::connect(cancel, &QAbstractButton::clicked, route, [route] { route->close(); });
  QObject::connect(confirmButton, &QAbstractButton::clicked, route,
                   [route, context = QPointer<QWidget>(context), confirm, shown, selection] {
                     // Ignores a click that arrives after the route has already closed.
                     if (route->isClosed()) return;
                     // Only a work the dialog shows may be sent.
                     const QString code = selection->value();
                     if (code.isEmpty() || !shown.contains(code)) {
                       showInfoDialog(context.data(), appString(QStringLiteral("no_selected_item_header")),
                                      appString(QStringLiteral("no_selected_item_content")));
                       return;
                     }
                     if (confirm) confirm(context.data(), route, code);
                   });
  return route->completion();
}
