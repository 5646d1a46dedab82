#pragma once

#include <QVariantAnimation>
#include <QWidget>

// The chat icon ("assets/icons/chat.png"). When a message arrives while the
// panel is hidden and the player is in a chat room, the icon turns once
// (500 ms) and the new-message flag is taken back; outside a room the flag is
// left set, so the next message in a room still turns it.
class ChatButton : public QWidget {
  Q_OBJECT
 public:
  explicit ChatButton(QWidget* parent = nullptr);

  // Runs one turn from the present angle to a full turn, then rests at 0.
  void forwardAnimation();
  double turns() const { return m_turns; }
  int turnsStarted() const { return m_started; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVariantAnimation m_animation;
  double m_turns = 0.0;
  int m_started = 0;
};
