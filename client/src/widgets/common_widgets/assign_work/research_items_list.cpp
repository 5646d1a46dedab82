/*
 * Shows the research intro over a grid of works when the list is non-null and non-empty. Otherwise
 * it shows a large wrapped message without the intro and leaves the grid null.
 */
#include "widgets/common_widgets/assign_work/research_items_list.h"

#include <QLabel>
#include <QVBoxLayout>

#include "helper/theme.h"
#include "widgets/common_widgets/assign_work/work_items_grid.h"
#include "widgets/kit/plain_label.h"
#include "widgets/kit/shell_strings.h"

ResearchItemsList::ResearchItemsList(SharedList<ResearchItems> items, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("researchItemsList"));
  const bool any = items && !items->empty();
  // An empty key makes listColumn add no intro label.
  QVBoxLayout* column = WorkItemsGrid::listColumn(this, any ? QStringLiteral("assign_work_research_text") : QString());
  column->addSpacing(10);
  if (any) {
    m_grid = new WorkItemsGrid(workItemsOf(items), this);
    column->addWidget(m_grid, 1);
    return;
  }
  QLabel* none = plainLabel(appString(QStringLiteral("no_researchable_items")), balooFont(28, QFont::Bold, true),
                            Theme::accent, QStringLiteral("noResearchableItems"), this);
  none->setWordWrap(true);
  // The fixed 300 height and the trailing stretch keep the message at the top of the list area.
  none->setFixedHeight(300);
  column->addWidget(none);
  column->addStretch();
}
