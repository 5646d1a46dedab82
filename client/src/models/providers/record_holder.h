#pragma once

// The two shapes of the data holders: one record (none, or an empty record,
// until the first load) and a list of records. Records are shared immutable
// values, so "the very object already held" is a pointer comparison, and a
// new list is always a new vector.

#include <memory>
#include <utility>
#include <vector>

#include "models/providers/cell.h"
#include "models/record_types.h"

// Holds one record. `fill` replaces it unless given the very object held.
template <class R>
class RecordHolder : public Holder<Shared<R>> {
 public:
  explicit RecordHolder(Shared<R> initial = nullptr) : Holder<Shared<R>>(std::move(initial)) {}

  void fill(Shared<R> record) {
    if (record == this->state()) return;
    this->replaceState(std::move(record));
  }
  // Replaces the state whatever it holds.
  void replace(Shared<R> record) { this->replaceState(std::move(record)); }
  // The state becomes a new record with every field absent.
  void setNull() { this->replaceState(std::make_shared<const R>()); }
};

// Holds a list of records, empty at first.
template <class R>
class RecordListHolder : public Holder<SharedList<R>> {
 public:
  RecordListHolder() : Holder<SharedList<R>>(std::make_shared<const std::vector<R>>()) {}

  // The state becomes a new list with the elements of `list`, in order.
  void fillCopy(const SharedList<R>& list) {
    this->replaceState(list ? std::make_shared<const std::vector<R>>(*list) : std::make_shared<const std::vector<R>>());
  }
};
