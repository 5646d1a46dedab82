#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// A tooltip bubble around a control: on hover (after the toolkit's usual
// delay) it shows the text in a bubble of 0xCC003942 with corner radius 30,
// in white "Baloo" 12. Attach it to a widget; it lives as long as the widget.
// The game's controls take it as `ButtonTooltip`; the kit's own parts (the
// sortable table's row buttons) attach it directly.
class TooltipBubble : public QObject {
  Q_OBJECT
 public:
  TooltipBubble(const QString& text, QWidget* child);
  ~TooltipBubble() override;

  // The one tooltip of `child`: the one attached already, given `text`, else a new one.
  static TooltipBubble* attach(QWidget* child, const QString& text);
  // The tooltip attached to `child`, if any.
  static TooltipBubble* of(QWidget* child);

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
  // The tooltip of type `Tip` (this or a kind of it) on `child`: the one
  // attached already, given `text`, else a new one.
  template <class Tip>
  static Tip* attachOne(QWidget* child, const QString& text) {
    if (Tip* existing = qobject_cast<Tip*>(of(child))) {
      existing->setText(text);
      return existing;
    }
    return new Tip(text, child);
  }

 private:
  // Where a bubble of `bubble` size stands, in global coordinates.
  QPoint bubblePlace(QSize bubble) const;
  QString m_text;
  QPointer<QWidget> m_child;
  QPointer<QWidget> m_bubble;
};
