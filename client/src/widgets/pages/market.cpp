#include "widgets/pages/market.h"

#include <QLayout>

Market::Market(QWidget* parent)
    : InterimPage(QStringLiteral("Market"), QStringLiteral("marketPage"), parent),
      m_navigator(new QStackedWidget(this)) {
  m_navigator->setObjectName(QStringLiteral("marketPageNavigator"));
  m_navigator->addWidget(new QWidget(m_navigator));
  layout()->addWidget(m_navigator);
}
