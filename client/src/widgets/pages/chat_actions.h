#pragma once

#include <QString>

#include <optional>

#include "models/chat/message.h"

// What the chat panel does with the game library. A room switch sets the
// library's chat filter first: when the library cannot set it, the failure is
// reported and the log and the room stay as they were. Nothing runs in
// between, so no line of the old room can arrive after the log is emptied.
// UI thread only.
namespace ChatActions {

// Joins `room` (a "#room" name): the filter, then an empty log and the room
// on show. Returns whether it is done.
bool enterRoom(const QString& room);
// Back to the main chat: no filter, an empty log, no room. Returns whether it
// is done.
bool leaveRoom();

// Sends `text` as the player. Gives the player's own line as the library
// accepted it; gives nothing when the library refused it (the refusal is
// reported) or gave an answer that is no envelope (nothing is reported).
std::optional<Message> sendMessage(const QString& text);

}  // namespace ChatActions
