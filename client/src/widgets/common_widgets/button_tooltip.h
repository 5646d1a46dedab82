#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// The game's tooltip around a control: on hover (after the toolkit's usual
// delay) it shows the text in a bubble of 0xCC003942 with corner radius 30,
// in white "Baloo" 12. Attach it to a widget; it lives as long as the widget.
class ButtonTooltip : public QObject {
  Q_OBJECT
 public:
  ButtonTooltip(const QString& text, QWidget* child);
  ~ButtonTooltip() override;

  static ButtonTooltip* attach(QWidget* child, const QString& text);
  // The tooltip attached to `child`, if any.
  static ButtonTooltip* of(QWidget* child);

  void setText(const QString& text);
  QString text() const { return m_text; }

  // Shows the bubble under the control (what a hover does), over it when the
  // window ends below the control; and hides it.
  void showBubble();
  void hideBubble();
  bool isBubbleVisible() const;
  // The bubble shown now, if any.
  QWidget* bubble() const { return m_bubble; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Where a bubble of `bubble` size stands, in global coordinates.
  QPoint bubblePlace(QSize bubble) const;
  QString m_text;
  QPointer<QWidget> m_child;
  QPointer<QWidget> m_bubble;
};
