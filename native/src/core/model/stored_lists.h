#pragma once

#include <string>

#include "core/model/game_state.h"

namespace bcr {

// The lists of the game data that the store keeps in rows of their own, one
// row per chunk (see chunked_list.h): each is visited with its place in the
// game data's JSON form (a JSON pointer) as `visit(place, list)`. `State` is
// GameState or const GameState. A list added here is read from the saved
// JSON as it was before, and saved in rows from its next save on.
template <typename State, typename Visit>
void forEachStoredList(State& state, Visit&& visit) {
  visit(std::string("/transactions"), state.transactions);
  visit(std::string("/orders"), state.orders);
  for (std::size_t i = 0; i < state.inventories.size(); ++i) {
    visit("/inventories/" + std::to_string(i) + "/items", state.inventories[i].items);
  }
}

}  // namespace bcr
