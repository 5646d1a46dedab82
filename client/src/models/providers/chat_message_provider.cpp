/*
 * Appends a message to the chat log after registering its sender's colour, raising the new-message
 * flag while the panel is hidden and counting messages that are not outgoing.
 */
#include "models/providers/chat_message_provider.h"

#include "models/providers/chat_provider.h"
#include "models/providers/chat_user_provider.h"

void ChatMessageNotifier::addMessage(const Message& message) {
  m_container.read(chatUserProvider).addUserColor(message.user);
  if (m_container.value(chatHiddenProvider)) m_container.write(newMsgFlagProvider, true);
  if (!message.outgoing) m_container.write(newMsgCount, m_container.value(newMsgCount) + 1);
  QList<Message> next = state();
  next.append(message);
  ++m_added;
  replaceState(next);
  // The append notifies once and trimming notifies again; with 1001 entries, mid(1) drops the
  // oldest and keeps 1000.
  if (state().size() > chatLogLimit) replaceState(state().mid(state().size() - chatLogLimit));
}

void ChatMessageNotifier::clearAllMessages() { replaceState(QList<Message>{}); }
