#include "widgets/pages/wallet.h"

WalletPage::WalletPage(QWidget* parent) : InterimPage(QStringLiteral("Wallet"), QStringLiteral("walletPage"), parent) {}
