/*
 * Draws a QR code. setQR encodes the text with libqrencode into a grid of dark flags and builds
 * one path of rounded squares for that symbol. paintEvent only fills white and fills the cached
 * path. The margin is fixed at construction at no less than the quiet zone. The widget's fixed
 * size is codeSide plus two margins.
 */
#include "widgets/kit/qr_code_view.h"

#include <QPainter>

#include <cmath>
#include <memory>
#include <qrencode.h>

namespace {

// The width of four modules of the largest modules drawn: those of the
// smallest symbol made (a larger version has more, smaller modules).
int quietZoneOf(int codeSide) {
  // Version 5 is 17 + 4*5 = 37 modules a side. With codeSide 200, four modules are 4*200/37 ≈ 21.6
  // px, rounded up to 22.
  const int modules = 17 + 4 * QrCodeView::minimumVersion;
  return static_cast<int>(std::ceil(QrCodeView::quietZoneModules * static_cast<double>(codeSide) / modules));
}

}  // namespace

QrCodeView::QrCodeView(int codeSide, int margin, const QString& objectName, QWidget* parent)
    : QWidget(parent), m_codeSide(codeSide), m_margin(qMax(margin, quietZoneOf(codeSide))) {
  setObjectName(objectName);
  setFixedSize(sizeHint());
}

QSize QrCodeView::sizeHint() const { return {m_codeSide + 2 * m_margin, m_codeSide + 2 * m_margin}; }

void QrCodeView::setQR(const QString& text) {
  m_modules = 0;
  m_dark.clear();
  const QByteArray bytes = text.toUtf8();
  if (!bytes.isEmpty()) {
    // The unique_ptr hands the symbol to QRcode_free on every path out of this block.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()),
                          minimumVersion, QR_ECLEVEL_M),
        &QRcode_free);
    if (code && code->width > 0) {
      m_modules = code->width;
      m_dark.resize(static_cast<size_t>(m_modules) * static_cast<size_t>(m_modules));
      // In libqrencode's output, bit 0 of each byte marks a dark module; the other bits are
      // ignored here.
      for (size_t i = 0; i < m_dark.size(); ++i) m_dark[i] = (code->data[i] & 1) != 0;
    }
  }
  m_darkPath = QPainterPath();
  // The module size stays fractional (200/37 ≈ 5.41 px), so the symbol fills codeSide exactly;
  // corners are rounded by a third of it.
  const qreal module = m_modules > 0 ? static_cast<qreal>(m_codeSide) / m_modules : 0;
  const qreal radius = module / 3;
  for (int y = 0; y < m_modules; ++y) {
    for (int x = 0; x < m_modules; ++x) {
      if (!isDark(x, y)) continue;
      // A hair larger than the module, so neighbours join without a seam.
      m_darkPath.addRoundedRect(
          QRectF(m_margin + x * module - 0.25, m_margin + y * module - 0.25, module + 0.5, module + 0.5), radius,
          radius);
    }
  }
  // The enlarged squares overlap. WindingFill fills the overlaps as one shape, where odd-even
  // filling would leave the overlaps white.
  m_darkPath.setFillRule(Qt::WindingFill);
  update();
}

bool QrCodeView::isDark(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_modules || y >= m_modules) return false;
  return m_dark[static_cast<size_t>(y) * static_cast<size_t>(m_modules) + static_cast<size_t>(x)];
}

void QrCodeView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  // With no symbol, only the white square is shown.
  if (m_modules == 0) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(m_darkPath, Qt::black);
}
