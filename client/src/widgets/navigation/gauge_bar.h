#pragma once

#include <QVariantAnimation>
#include <QWidget>

// A 16 px high progress bar with round ends on a clear background: a blue
// (or, when `setGreen`, green) left-to-right gradient filling the share, and
// a centred text. A new share animates from the shown one over 2.5 s. The
// share is kept between 0 and 1.
class GaugeBar : public QWidget {
  Q_OBJECT
 public:
  static inline constexpr int barHeight = 16;

  GaugeBar(const QString& objectName, QWidget* parent = nullptr);

  void setValue(double share, const QString& text, bool green = false);
  double target() const { return m_target; }
  double shown() const { return m_shown; }
  QString text() const { return m_text; }
  bool isGreen() const { return m_green; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVariantAnimation m_animation;
  double m_target = 0.0;
  double m_shown = 0.0;
  QString m_text;
  bool m_green = false;
};
