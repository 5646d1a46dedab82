#pragma once

#include <QPointF>
#include <QString>

#include <cstddef>

namespace spritecore {

// A point of two doubles: every map and screen point of the engine.
// The in-place operations (`times`, `add`, ...) change this position and return
// it; the operators work on a copy and leave the operands unchanged.
class Position {
 public:
  Position() = default;
  Position(double x, double y) : m_x(x), m_y(y) {}

  double x() const { return m_x; }
  double y() const { return m_y; }
  void setX(double x) { m_x = x; }
  void setY(double y) { m_y = y; }

  Position clone() const { return *this; }
  Position& times(double f);
  Position& div(double f);
  Position& add(const Position& p);
  Position& minus(const Position& p);
  Position& opposite();

  Position operator*(double f) const { return clone().times(f); }
  Position operator/(double f) const { return clone().div(f); }
  Position operator+(const Position& p) const { return clone().add(p); }
  Position operator-(const Position& p) const { return clone().minus(p); }
  bool operator==(const Position& other) const { return m_x == other.m_x && m_y == other.m_y; }

  double length() const;
  QPointF toOffset() const { return {m_x, m_y}; }
  // "(1.0, 2.0)": each number in the usual shortest text form of a double,
  // whole numbers with a trailing ".0".
  QString toString() const;
  std::size_t hashCode() const;

 private:
  double m_x = 0;
  double m_y = 0;
};

// The shortest text of a double that reads back the same, "1.0" for whole numbers.
QString doubleToText(double value);

}  // namespace spritecore

template <>
struct std::hash<spritecore::Position> {
  std::size_t operator()(const spritecore::Position& p) const { return p.hashCode(); }
};
