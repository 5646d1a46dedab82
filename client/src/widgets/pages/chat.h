#pragma once

#include <QPointer>
#include <QWidget>

#include "models/providers/chat_cells.h"

class CountBadge;
class ImageButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QVBoxLayout;
class QVariantAnimation;

// The chat side panel: the room field (Enter with "#room" joins a room, the
// cross returns to the main chat), the log of messages, the message field
// (Enter sends), the unread badge and the minimise button. Made anew on every
// page switch; what must survive lives in the cells of chat_cells.h.
class Chat : public QWidget {
  Q_OBJECT
 public:
  explicit Chat(QWidget* parent = nullptr);

  // Enter in the room field / the cross / Enter in the message field.
  void changeChatRoom();
  void returnToMainChat();
  void addOutgoingMessage();
  void scrollToBottom();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void connectParts();
  void buildLayout();
  void refreshPanel();
  void refreshMessages();
  void placeOverlays();
  void applyAutoScroll();
  // A fifth of the window's width, at least 120: every card's width.
  int currentCardWidth() const;
  void fitCardsToWindow();
  void resetUnreadSoon();

  QLineEdit* m_room;
  ImageButton* m_roomClose;
  QWidget* m_info;
  QScrollArea* m_list;
  QWidget* m_listSpacer;
  QWidget* m_listBody;
  QVBoxLayout* m_listLayout;
  // The message cards shown stand for the last m_shownMessages lines of the
  // log as it was when m_shownAdded messages had been added.
  qsizetype m_shownMessages = 0;
  quint64 m_shownAdded = 0;
  QPlainTextEdit* m_message;
  CountBadge* m_unread;
  ImageButton* m_hide;
  QPointer<QVariantAnimation> m_scroll;
  bool m_autoScrollWhenShown = false;
};
