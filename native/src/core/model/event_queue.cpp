#include "core/model/event_queue.h"

namespace bcr {

void EventQueue::addChat(ChatLine line) {
  chat.push_back(std::move(line));
  if (chat.size() > kMaxChatLines) chat.erase(chat.begin(), chat.begin() + (chat.size() - kMaxChatLines));
}

}  // namespace bcr
