#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

// One won asset: a white card with the picture (7 parts of the height) over
// a row (3 parts) of the label (11 parts of the width, cut with an ellipsis)
// and the quantity (2 parts, right-aligned); "T" and the tier stand in the
// top-left corner. The three texts are bold, 12 px, shrinking to 11 px to
// fit on one line.
class BattleSpoilsItem : public QWidget {
  Q_OBJECT

 public:
  BattleSpoilsItem(const QString& label, const QString& picture, int quantity, int tier, QWidget* parent = nullptr);

  QString label() const { return m_label; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitTexts();

  QString m_label;
  QString m_picturePath;
  QString m_quantityText;
  QString m_tierText;
  QLabel* m_picture;
  QLabel* m_name;
  QLabel* m_quantity;
  QLabel* m_tier;
};
