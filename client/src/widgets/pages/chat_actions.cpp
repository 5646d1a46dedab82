/*
 * Carries out the chat panel's room switches and sends through the backend facade. enterRoom and
 * leaveRoom both go through filterAndClear, which sets the game's chat filter and empties the
 * message log in one reported block, and only after that succeeds do they change the room cells.
 * sendMessage sends the text under the player's username, reads the envelope in the reply, and
 * turns a refusal into a raised error.
 */
#include "widgets/pages/chat_actions.h"

#include <QDateTime>

#include "api/backend.h"
#include "helper/guard.h"
#include "models/backend/envelope_reader.h"
#include "models/providers/chat_message_provider.h"
#include "models/providers/error_provider.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/chat_cells.h"

namespace ChatActions {

namespace {

// Sets the filter and, once it is set, empties the log; false when the
// library could not set it (reported).
bool filterAndClear(const QString& filter) {
  // done is set only after both steps have run, so any step that does not complete leaves it false
  // and the callers keep the room cells as they were.
  bool done = false;
  reported([&] {
    Backend::backendFacade().Game.aSetChatFilter(filter);
    cells().read(chatMessageProvider).clearAllMessages();
    done = true;
  });
  return done;
}

}  // namespace

bool enterRoom(const QString& room) {
  if (!filterAndClear(room)) return false;
  cells().write(isInChatRoomProvider, true);
  return true;
}

bool leaveRoom() {
  // Leaving passes an empty filter and, unlike enterRoom, also clears the stored room name.
  if (!filterAndClear(QString())) return false;
  cells().write(chatRoomProvider, std::optional<QString>());
  cells().write(isInChatRoomProvider, false);
  return true;
}

std::optional<Message> sendMessage(const QString& text) {
  const auto& answer = cells().value(gameDataProvider);
  // With no game data yet, or no username in it, the message goes out under an empty name.
  const QString user = answer ? answer->playerUsername.value_or(QString()) : QString();
  const std::optional<QString> reply =
      attempt("chat message", [&] { return Backend::backendFacade().Game.aSendChatMessge(text, user); });
  if (!reply) return std::nullopt;
  const EnvelopeAnswer read = readEnvelope(*reply);
  switch (read.outcome) {
    case EnvelopeOutcome::Malformed:
      return std::nullopt;  // an answer that is no envelope adds nothing
    case EnvelopeOutcome::Refused:
      cells().read(errorProvider).raiseErrorWithParams(read.error);
      return std::nullopt;
    case EnvelopeOutcome::Succeeded:
    // An envelope with no stated verdict counts as accepted.
    case EnvelopeOutcome::Unstated:
      break;
  }
  // The returned line carries the envelope's content rather than the typed text, stamped with the
  // local time.
  return Message(user, read.content, true, QDateTime::currentDateTime());
}

}  // namespace ChatActions
