/*
 * Posts the player's chat lines and switches their room, both under the core's lock and only with
 * a session. A message is cleaned first, then stored with any unsaved lines before a simulated
 * reply may be scheduled.
 */
#include "core/services/chat_service.h"

#include <algorithm>

#include "core/core.h"
#include "core/base/envelope.h"
#include "core/base/errors.h"
#include "core/base/text_rules.h"

namespace bcr::chat {

namespace {

std::string cleaned(const std::string& message) {
  if (!text::isValidUtf8(message)) throw Refusal("Message is not valid text.");
  std::string line = text::trim(message);
  // Bytes below 0x20 and DEL become spaces; multi-byte UTF-8 sequences use only bytes of 0x80 and
  // up, so they survive.
  std::replace_if(
      line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
  return text::truncate(line, kMaxMessage);
}

}  // namespace

std::string send(const std::string& message, const std::string&) {
  return Core::instance().locked([&](Context& c) {
    Session& session = c.requireSession();
    std::string text = cleaned(message);
    if (text.empty()) throw Refusal("Message is empty.");
    const ChatLine own{c.now(), session.userName, text, session.chat.filter()};
    // Stored before it is answered as sent: a failed write refuses and changes nothing.
    c.storeChat(own);
    session.chat.answerLater(own, c.rng);
    return envelopeOk(text);
  });
}

void setRoom(const std::string& room) {
  Core::instance().locked([&](Context& c) {
    Session& session = c.requireSession();
    if (!text::isValidUtf8(room) || text::hasControlCharacters(room)) throw Refusal("Unknown room.");
    // A valid room longer than 64 bytes is cut, and switching drops queued lines of other rooms.
    session.chat.setFilter(text::truncate(room, 64), session.events);
  });
}

}  // namespace bcr::chat
