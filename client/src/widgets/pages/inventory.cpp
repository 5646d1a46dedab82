#include "widgets/pages/inventory.h"

Inventory::Inventory(QWidget* parent)
    : InterimPage(QStringLiteral("Inventory"), QStringLiteral("inventoryPage"), parent) {}
