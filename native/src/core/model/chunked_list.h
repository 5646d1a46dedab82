#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace bcr {

// A list of the game data that grows with the player's history (wallet
// transactions, open orders, a store's items), kept as a row of shared
// chunks of at most kChunkRows entries. Copying the list copies the chunk
// pointers only; the first change of an entry copies its one chunk. So a
// command that edits a copy of the game state pays for the chunks it
// touches, and the store saves only the chunks that are not the ones it saved
// last (see store/game_store.h).
//
// It reads like a std::vector. Iterating a list that is not const copies each
// chunk it reads (the entry might be changed): read through a const reference
// where nothing is changed, and use eraseIf / findIndex to change one entry
// among many.
template <typename T>
class ChunkedList {
 public:
  static constexpr std::size_t kChunkRows = 32;

  // One saved piece of the list. `id` is the store's row of it, 0 while it is
  // not saved; a chunk with an id is never changed again.
  struct Chunk {
    mutable std::int64_t id = 0;
    std::vector<T> rows;
  };
  using ChunkPtr = std::shared_ptr<Chunk>;

  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;

  template <bool Const>
  class Iter {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using List = std::conditional_t<Const, const ChunkedList, ChunkedList>;
    using reference = std::conditional_t<Const, const T&, T&>;
    using pointer = std::conditional_t<Const, const T*, T*>;

    Iter() = default;
    Iter(List* list, std::size_t chunk, std::size_t row) : m_list(list), m_chunk(chunk), m_row(row) {}
    operator Iter<true>() const { return {m_list, m_chunk, m_row}; }  // NOLINT: as a vector's iterators convert

    reference operator*() const {
      if constexpr (Const) {
        return m_list->m_chunks[m_chunk]->rows[m_row];
      } else {
        return m_list->writable(m_chunk).rows[m_row];
      }
    }
    pointer operator->() const { return &**this; }
    Iter& operator++() {
      if (++m_row == m_list->m_chunks[m_chunk]->rows.size()) {
        ++m_chunk;
        m_row = 0;
      }
      return *this;
    }
    Iter operator++(int) {
      Iter before = *this;
      ++*this;
      return before;
    }
    Iter& operator--() {
      if (m_row == 0) {
        --m_chunk;
        m_row = m_list->m_chunks[m_chunk]->rows.size();
      }
      --m_row;
      return *this;
    }
    Iter operator--(int) {
      Iter before = *this;
      --*this;
      return before;
    }
    bool operator==(const Iter& other) const { return m_chunk == other.m_chunk && m_row == other.m_row; }
    std::size_t chunk() const { return m_chunk; }
    std::size_t row() const { return m_row; }

   private:
    List* m_list = nullptr;
    std::size_t m_chunk = 0;
    std::size_t m_row = 0;
  };
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;
  using reverse_iterator = std::reverse_iterator<iterator>;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  ChunkedList() = default;
  ChunkedList(std::initializer_list<T> rows) { assign(std::vector<T>(rows)); }
  explicit ChunkedList(std::vector<T> rows) { assign(std::move(rows)); }

  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  void reserve(std::size_t) {}
  void clear() {
    m_chunks.clear();
    m_size = 0;
  }

