/*
 * Wraps the shared loading picture's bytes in a read-only buffer owned by the label and plays them
 * through a QMovie scaled to the square. When the bytes are empty or the movie cannot read them,
 * no movie is kept and isAnimated reports false.
 */
#include "widgets/kit/loading_image.h"

#include <QBuffer>
#include <QMovie>

#include "widgets/kit/shell_images.h"

namespace {
const QByteArray& loadingBytes() {
  static QByteArray bytes;
  // An empty result is fetched again on the next call, so only a successful read is cached.
  if (bytes.isEmpty()) bytes = ShellImages::bytes(LoadingImage::path);
  return bytes;
}
}  // namespace

LoadingImage::LoadingImage(int side, const QString& objectName, QWidget* parent) : QLabel(parent) {
  setObjectName(objectName);
  setFixedSize(side, side);
  setAlignment(Qt::AlignCenter);
  const QByteArray& bytes = loadingBytes();
  if (bytes.isEmpty()) return;
  auto* buffer = new QBuffer(this);
  buffer->setData(bytes);
  buffer->open(QIODevice::ReadOnly);
  m_movie = new QMovie(buffer, QByteArray(), this);
  if (!m_movie->isValid()) {
    delete m_movie;
    m_movie = nullptr;
    return;
  }
  m_movie->setScaledSize(QSize(side, side));
  setMovie(m_movie);
  m_movie->start();
}

bool LoadingImage::isAnimated() const { return m_movie != nullptr; }
