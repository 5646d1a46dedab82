#pragma once

// The colour of each chat sender, drawn once per exact name when the name
// first appears and kept for the whole run.

#include <QColor>
#include <QList>
#include <QString>

#include "models/providers/global_state.h"
#include "models/chat/chat_user_color.h"

class ChatUserNotifier final : public Holder<QList<ChatUserColor>> {
 public:
  explicit ChatUserNotifier(StateContainer&) : Holder(QList<ChatUserColor>{}) {}

  // Adds a colour for `user` unless an entry has exactly that name.
  void addUserColor(const QString& user);
  // The colour of `user`, or black when the name is unknown.
  QColor colorOf(const QString& user) const;
};

inline const CellDef<ChatUserNotifier> chatUserProvider = holderCell<ChatUserNotifier>("chatUserProvider");
