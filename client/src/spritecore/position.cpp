/*
 * Arithmetic and text for Position. The in-place operations build on times and add; hashing goes
 * through the text form.
 */
#include "spritecore/position.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <string>

namespace spritecore {

Position& Position::times(double f) {
  m_x *= f;
  m_y *= f;
  return *this;
}

Position& Position::div(double f) { return times(1.0 / f); }

Position& Position::add(const Position& p) {
  m_x += p.m_x;
  m_y += p.m_y;
  return *this;
}

// Negates a copy, so `p` stays unchanged even when it is this position.
Position& Position::minus(const Position& p) { return add(p.clone().opposite()); }

Position& Position::opposite() { return times(-1.0); }

double Position::length() const { return std::sqrt(m_x * m_x + m_y * m_y); }

QString Position::toString() const {
  return QStringLiteral("(") + doubleToText(m_x) + QStringLiteral(", ") + doubleToText(m_y) + QStringLiteral(")");
}

std::size_t Position::hashCode() const { return std::hash<std::string>{}(toString().toStdString()); }

QString doubleToText(double value) {
  // Fixed names replace the "nan" and "inf" that to_chars would write.
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  char buffer[64];
  // Without a format, to_chars writes the shortest text that reads back the same value. For 2.0 it
  // writes "2", which becomes "2.0"; "1e+20" has an exponent and is kept as is.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  QString text = QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
  if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
  return text;
}

}  // namespace spritecore
