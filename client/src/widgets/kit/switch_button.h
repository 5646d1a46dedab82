#pragma once

#include <QCheckBox>

// An on/off switch: a rounded track (green when on) with a round knob.
class SwitchButton : public QCheckBox {
  Q_OBJECT
 public:
  explicit SwitchButton(const QString& objectName, QWidget* parent = nullptr);

  QSize sizeHint() const override { return {44, 24}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};
