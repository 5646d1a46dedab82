#pragma once

#include <QTimer>
#include <QWidget>

namespace mapforge {

// The map's loading view: black, with a spinning progress arc in its centre.
// Its opacity is what the cross-fade to the map animates.
class LoadingView : public QWidget {
  Q_OBJECT

 public:
  explicit LoadingView(QWidget* parent = nullptr);

  void setOpacity(double opacity);
  double opacity() const { return m_opacity; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QTimer m_spin;
  int m_angle = 0;
  double m_opacity = 1.0;
};

}  // namespace mapforge
