#pragma once

#include "core/model/game_state.h"

namespace bcr {

// What a saved game must hold beyond the kinds of its JSON values, so that a
// save damaged into other valid JSON is not taken for the player's game: no
// amount of the player's below zero (the balance, experience, ores, units in
// a store, tokens, open orders, deliveries on their way, a boat's health and
// crew), every store the lake, a city or one of the player's boats, every
// unit in a store and every part fitted to a boat an item the game knows.
// Throws std::invalid_argument naming the first fault found; the store then
// reports its data as damaged.
void checkSavedGame(const GameState& state);

}  // namespace bcr
