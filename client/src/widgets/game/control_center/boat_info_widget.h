#pragma once

#include <QRectF>
#include <QString>
#include <QWidget>

#include "models/record_types.h"

class QPainter;

// What the centre of a boat's radial menu shows: a text (the boat's name, or
// the caption of the hovered item) and, with the name, the health bar, 100 x
// 28 with "HP: health/max" centred on it in white. The control center's bar
// is framed: a white box holding a gold frame around a progress bar that
// fills from light green to green. The sea map's is plain: a green fill on
// its track.
class BoatInfoWidget : public QWidget {
  Q_OBJECT
 public:
  enum class Bar { Framed, Plain };

  BoatInfoWidget(const QString& text, OptInt health, OptInt maxHealth, bool showHealth, QWidget* parent = nullptr,
                 Bar bar = Bar::Framed);
  Bar bar() const { return m_bar; }

  void showText(const QString& text, bool showHealth);
  QString text() const { return m_text; }
  bool showsHealth() const { return m_showHealth; }
  // The bar's text, "HP: 120/100".
  QString healthText() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void paintFramedBar(QPainter& p, const QRectF& box) const;
  void paintPlainBar(QPainter& p, const QRectF& box) const;
  QString m_text;
  OptInt m_health;
  OptInt m_maxHealth;
  bool m_showHealth;
  Bar m_bar;
};
