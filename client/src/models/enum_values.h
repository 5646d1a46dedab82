#pragma once

#include <QString>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

// A two-way table between the wire texts of an enumeration and its members.
// Parsing looks a text up exactly (case-sensitive); a text not in the table
// gives no member. The reverse map (member to text) is built on its first read
// and the same stored map is returned by every later read.
template <class E>
class EnumValues {
 public:
  EnumValues(std::initializer_list<std::pair<const QString, E>> entries) : m_forward(entries) {}
  EnumValues(const EnumValues&) = delete;
  EnumValues& operator=(const EnumValues&) = delete;

  const std::map<QString, E>& forward() const { return m_forward; }

  std::optional<E> fromString(const QString& text) const {
    const auto found = m_forward.find(text);
    if (found == m_forward.end()) {
      return std::nullopt;
    }
    return found->second;
  }

  const std::map<E, QString>& reverse() const {
    std::call_once(m_reverseBuilt, [this] {
      for (const auto& [text, member] : m_forward) {
        m_reverse.emplace(member, text);
      }
    });
    return m_reverse;
  }

  // The wire text of a member; empty for a member the table does not hold.
  QString toString(E member) const {
    const auto& map = reverse();
    const auto found = map.find(member);
    return found == map.end() ? QString() : found->second;
  }

 private:
  std::map<QString, E> m_forward;
  mutable std::once_flag m_reverseBuilt;
  mutable std::map<E, QString> m_reverse;
};