  const_iterator begin() const { return {this, 0, 0}; }
  const_iterator end() const { return {this, m_chunks.size(), 0}; }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }
  iterator begin() { return {this, 0, 0}; }
  iterator end() { return {this, m_chunks.size(), 0}; }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
  reverse_iterator rbegin() { return reverse_iterator(end()); }
  reverse_iterator rend() { return reverse_iterator(begin()); }

  const T& front() const { return m_chunks.front()->rows.front(); }
  const T& back() const { return m_chunks.back()->rows.back(); }
  T& front() { return writable(0).rows.front(); }
  T& back() { return writable(m_chunks.size() - 1).rows.back(); }
  const T& operator[](std::size_t index) const {
    const auto [chunk, row] = locate(index);
    return m_chunks[chunk]->rows[row];
  }
  T& operator[](std::size_t index) {
    const auto [chunk, row] = locate(index);
    return writable(chunk).rows[row];
  }

  const T& at(std::size_t index) const {
    if (index >= m_size) throw std::out_of_range("ChunkedList::at");
    return (*this)[index];
  }
  T& at(std::size_t index) {
    if (index >= m_size) throw std::out_of_range("ChunkedList::at");
    return (*this)[index];
  }

  void push_back(T row) {
    if (m_chunks.empty() || m_chunks.back()->rows.size() >= kChunkRows) {
      m_chunks.push_back(std::make_shared<Chunk>());
    }
    writable(m_chunks.size() - 1).rows.push_back(std::move(row));
    ++m_size;
  }
  template <typename... Args>
  T& emplace_back(Args&&... args) {
    push_back(T{std::forward<Args>(args)...});
    return back();
  }

  // Removes one entry; the iterator after it.
  iterator erase(const_iterator at) {
    const std::size_t chunk = at.chunk();
    Chunk& piece = writable(chunk);
    piece.rows.erase(piece.rows.begin() + static_cast<std::ptrdiff_t>(at.row()));
    --m_size;
    if (piece.rows.empty()) {
      m_chunks.erase(m_chunks.begin() + static_cast<std::ptrdiff_t>(chunk));
      return {this, chunk, 0};
    }
    return at.row() == piece.rows.size() ? iterator{this, chunk + 1, 0} : iterator{this, chunk, at.row()};
  }

  // Removes the entries `drop(const T&)` holds true of; only the chunks that
  // hold one are copied. The count removed.
  template <typename Drop>
  std::size_t eraseIf(Drop&& drop) {
    std::size_t removed = 0;
    for (std::size_t chunk = 0; chunk < m_chunks.size();) {
      const std::vector<T>& rows = m_chunks[chunk]->rows;
      bool hit = false;
      for (const T& row : rows) hit = hit || drop(row);
      if (!hit) {
        ++chunk;
        continue;
      }
      std::vector<T>& kept = writable(chunk).rows;
      const std::size_t before = kept.size();
      std::erase_if(kept, drop);
      removed += before - kept.size();
      if (kept.empty()) {
        m_chunks.erase(m_chunks.begin() + static_cast<std::ptrdiff_t>(chunk));
      } else {
        ++chunk;
      }
    }
    m_size -= removed;
    return removed;
  }

  // The first entry `match(const T&)` holds true of, found without copying
  // anything, or nullptr.
  template <typename Match>
  T* findIf(Match&& match) {
    for (std::size_t chunk = 0; chunk < m_chunks.size(); ++chunk) {
      const std::vector<T>& rows = m_chunks[chunk]->rows;
      for (std::size_t row = 0; row < rows.size(); ++row) {
        if (match(rows[row])) return &writable(chunk).rows[row];
      }
    }
    return nullptr;
  }

  bool operator==(const ChunkedList& other) const {
    if (m_size != other.m_size) return false;
    auto mine = begin();
    for (const T& theirs : other) {
      if (!(*mine == theirs)) return false;
      ++mine;
    }
    return true;
  }

  // The store's side: the chunks as they are, and a list made of loaded ones.
  const std::vector<ChunkPtr>& chunks() const { return m_chunks; }
  void adopt(std::vector<ChunkPtr> chunks) {
    m_size = 0;
    std::erase_if(chunks, [](const ChunkPtr& c) { return !c || c->rows.empty(); });
    for (const ChunkPtr& c : chunks) m_size += c->rows.size();
    m_chunks = std::move(chunks);
  }

 private:
  void assign(std::vector<T> rows) {
    clear();
    for (auto& row : rows) push_back(std::move(row));
  }

  // The chunk made this list's own before a change: a shared or saved chunk
  // is copied first, so other copies of the list and the store's last save
  // keep what they had.
  Chunk& writable(std::size_t chunk) {
    ChunkPtr& piece = m_chunks[chunk];
    if (piece.use_count() > 1 || piece->id != 0) piece = std::make_shared<Chunk>(Chunk{0, piece->rows});
    return *piece;
  }

  std::pair<std::size_t, std::size_t> locate(std::size_t index) const {
    std::size_t chunk = 0;
    while (index >= m_chunks[chunk]->rows.size()) index -= m_chunks[chunk++]->rows.size();
    return {chunk, index};
  }

  std::vector<ChunkPtr> m_chunks;
  std::size_t m_size = 0;
};

template <typename T, typename Drop>
std::size_t erase_if(ChunkedList<T>& list, Drop&& drop) {
  return list.eraseIf(std::forward<Drop>(drop));
}

// Saved and read as a JSON array, as a vector is.
template <typename Json, typename T>
void to_json(Json& out, const ChunkedList<T>& list) {
  out = Json::array();
  for (const T& row : list) out.push_back(row);
}

template <typename Json, typename T>
void from_json(const Json& in, ChunkedList<T>& list) {
  list = ChunkedList<T>(in.template get<std::vector<T>>());
}

}  // namespace bcr
