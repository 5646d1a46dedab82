/*
 * Defines the queue's special members where the JSON type is complete, and keeps the chat within
 * its cap.
 */
#include "core/model/event_queue.h"

#include <nlohmann/json.hpp>

namespace bcr {

EventQueue::EventQueue() = default;
EventQueue::~EventQueue() = default;
EventQueue::EventQueue(const EventQueue&) = default;
EventQueue::EventQueue(EventQueue&&) = default;
EventQueue& EventQueue::operator=(const EventQueue&) = default;
EventQueue& EventQueue::operator=(EventQueue&&) = default;

void EventQueue::addChat(ChatLine line) {
  chat.push_back(std::move(line));
  if (chat.size() > kMaxChatLines) chat.erase(chat.begin(), chat.begin() + (chat.size() - kMaxChatLines));
}

}  // namespace bcr
