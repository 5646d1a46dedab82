/*
 * Simulates chat around the player. Chattering rooms get lines from simulated players at random
 * gaps of 20 to 90 seconds, and the player's own lines sometimes get a reply. advanceTo drives
 * both from the clock, and post adds each simulated line to the unsaved list and, when it belongs
 * to the current room, to the event queue. Rooms get a next-line time only from startChatter, so
 * none chatter before it runs.
 */
#include "core/sim/chat_rooms.h"

#include <algorithm>
#include <array>
#include <set>

namespace bcr {

namespace {

constexpr std::array<const char*, 3> kChatterRooms = {"", "#trade", "#pirates"};
constexpr std::array<const char*, 6> kSimulatedPlayers = {"SaltyPete",   "MarinaK",    "CaptainJo",
                                                          "AnnOfTheBay", "DeckhandLu", "BosunBerg"};
constexpr std::array<const char*, 10> kLines = {"Fair winds, everyone!",
                                                "Anyone selling rope in Alderon?",
                                                "The trout are biting on the lake today.",
                                                "Watch out for pirates near the Lighthouse.",
                                                "Buying copper, good prices.",
                                                "Just upgraded my mine, feels great.",
                                                "Who else is heading to Fengxiang?",
                                                "My boat needs repairs again...",
                                                "Caught a golden carp once. Never again since.",
                                                "The BeachBar serves the best fish soup."};
constexpr std::array<const char*, 5> kReplies = {"Ahoy!", "Good luck out there.", "Ha, same here.", "Welcome aboard!",
                                                 "See you in port."};
constexpr std::int64_t kMinGap = 20;
constexpr std::int64_t kMaxGap = 90;
constexpr std::size_t kMaxReplies = 20;

std::int64_t gap(std::mt19937_64& rng) { return std::uniform_int_distribution<std::int64_t>(kMinGap, kMaxGap)(rng); }

template <typename List>
const char* pick(const List& list, std::mt19937_64& rng) {
  // The index is drawn uniformly over the whole list, both ends included.
  return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(rng)];
}

// A simulated player, never under the player's own name.
std::string otherPlayer(std::mt19937_64& rng, const std::string& playerName) {
  std::string user = pick(kSimulatedPlayers, rng);
  // The comparison is exact, so only a player named exactly like the simulated one gets the
  // suffix.
  if (user == playerName) user += "_";
  return user;
}

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

}  // namespace

bool isSimulatedPlayerName(std::string_view name) {
  return std::any_of(kSimulatedPlayers.begin(), kSimulatedPlayers.end(),
                     [&](const char* player) { return equalIgnoringCase(name, player); });
}

void ChatRooms::setFilter(std::string room, EventQueue& events) {
  m_filter = std::move(room);
  // Queued lines of other rooms are removed at once, so none reach the player after the switch.
  std::erase_if(events.chat, [&](const ChatLine& line) { return line.room != m_filter; });
}

void ChatRooms::post(ChatLine line, const std::string& playerName, EventQueue& events) {
  // At kMaxUnsaved the oldest line is dropped before the new one is added.
  if (m_unsaved.size() >= kMaxUnsaved) m_unsaved.erase(m_unsaved.begin());
  m_unsaved.push_back(line);
  if (line.room == m_filter && line.user != playerName) events.addChat(std::move(line));
}

void ChatRooms::answerLater(const ChatLine& own, std::mt19937_64& rng) {
  const std::int64_t replyAt = own.time + std::uniform_int_distribution<std::int64_t>(5, 15)(rng);
  // An answer comes one time in three; the reply time is drawn either way, so each call uses the
  // same number of draws.
  const bool answered = std::uniform_int_distribution<int>(0, 2)(rng) == 0;
  if (answered && m_replies.size() < kMaxReplies) m_replies.emplace(replyAt, own.room);
}

void ChatRooms::startChatter(std::int64_t from, std::mt19937_64& rng) {
  for (const char* room : kChatterRooms) m_nextLine[room] = from + gap(rng);
}

void ChatRooms::advanceTo(std::int64_t now, const std::string& playerName, std::mt19937_64& rng, EventQueue& events) {
  while (!m_replies.empty() && m_replies.begin()->first <= now) {
    const auto [time, room] = *m_replies.begin();
    m_replies.erase(m_replies.begin());
    // With chatter off, due replies and lines are still consumed and the times move on, so nothing
    // is posted late when chatter returns.
    if (m_chatter) post({time, otherPlayer(rng, playerName), pick(kReplies, rng), room}, playerName, events);
  }
  for (auto& [room, next] : m_nextLine) {
    // After a long pause only the last few lines are worth writing.
    constexpr std::int64_t kLongestBacklog = static_cast<std::int64_t>(kLogSize) * kMaxGap;
    // next is pulled forward so a room writes at most about kLogSize*90/20 + 1 lines in one call,
    // since every gap is at least 20 seconds.
    if (now - next > kLongestBacklog) next = now - kLongestBacklog;
    while (next <= now) {
      if (m_chatter) post({next, otherPlayer(rng, playerName), pick(kLines, rng), room}, playerName, events);
      next += gap(rng);
    }
  }
}

std::size_t ChatRooms::keptRooms() const {
  // Counts distinct room texts across unsaved lines, chattering rooms and pending replies; the set
  // holds views into the members, valid only during this call.
  std::set<std::string_view> rooms;
  for (const auto& line : m_unsaved) rooms.insert(line.room);
  for (const auto& [room, next] : m_nextLine) rooms.insert(room);
  for (const auto& [time, room] : m_replies) rooms.insert(room);
  return rooms.size();
}

}  // namespace bcr
