#pragma once

#include <QSizeF>
#include <QString>

#include <memory>

#include "spritecore/position_component.h"
#include "spritecore/text_config.h"

namespace spritecore {

// A text drawn at its position. Width and height are the ceiling of the
// laid-out size, measured once when the component is built.
class TextComponent : public PositionComponent {
 public:
  TextComponent(QString text, TextConfig config);

  const QString& text() const { return m_text; }
  const TextConfig& config() const { return m_config; }
  void render(QPainter& canvas) override;

  // The box of a laid-out size: both sides rounded up to whole pixels.
  static QSizeF boxSizeFor(const QSizeF& laidOut);

 private:
  QString m_text;
  TextConfig m_config;
  std::shared_ptr<const TextPainter> m_painter;
};

}  // namespace spritecore
