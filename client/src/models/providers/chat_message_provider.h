#pragma once

// The chat log (oldest first, at most 1000 messages) and the cells a new
// message updates: the new-message flag while the panel is hidden and the
// unread count of messages that are not the player's own.

#include <QList>

#include "models/providers/global_state.h"
#include "models/chat/message.h"

inline constexpr qsizetype chatLogLimit = 1000;

class ChatMessageNotifier final : public Holder<QList<Message>> {
 public:
  explicit ChatMessageNotifier(StateContainer& container) : Holder(QList<Message>{}), m_container(container) {}

  void addMessage(const Message& message);
  // Empties the log; colours and counters stay.
  void clearAllMessages();
  // How many messages were ever added: with the log's size it tells a view
  // which lines are new and which dropped off the front.
  quint64 addedCount() const { return m_added; }

 private:
  StateContainer& m_container;
  quint64 m_added = 0;
};

// A message arrived while the chat panel was hidden.
inline const CellDef<Cell<bool>> newMsgFlagProvider = simpleCell("newMsgFlagProvider", false);
// Messages of other players not yet seen in the panel.
inline const CellDef<Cell<int>> newMsgCount = simpleCell("newMsgCount", 0);
inline const CellDef<ChatMessageNotifier> chatMessageProvider = holderCell<ChatMessageNotifier>("chatMessageProvider");
