#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/event_queue.h"
#include "core/store/game_store.h"

namespace bcr {

// True for the name of one of the simulated players, in any letter case.
bool isSimulatedPlayerName(std::string_view name);

// The chat: rooms keyed by their exact text ("" is the main chat), the
// player's current room, and the simulated players who talk in the main chat
// and the popular rooms. The rooms' logs live in the store (the newest lines
// of each room); in memory the chat keeps only the lines not stored yet, the
// chattering rooms and the answers that are due, so a room the player merely
// visits costs nothing once the player has left it.
class ChatRooms {
 public:
  static constexpr std::size_t kLogSize = GameStore::kChatLinesPerRoom;
  // Lines waiting for the store at most; older ones are dropped first.
  static constexpr std::size_t kMaxUnsaved = 1000;

  const std::string& filter() const { return m_filter; }
  // Switches the room; lines of other rooms are no longer delivered.
  void setFilter(std::string room, EventQueue& events);

  // A line of another player: kept until stored, and delivered to the player
  // when it is in the current room and was not written under the player's name.
  void post(ChatLine line, const std::string& playerName, EventQueue& events);

  // The player's own line, once stored: never delivered back, and now and
  // then answered by a simulated player a few seconds later.
  void answerLater(const ChatLine& own, std::mt19937_64& rng);

  // Lets the simulated players talk up to `now`.
  void advanceTo(std::int64_t now, const std::string& playerName, std::mt19937_64& rng, EventQueue& events);
  // The simulated players talk from `from` on (the time of the last save
  // after a login, so that they have talked while the game was closed).
  void startChatter(std::int64_t from, std::mt19937_64& rng);
  void setChatter(bool enabled) { m_chatter = enabled; }

  // The lines posted since the last store, oldest first.
  const std::vector<ChatLine>& unsaved() const { return m_unsaved; }
  void markSaved() { m_unsaved.clear(); }

  // How many distinct rooms the chat holds anything of in memory.
  std::size_t keptRooms() const;

 private:
  std::vector<ChatLine> m_unsaved;
  std::map<std::string, std::int64_t> m_nextLine;      // per chattering room
  std::multimap<std::int64_t, std::string> m_replies;  // due time -> room
  std::string m_filter;
  bool m_chatter = true;
};

}  // namespace bcr
