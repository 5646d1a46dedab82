#pragma once

#include <QColor>
#include <QString>
#include <array>

// A chat sender's display colour, drawn once when the sender is first seen,
// so the sender keeps it for the whole run. Two senders may share a colour.
struct ChatUserColor {
  // The seven colours a sender can get, in this order: red, black, green,
  // purple, blue, deep orange, green accent.
  static const std::array<QColor, 7> availableColors;

  // Draws the colour: each of availableColors with equal chance.
  explicit ChatUserColor(QString user);

  QString user;
  QColor color;
};
