/*
 * A button that only paints an image, with no state colours. The width constructor lets the
 * image's aspect set the height and keeps the widget at that size through fitHeight after every
 * new image; the size constructor fixes the box and fits the image inside it. setImagePath loads
 * through ShellImages and hands over to setImage, which resizes and repaints.
 */
#include "widgets/kit/image_button.h"

#include <QPainter>

#include "widgets/kit/shell_images.h"

ImageButton::ImageButton(const QString& imagePath, int width, const QString& objectName, QWidget* parent)
    : QAbstractButton(parent), m_width(width) {
  setObjectName(objectName);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  // Called last, so the fixed size from fitHeight uses m_width set above.
  setImagePath(imagePath);
}

ImageButton::ImageButton(const QString& imagePath, QSize size, const QString& objectName, QWidget* parent)
    : QAbstractButton(parent), m_width(size.width()), m_fixedBox(true) {
  setObjectName(objectName);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(size);
  setImagePath(imagePath);
}

void ImageButton::setImagePath(const QString& imagePath) {
  // A path already shown is not loaded again; a path whose earlier load gave no image is tried
  // again.
  if (imagePath == m_path && !m_image.isNull()) return;
  m_path = imagePath;
  setImage(imagePath.isEmpty() ? QImage() : ShellImages::image(imagePath));
}

void ImageButton::setImage(const QImage& image) {
  m_image = image;
  fitHeight();
  update();
}

QSize ImageButton::sizeHint() const {
  if (m_fixedBox) return size();
  // With no image the button keeps half its width as height: 110 wide gives 110 x 55.
  if (m_image.isNull() || m_image.width() == 0) return QSize(m_width, m_width / 2);
  // Integer arithmetic: width 110 and a 220 x 100 image give 110 * 100 / 220 = 50 high; at least
  // 1.
  return QSize(m_width, qMax(1, m_width * m_image.height() / m_image.width()));
}

void ImageButton::fitHeight() {
  if (!m_fixedBox) setFixedSize(sizeHint());
}

void ImageButton::paintEvent(QPaintEvent*) {
  if (m_image.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QSize fitted = m_image.size().scaled(size(), Qt::KeepAspectRatio);
  // The scaled image is centred: a 60 x 40 image in a 30 x 30 box becomes 30 x 20 at (0, 5).
  const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
  painter.drawImage(target, m_image);
}
