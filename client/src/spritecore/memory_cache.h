#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <unordered_map>

namespace spritecore {

// A small cache that forgets its oldest entry (first in insertion order) once
// it holds more than `cacheSize` entries. Setting a key that is present keeps
// the old value.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class MemoryCache {
 public:
  explicit MemoryCache(std::size_t cacheSize = 10) : m_cacheSize(cacheSize) {}

  void setValue(const Key& key, Value value) {
    if (m_entries.contains(key)) return;
    m_entries.emplace(key, std::move(value));
    m_order.push_back(key);
    while (m_order.size() > m_cacheSize) {
      m_entries.erase(m_order.front());
      m_order.pop_front();
    }
  }

  std::optional<Value> getValue(const Key& key) const {
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) return std::nullopt;
    return it->second;
  }

  bool containsKey(const Key& key) const { return m_entries.contains(key); }
  std::size_t size() const { return m_entries.size(); }

 private:
  std::size_t m_cacheSize;
  std::unordered_map<Key, Value, Hash> m_entries;
  std::deque<Key> m_order;
};

}  // namespace spritecore
