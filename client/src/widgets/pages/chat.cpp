/*
 * Builds the chat panel: the room field, an info line, a message list and the compose field, plus
 * the unread badge and minimise buttons laid over them. The panel reads and writes shared chat
 * cells. Panel flags feed `refreshPanel`, while the message log and user colours feed
 * `refreshMessages`. That second method adds and removes cards incrementally while the log follows
 * on from what is shown. Typed text, the room name and the scroll position are written back to
 * cells as they change, and the constructor restores them from those cells. An event filter on the
 * window, the compose field and the badge handles resizing, Enter to send and taps on the badge.
 */
#include "widgets/pages/chat.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "helper/app_fonts.h"
#include "helper/string_helper.h"
#include "helper/theme.h"
#include "models/providers/chat_message_provider.h"
#include "models/providers/chat_provider.h"
#include "models/providers/chat_user_provider.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/kit/count_badge.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/chat/chat_compose.h"
#include "widgets/moduls/chat/message_list_item.h"
#include "widgets/pages/chat_actions.h"

namespace {
// A list within 200 px of its bottom counts as being at the bottom, for auto-scrolling.
inline constexpr int autoScrollReach = 200;
// The smallest card width, in pixels, whatever the window width.
inline constexpr int minimumCardWidth = 120;
}  // namespace

Chat::Chat(QWidget* parent)
    : QWidget(parent),
      m_room(new QLineEdit(this)),
      m_roomClose(new ImageButton(QStringLiteral("assets/buttons/close-x.png"), QSize(30, 30),
                                  QStringLiteral("chatRoomClose"), m_room)),
      m_info(new QLabel(this)),
      m_list(new QScrollArea(this)),
      m_listSpacer(new QWidget(this)),
      m_listBody(new QWidget),
      m_listLayout(new QVBoxLayout(m_listBody)),
      m_message(ChatCompose::messageField(this)),
      m_unread(new CountBadge(QStringLiteral("chatUnreadBadge"), this)),
      m_hide(new ImageButton(QStringLiteral("assets/buttons/minimize.png"), QSize(40, 40),
                             QStringLiteral("chatHideButton"), this)) {
  connectParts();
  buildLayout();
  for (CellBase* cell :
       std::initializer_list<CellBase*>{&cells().read(canHideChatProvider), &cells().read(chatHiddenProvider),
                                        &cells().read(isInChatRoomProvider), &cells().read(newMsgCount)}) {
    // All four panel cells lead to the same refresh, which redraws every overlay.
    watch(this, *cell, [this] { refreshPanel(); });
  }
  watch(this, cells().read(chatMessageProvider), [this] { refreshMessages(); });
  watch(this, cells().read(chatUserProvider), [this] { refreshMessages(); });
  refreshPanel();
  refreshMessages();
  const int start = static_cast<int>(cells().value(lastChatPositionProvider).value_or(0.0));
  // The restore is deferred by one event-loop turn, so the list has its content and scroll range
  // before the value is set; setting it earlier would be clamped.
  QTimer::singleShot(0, m_list, [list = m_list, start] { list->verticalScrollBar()->setValue(start); });
}

void Chat::connectParts() {
  setObjectName(QStringLiteral("chatPanel"));
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("QWidget#chatPanel { background: rgba(0, 30, 40, 120); border: 2px solid %1;"
                               " border-radius: 12px; }")
                    .arg(Theme::css(Theme::lightAccent)));
  ChatCompose::styleRoomField(m_room);
  m_room->setText(cells().value(chatRoomProvider).value_or(QString()));
  connect(m_room, &QLineEdit::textEdited, this,
          [](const QString& text) { cells().write(chatRoomProvider, std::optional<QString>(text)); });
  connect(m_room, &QLineEdit::returnPressed, this, &Chat::changeChatRoom);
  connect(m_roomClose, &QAbstractButton::clicked, this, &Chat::returnToMainChat);
  ChatCompose::styleInfoBox(static_cast<QLabel*>(m_info), appString(QStringLiteral("chat_information")));
  ChatCompose::styleList(m_list, m_listBody, m_listLayout);
  connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [](int value) { cells().write(lastChatPositionProvider, std::optional<double>(value)); });
  m_message->setPlainText(cells().value(newMsgTextProvider).value_or(QString()));
  connect(m_message, &QPlainTextEdit::textChanged, this,
          [this] { cells().write(newMsgTextProvider, std::optional<QString>(m_message->toPlainText())); });
  m_message->installEventFilter(this);
  m_unread->setCursor(Qt::PointingHandCursor);
  // The badge is made to receive mouse events so that the filter can treat a tap on it.
  m_unread->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  m_unread->installEventFilter(this);
  ButtonTooltip::attach(m_hide, QStringLiteral("Minimize chat"));
  connect(m_hide, &QAbstractButton::clicked, this, [] { cells().write(chatHiddenProvider, true); });
}

