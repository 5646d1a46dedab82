#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <string_view>

#include "core/model/event_queue.h"

namespace bcr {

// True for the name of one of the simulated players, in any letter case.
bool isSimulatedPlayerName(std::string_view name);

// The chat: rooms keyed by their exact text ("" is the main chat), each with a
// bounded log, the player's current room, and the simulated players who talk
// in the main chat and the popular rooms.
class ChatRooms {
 public:
  static constexpr std::size_t kLogSize = 200;

  const std::string& filter() const { return m_filter; }
  // Switches the room; lines of other rooms are no longer delivered.
  void setFilter(std::string room, EventQueue& events);

  // Appends a line; it is delivered to the player when it is in the current
  // room and was not written by the player.
  void post(ChatLine line, const std::string& playerName, EventQueue& events);

  // The player's own line: stored, never delivered back, and now and then
  // answered by a simulated player a few seconds later.
  void postOwn(ChatLine line, const std::string& playerName, std::mt19937_64& rng, EventQueue& events);

  // Lets the simulated players talk up to `now`.
  void advanceTo(std::int64_t now, const std::string& playerName, std::mt19937_64& rng, EventQueue& events);
  void startChatter(std::int64_t now, std::mt19937_64& rng);
  void setChatter(bool enabled) { m_chatter = enabled; }

  const std::deque<ChatLine>& log(const std::string& room) const;

 private:
  std::map<std::string, std::deque<ChatLine>> m_logs;
  std::map<std::string, std::int64_t> m_nextLine;      // per chattering room
  std::multimap<std::int64_t, std::string> m_replies;  // due time -> room
  std::string m_filter;
  bool m_chatter = true;
};

}  // namespace bcr
