#include "widgets/common_widgets/radial_menu/disc_fit.h"

#include <QLayout>

#include <algorithm>
#include <cmath>
#include <vector>

#include "widgets/kit/tight_label.h"

namespace DiscFit {

namespace {

struct DiscText {
  TightLabel* label;
  int pixelSize;
  int paragraphs;
};

void scaleTexts(const std::vector<DiscText>& texts, double scale) {
  for (const DiscText& text : texts) {
    QFont font = text.label->font();
    font.setPixelSize(std::max(smallestPixelSize, static_cast<int>(std::lround(text.pixelSize * scale))));
    text.label->setFont(font);
  }
}

// Whether the texts, `width` wide, wrap each paragraph at most once, and
// how wide their widest line then is (with the other parts' widths).
bool wrapsOnce(const std::vector<DiscText>& texts, const QWidget* content, int width, qreal* widest) {
  *widest = 0;
  for (const DiscText& text : texts) {
    if (text.label->isHidden()) continue;
    if (text.label->lineCount(width) > 2 * text.paragraphs) return false;
    *widest = std::max(*widest, text.label->widestLine(width));
  }
  for (const QWidget* part : content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!qobject_cast<const TightLabel*>(part) && !part->isHidden())
      *widest = std::max<qreal>(*widest, part->sizeHint().width());
  }
  return true;
}

}  // namespace

double fit(QWidget* content, int diameter, int margin) {
  QLayout* layout = content ? content->layout() : nullptr;
  if (!layout) return 1.0;
  std::vector<DiscText> texts;
  for (TightLabel* label : content->findChildren<TightLabel*>()) {
    const int size = label->font().pixelSize();
    if (size > 0) texts.push_back({label, size, static_cast<int>(label->text().count(QLatin1Char('\n'))) + 1});
  }
  if (texts.empty()) return 1.0;
  // The content takes the block's size and its layout fills it: an
  // alignment of its own would hold it to its one-line size hint.
  layout->setAlignment(Qt::Alignment());
  const qreal radius = diameter / 2.0 - margin;
  const int widest = static_cast<int>(2 * radius);
  int largest = 0;
  for (const DiscText& text : texts) largest = std::max(largest, text.pixelSize);
  const double lowest = std::min(1.0, double(smallestPixelSize) / largest);
  std::vector<double> scales;
  for (double scale = 1.0; scale > lowest + 1e-9; scale -= 0.05) scales.push_back(scale);
  scales.push_back(lowest);
  for (const double scale : scales) {
    scaleTexts(texts, scale);
    layout->invalidate();
    // At the smallest size a text wraps as often as it must.
    const bool smallest = scale == lowest;
    for (int width = widest; width >= radius; width -= 2) {
      qreal lineWidth = 0;
      if (!wrapsOnce(texts, content, width, &lineWidth) && !smallest) continue;
      const int height = layout->totalHeightForWidth(width);
      if (std::hypot(lineWidth / 2, height / 2.0) <= radius) {
        content->setFixedSize(width, height);
        return scale;
      }
    }
  }
  // Nothing fits at the smallest size: the texts as the square inside the circle lets them be.
  const int side = static_cast<int>(radius * std::sqrt(2.0));
  content->setFixedSize(side, std::min(side, layout->totalHeightForWidth(side)));
  return lowest;
}

}  // namespace DiscFit
