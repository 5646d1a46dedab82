#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace bcr {

struct ChatLine {
  std::int64_t time = 0;
  std::string user;
  std::string msg;
  std::string room;
};

struct Snack {
  std::string message;
  std::string soundFile;
};

// Everything the next loop answer reports, gathered since the previous one.
// The loop answer takes what is due and clears it, so each event goes out
// once. Record-shaped events are kept as the JSON the answer carries.
//
// Its special members are defined in event_queue.cpp, where the JSON type is
// complete, so the files that only raise counters need not parse the JSON
// library.
struct EventQueue {
  EventQueue();
  ~EventQueue();
  EventQueue(const EventQueue&);
  EventQueue(EventQueue&&);
  EventQueue& operator=(const EventQueue&);
  EventQueue& operator=(EventQueue&&);

  std::vector<ChatLine> chat;
  std::vector<nlohmann::ordered_json> lotteryWins;
  std::int64_t listingEvents = 0;
  std::int64_t stockEvents = 0;
  std::int64_t tokenBuyEvents = 0;
  std::int64_t newPaymentEvents = 0;
  std::int64_t newInventoryEvents = 0;
  std::int64_t tierChangedEvents = 0;
  std::vector<std::string> newAchievements;
  std::deque<Snack> snacks;  // one per answer
  std::vector<nlohmann::ordered_json> deliveryFromMarket;
  std::deque<std::string> battles;  // keys of fights to announce, one per answer
  std::vector<nlohmann::ordered_json> tokenDelivery;
  int restarts = 0;  // each pending restart notice makes one answer say true

  static constexpr std::size_t kMaxChatLines = 100;
  void addChat(ChatLine line);
};

}  // namespace bcr
