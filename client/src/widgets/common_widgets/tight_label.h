#pragma once

#include <QWidget>

// A plain-text label whose lines stand exactly one font size apart (line
// height 1.0), word-wrapped to its width and centred. The dialogs' short
// headers in narrow cards need it: the font's own line spacing is half as
// large again.
class TightLabel : public QWidget {
  Q_OBJECT
 public:
  TightLabel(const QString& text, const QFont& font, const QColor& colour, const QString& objectName,
             QWidget* parent = nullptr);

  QString text() const { return m_text; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QStringList lines(int width) const;
  QString m_text;
  QColor m_colour;
};
