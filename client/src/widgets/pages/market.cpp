/*
 * Builds the market page: the page stack is made first, the market list is created inside it and
 * pushed as its first screen, and the stack then fills a margin-free column.
 */
#include "widgets/pages/market.h"

#include <QVBoxLayout>

#include "widgets/kit/page_stack.h"
#include "widgets/moduls/market/market_list.h"

Market::Market(QWidget* parent)
    : QWidget(parent), m_navigator(new PageStack(QStringLiteral("marketPageNavigator"), this)) {
  setObjectName(QStringLiteral("marketPage"));
  m_list = new MarketList(m_navigator);
  m_navigator->push(m_list);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(m_navigator);
}
