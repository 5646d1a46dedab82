#pragma once

#include <QString>

#include <optional>

#include "models/providers/global_state.h"

// The chat panel's cells. They outlive the panel (which is made anew on every
// page switch), so the room, the unsent text and the scroll position survive.

// The text of the room field, updated on every edit; none in the main chat.
inline const CellDef<Cell<std::optional<QString>>> chatRoomProvider =
    simpleCell("chatRoomProvider", std::optional<QString>());
// True after a switch to a room, false after the return to the main chat.
inline const CellDef<Cell<bool>> isInChatRoomProvider = simpleCell("isInChatRoomProvider", false);
// The unsent text of the message field; none after sending.
inline const CellDef<Cell<std::optional<QString>>> newMsgTextProvider =
    simpleCell("newMsgTextProvider", std::optional<QString>());
// The message list's scroll offset in pixels; none before the first scroll.
inline const CellDef<Cell<std::optional<double>>> lastChatPositionProvider =
    simpleCell("lastChatPositionProvider", std::optional<double>());