void Chat::buildLayout() {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 8, 8, 8);
  column->setSpacing(8);
  auto* roomRow = new QHBoxLayout;
  roomRow->addWidget(m_room);
  // The 42 px gap keeps the room field clear of the minimise button that `placeOverlays` puts in
  // the top-right corner.
  roomRow->addSpacing(42);
  column->addLayout(roomRow);
  column->addWidget(m_info, 0, Qt::AlignHCenter);
  column->addWidget(m_list, 1);
  // The list and the spacer share the stretch, and only one of them is visible at a time, so the
  // compose field stays at the bottom when the log is empty.
  column->addWidget(m_listSpacer, 1);
  column->addWidget(m_message);
}

void Chat::refreshPanel() {
  const bool inRoom = cells().value(isInChatRoomProvider);
  m_roomClose->setVisible(inRoom);
  // The right text margin keeps typed text from running under the close button.
  m_room->setTextMargins(0, 0, inRoom ? 32 : 0, 0);
  m_hide->setVisible(cells().value(canHideChatProvider));
  const int unread = cells().value(newMsgCount);
  m_unread->setCount(unread > 0 ? StringHelper::compactNumber(unread) : QString());
  placeOverlays();
}

void Chat::refreshMessages() {
  const QList<Message>& log = cells().value(chatMessageProvider);
  const auto& colours = cells().read(chatUserProvider);
  const bool anyOwn = std::any_of(log.begin(), log.end(), [](const Message& m) { return m.outgoing; });
  // The info line shows until the log holds at least one outgoing message.
  m_info->setVisible(log.isEmpty() || !anyOwn);
  m_list->setVisible(!log.isEmpty());
  m_listSpacer->setVisible(log.isEmpty());
  // The auto-scroll decision is made against the scroll position the list had before new cards are
  // added.
  applyAutoScroll();
  // Cards are added for new lines and removed for lines that left the front
  // of the log; only a log that does not follow on (a new panel, a room
  // change) is drawn anew.
  const quint64 added = cells().read(chatMessageProvider).addedCount();
  const qsizetype fresh = static_cast<qsizetype>(added - m_shownAdded);
  const qsizetype dropped = fresh - (log.size() - m_shownMessages);
  // Worked example: 10 cards shown, 50 added before, now 53 added with a log of 12. That gives
  // fresh = 3 and dropped = 3 − 2 = 1. The layout holds 11 items, so one card is removed and the
  // cards for log entries 9 to 11 are added.
  const bool followsOn = added >= m_shownAdded && fresh <= log.size() && dropped >= 0 && dropped <= m_shownMessages &&
                         m_listLayout->count() == m_shownMessages + 1;
  if (!followsOn) {
    while (QLayoutItem* item = m_listLayout->takeAt(0)) {
      delete item->widget();
      delete item;
    }
    m_listLayout->addStretch();
  } else {
    // The stretch stays at index 0, the cards follow it.
    for (qsizetype i = 0; i < dropped; ++i) {
      // Index 1 is the oldest card, just after the stretch at index 0.
      QLayoutItem* item = m_listLayout->takeAt(1);
      delete item->widget();
      delete item;
    }
  }
  const int cardWidth = currentCardWidth();
  for (qsizetype i = followsOn ? log.size() - fresh : 0; i < log.size(); ++i) {
    const Message& message = log[i];
    m_listLayout->addWidget(new MessageListItem(message.user, message.content, message.time,
                                                colours.colorOf(message.user), message.outgoing, cardWidth,
                                                m_listBody));
  }
  m_shownMessages = log.size();
  m_shownAdded = added;
}

// An 800 px window gives 160 px cards; a 500 px window gives 100, which is raised to 120.
int Chat::currentCardWidth() const { return qMax(minimumCardWidth, window()->width() / 5); }

void Chat::fitCardsToWindow() {
  const int width = currentCardWidth();
  for (int i = 0; i < m_listLayout->count(); ++i) {
    // Only the cards are resized; the stretch item has no widget and is skipped.
    if (auto* card = qobject_cast<MessageListItem*>(m_listLayout->itemAt(i)->widget())) {
      if (card->cardWidth() != width) card->setCardWidth(width);
    }
  }
}

