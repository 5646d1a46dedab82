#include "widgets/kit/text_fit.h"

#include <QCache>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QTextLayout>

#include <memory>

namespace TextFit {

namespace {

// The lines of `text` in `font` at `width`, at most `maxLines`, the last cut
// when more would follow; `fits` tells whether nothing was cut.
QStringList linesOf(const QString& text, const QFont& font, qreal width, int maxLines, bool* fits) {
  if (!text.contains(QChar::LineSeparator) && QFontMetricsF(font).horizontalAdvance(text) <= width) {
    *fits = true;
    return {text};
  }
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  *fits = lines.size() <= maxLines;
  if (!*fits) {
    const QString rest = QStringList(lines.mid(maxLines - 1)).join(QLatin1Char(' '));
    lines = lines.mid(0, maxLines - 1);
    lines << QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
  }
  return lines;
}

// What `fit` was asked, to answer a repeated question (a card laid out again
// after its record changed, the same name on many cards) without laying out
// the text again.
struct Question {
  QString text;
  QFont font;
  int largest;
  int smallest;
  qreal width;
  int maxLines;
  qreal height;
  bool operator==(const Question& other) const {
    return text == other.text && font == other.font && largest == other.largest && smallest == other.smallest &&
           width == other.width && maxLines == other.maxLines && height == other.height;
  }
};

size_t qHash(const Question& question, size_t seed = 0) {
  return qHashMulti(seed, question.text, question.font, question.largest, question.smallest, question.width,
                    question.maxLines, question.height);
}

Fitted measure(const QString& text, QFont font, int largest, int smallest, qreal width, int maxLines, qreal height) {
  QString shown = text;
  shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
  Fitted fitted;
  for (int size = largest; size >= smallest; --size) {
    font.setPixelSize(size);
    bool fits = false;
    fitted.lines = linesOf(shown, font, width, maxLines, &fits);
    fitted.font = font;
    if (fits && fitted.lines.size() * size <= height) break;
  }
  return fitted;
}

}  // namespace

Fitted fit(const QString& text, QFont font, int largest, int smallest, qreal width, int maxLines, qreal height) {
  thread_local QCache<Question, Fitted> answers(2000);
  const Question question{text, font, largest, smallest, width, maxLines, height};
  if (const Fitted* known = answers.object(question)) return *known;
  auto fitted = std::make_unique<Fitted>(measure(text, std::move(font), largest, smallest, width, maxLines, height));
  Fitted answer = *fitted;
  answers.insert(question, fitted.release());
  return answer;
}

}  // namespace TextFit
