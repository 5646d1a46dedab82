#include "models/chat/chat_user_color.h"

#include <QRandomGenerator>
#include <utility>

const std::array<QColor, 7> ChatUserColor::availableColors = {
    QColor(0xFFF44336u),  // red
    QColor(0xFF000000u),  // black
    QColor(0xFF4CAF50u),  // green
    QColor(0xFF9C27B0u),  // purple
    QColor(0xFF2196F3u),  // blue
    QColor(0xFFFF5722u),  // deep orange
    QColor(0xFF69F0AEu),  // green accent
};

// One process-wide generator: a fresh generator seeded with the clock would
// give every sender first seen within the same millisecond the same colour.
ChatUserColor::ChatUserColor(QString user)
    : user(std::move(user)),
      color(availableColors[QRandomGenerator::global()->bounded(quint32(availableColors.size()))]) {}
