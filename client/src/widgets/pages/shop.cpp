#include "widgets/pages/shop.h"

#include <QLayout>

Shop::Shop(QWidget* parent)
    : InterimPage(QStringLiteral("Shop"), QStringLiteral("shopPage"), parent), m_navigator(new QStackedWidget(this)) {
  m_navigator->setObjectName(QStringLiteral("shopPageNavigator"));
  m_navigator->addWidget(new QWidget(m_navigator));
  layout()->addWidget(m_navigator);
}
