/*
 * Fills the wallet page edge to edge with a single WalletList.
 */
#include "widgets/pages/wallet.h"

#include <QVBoxLayout>

#include "widgets/moduls/wallet/wallet_list.h"

WalletPage::WalletPage(QWidget* parent) : QWidget(parent), m_list(new WalletList(this)) {
  setObjectName(QStringLiteral("walletPage"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(m_list);
}
