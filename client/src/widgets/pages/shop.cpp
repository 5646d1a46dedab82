#include "widgets/pages/shop.h"

#include <QPointer>
#include <QVBoxLayout>

#include "widgets/moduls/shop/shop_list.h"

Shop::Shop(QWidget* parent) : QWidget(parent), m_navigator(new QStackedWidget(this)), m_list(nullptr) {
  setObjectName(QStringLiteral("shopPage"));
  m_navigator->setObjectName(QStringLiteral("shopPageNavigator"));
  QPointer<Shop> self(this);
  m_list = new ShopList(
      [self](QWidget* page) {
        if (self) self->push(page);
      },
      [self] {
        if (self) self->pop();
      },
      m_navigator);
  m_navigator->addWidget(m_list);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(m_navigator);
}

void Shop::push(QWidget* page) {
  m_navigator->addWidget(page);
  m_navigator->setCurrentWidget(page);
}

void Shop::pop() {
  if (m_navigator->count() <= 1) return;
  QWidget* top = m_navigator->widget(m_navigator->count() - 1);
  m_navigator->removeWidget(top);
  top->deleteLater();
  m_navigator->setCurrentIndex(m_navigator->count() - 1);
}
