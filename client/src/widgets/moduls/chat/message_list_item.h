#pragma once

#include <QColor>
#include <QDateTime>
#include <QWidget>

class QLabel;
class QTextEdit;

// One message card of the chat panel: a round avatar in the sender's colour
// with the first two characters of the name in upper case, the text (plain,
// selectable, wrapped at word boundaries and, where a word is wider than the
// card, anywhere) and, in grey, "name-in-lower-case  HH:mm:ss" (a name too
// long for the card is cut in its middle). The player's
// own messages stand on the right with the avatar right of the text.
class MessageListItem : public QWidget {
  Q_OBJECT
 public:
  MessageListItem(const QString& user, const QString& text, const QDateTime& time, const QColor& colour, bool outgoing,
                  int cardWidth, QWidget* parent = nullptr);

  // Gives the card a new width (the panel keeps it at a fifth of the window)
  // and the height its wrapped text then needs.
  void setCardWidth(int cardWidth);
  int cardWidth() const;

  // The avatar's letters: the first two code points of `user`, upper-cased.
  static QString initials(const QString& user);
  // "name  HH:mm:ss" (name in lower case, 24-hour local time).
  static QString subtitle(const QString& user, const QDateTime& time);

 private:
  QWidget* m_card;
  QTextEdit* m_body;
  QLabel* m_subtitle;
  QString m_subtitleText;
};
