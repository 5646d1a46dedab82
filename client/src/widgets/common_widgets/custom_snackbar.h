#pragma once

#include <QTimer>
#include <QWidget>

#include "widgets/kit/snack_data.h"

// The snackbar layer of a page: laid over the whole page (it follows its
// parent's size) and drawing only the first queued snack as a 410 x 55 strip
// in the bottom-left corner: fill 0xFF004A5B at 75 % opacity, 2 px white
// border, white "Baloo" 14, at most two lines with an ellipsis. It takes no
// clicks: they reach the page below. While it is on screen a 500 ms tick
// drops every snack 5 s or more past its display time, and resets the snack
// count once the queue is empty.
class CustomSnackbar : public QWidget {
  Q_OBJECT
 public:
  static inline const QSize stripSize{410, 55};
  static inline constexpr int margin = 10;

  explicit CustomSnackbar(QWidget* page);

  // The strip's rectangle in the layer (empty while nothing is queued).
  QRect stripRect() const;
  // The text lines as drawn (for tests).
  QStringList shownLines() const;
  // One expiry step (the tick runs it every 500 ms).
  void checkSnacks();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QTimer m_tick;
};
