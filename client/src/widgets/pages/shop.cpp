/*
 * Makes the shop page a full-size PageStack whose first screen is a ShopList, and gives the list
 * callbacks that push pages onto the stack and pop them off.
 */
#include "widgets/pages/shop.h"

#include <QPointer>
#include <QVBoxLayout>

#include "widgets/kit/page_stack.h"
#include "widgets/moduls/shop/shop_list.h"

Shop::Shop(QWidget* parent)
    : QWidget(parent), m_navigator(new PageStack(QStringLiteral("shopPageNavigator"), this)), m_list(nullptr) {
  setObjectName(QStringLiteral("shopPage"));
  // Through the QPointer, the callbacks do nothing once the stack has been destroyed.
  QPointer<PageStack> stack(m_navigator);
  m_list = new ShopList(
      [stack](QWidget* page) {
        if (stack) stack->push(page);
      },
      [stack] {
        if (stack) stack->pop();
      },
      m_navigator);
  m_navigator->push(m_list);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(m_navigator);
}
