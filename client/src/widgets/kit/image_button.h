#pragma once

#include <QAbstractButton>
#include <QImage>

// A picture button of the game's dialogs and bars: the picture scaled to the
// given width (height by its aspect), with no hover, highlight or press
// colour. The picture comes from the image cache by resource path.
class ImageButton : public QAbstractButton {
  Q_OBJECT
 public:
  // Width of the dialogs' picture buttons ("yes", "no", "close", "confirm").
  static inline constexpr int dialogButtonWidth = 110;

  ImageButton(const QString& imagePath, int width, const QString& objectName, QWidget* parent = nullptr);
  // A square button drawing the picture fitted into `size`.
  ImageButton(const QString& imagePath, QSize size, const QString& objectName, QWidget* parent = nullptr);

  void setImagePath(const QString& imagePath);
  QString imagePath() const { return m_path; }
  void setImage(const QImage& image);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void fitHeight();
  QString m_path;
  QImage m_image;
  int m_width;
  bool m_fixedBox = false;
};
