#pragma once

#include <QString>
#include <QWidget>

#include "models/record_types.h"

// What the centre of a boat's radial menu shows: a text (the boat's name, or
// the caption of the hovered item) and, with the name, the health bar: a
// white box holding a gold frame around a progress bar that fills from light
// green to green with "HP: health/max" on it.
class BoatInfoWidget : public QWidget {
  Q_OBJECT
 public:
  BoatInfoWidget(const QString& text, OptInt health, OptInt maxHealth, bool showHealth, QWidget* parent = nullptr);

  void showText(const QString& text, bool showHealth);
  QString text() const { return m_text; }
  bool showsHealth() const { return m_showHealth; }
  // The bar's text, "HP: 120/100".
  QString healthText() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_text;
  OptInt m_health;
  OptInt m_maxHealth;
  bool m_showHealth;
};