void Chat::applyAutoScroll() {
  // Without unread messages there is nothing to scroll to, so the position is left alone.
  if (cells().value(newMsgCount) <= 0) return;
  if (!isVisible()) {
    // A panel made while hidden (or before it is shown) decides once it shows
    // and its list has its size.
    m_autoScrollWhenShown = true;
    return;
  }
  if (!m_list->isVisible()) return;
  const QScrollBar* bar = m_list->verticalScrollBar();
  // The scroll is deferred, so it runs after the new cards have enlarged the scroll range.
  if (bar->maximum() < bar->value() + autoScrollReach) {
    QTimer::singleShot(0, this, &Chat::scrollToBottom);
    resetUnreadSoon();
  }
}

void Chat::resetUnreadSoon() {
  // The application is the timer's context, so the reset still happens if the panel is destroyed
  // within the 100 ms.
  QTimer::singleShot(100, QCoreApplication::instance(), [] { cells().write(newMsgCount, 0); });
}

void Chat::scrollToBottom() {
  if (!m_list->isVisible()) return;
  QScrollBar* bar = m_list->verticalScrollBar();
  // Stopping the previous animation deletes it, because it was started with `DeleteWhenStopped`.
  if (m_scroll) m_scroll->stop();
  m_scroll = new QVariantAnimation(this);
  m_scroll->setDuration(500);
  m_scroll->setEasingCurve(QEasingCurve::InOutCubic);
  m_scroll->setStartValue(bar->value());
  // The slider clamps each value to its maximum, so this overshoot keeps the list at the bottom
  // even if the range grows during the half second.
  m_scroll->setEndValue(bar->maximum() + 20000);
  connect(m_scroll, &QVariantAnimation::valueChanged, bar,
          [bar](const QVariant& value) { bar->setValue(value.toInt()); });
  m_scroll->start(QAbstractAnimation::DeleteWhenStopped);
}

void Chat::changeChatRoom() {
  const auto room = cells().value(chatRoomProvider);
  // Only names that start with '#' are sent; anything else leaves the current room unchanged.
  if (!room || room->isEmpty() || !room->startsWith(QLatin1Char('#'))) return;
  ChatActions::enterRoom(*room);
}

void Chat::returnToMainChat() {
  // The field is cleared only when leaving succeeds; otherwise the typed room stays.
  if (ChatActions::leaveRoom()) m_room->clear();
}

void Chat::addOutgoingMessage() {
  // A refused message is not shown as sent; the text stays.
  const std::optional<Message> own = ChatActions::sendMessage(m_message->toPlainText());
  if (!own) return;
  // Signals are blocked so that clearing does not write an empty string to the text cell; the cell
  // is then set to none explicitly.
  m_message->blockSignals(true);
  m_message->clear();
  m_message->blockSignals(false);
  cells().write(newMsgTextProvider, std::optional<QString>());
  cells().read(chatMessageProvider).addMessage(*own);
  m_message->setFocus(Qt::OtherFocusReason);
  // The scroll is deferred, so it runs after the new message's card has been added by the log
  // watch.
  QTimer::singleShot(0, this, &Chat::scrollToBottom);
}

bool Chat::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window() && event->type() == QEvent::Resize) fitCardsToWindow();
  if (watched == m_message && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Shift with Enter is not handled here, so the key reaches the field as a line break.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & Qt::ShiftModifier)) {
      addOutgoingMessage();
      return true;
    }
  }
  if (watched == m_unread && event->type() == QEvent::MouseButtonRelease) {
    if (cells().value(newMsgCount) > 0) {
      scrollToBottom();
      resetUnreadSoon();
    }
    // Every release on the badge is consumed, whether or not there were unread messages.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Chat::resizeEvent(QResizeEvent*) {
  placeOverlays();
  fitCardsToWindow();
}

void Chat::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Cards follow the width of the window the panel now sits in.
  if (window() != this) window()->installEventFilter(this);
  fitCardsToWindow();
  if (m_autoScrollWhenShown) {
    m_autoScrollWhenShown = false;
    // After the restored scroll position and the list's layout.
    QTimer::singleShot(0, this, &Chat::applyAutoScroll);
  }
}

void Chat::placeOverlays() {
  // The close button sits inside the room field, 32 px from its right end and centred vertically.
  m_roomClose->move(m_room->width() - 32, (m_room->height() - 30) / 2);
  m_hide->move(width() - m_hide->width() - 2, 2);
  m_hide->raise();
  const QRect field = m_message->geometry();
  // The badge is placed just right of the compose field, 10 px above its top edge, and raised over
  // the other children.
  m_unread->placeAt(QPoint(field.right() + 4, field.top() - 10));
  m_unread->raise();
}
