#include "widgets/kit/text_fit.h"

#include <QCache>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace TextFit {

namespace {

Qt::TextElideMode elideMode(Cut cut) { return cut == Cut::Middle ? Qt::ElideMiddle : Qt::ElideRight; }

// The lines of `text` and then `kept` in `font` at `width`, at most
// `maxLines`; when more would follow, the last line holds the rest of `text`
// cut as `cut` says and `kept` whole. `fits` tells whether nothing was cut.
QStringList linesOf(const QString& text, const QString& kept, const QFont& font, qreal width, int maxLines, Cut cut,
                    bool* fits) {
  const QString whole = text + kept;
  const QFontMetricsF metrics(font);
  if (!whole.contains(QChar::LineSeparator) && metrics.horizontalAdvance(whole) <= width) {
    *fits = true;
    return {whole};
  }
  QTextLayout layout(whole, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  QList<int> starts;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines << whole.mid(line.textStart(), line.textLength()).trimmed();
    starts << line.textStart();
  }
  layout.endLayout();
  *fits = lines.size() <= maxLines;
  if (!*fits) {
    // The rest of the text as written (a word broken anywhere stays one
    // word), on one line before what is kept.
    const int from = starts.at(maxLines - 1);
    QString rest = text.mid(from).trimmed();
    rest.replace(QChar::LineSeparator, QLatin1Char(' '));
    const QString tail = from > text.size() ? whole.mid(from) : kept;
    const qreal room = std::max<qreal>(0, width - metrics.horizontalAdvance(tail));
    lines = lines.mid(0, maxLines - 1);
    lines << (rest.isEmpty() ? QString() : metrics.elidedText(rest, elideMode(cut), room)) + tail;
  }
  return lines;
}

// What `fit` was asked, to answer a repeated question (a card laid out again
// after its record changed, the same name on many cards) without laying out
// the text again.
struct Question {
  QString text;
  QString kept;
  QFont font;
  int largest;
  int smallest;
  qreal width;
  int maxLines;
  qreal height;
  Cut cut;
  bool operator==(const Question& other) const {
    return text == other.text && kept == other.kept && font == other.font && largest == other.largest &&
           smallest == other.smallest && width == other.width && maxLines == other.maxLines &&
           height == other.height && cut == other.cut;
  }
};

size_t qHash(const Question& question, size_t seed = 0) {
  return qHashMulti(seed, question.text, question.kept, question.font, question.largest, question.smallest,
                    question.width, question.maxLines, question.height, static_cast<int>(question.cut));
}

Fitted measure(const Question& question) {
  QString shown = question.text;
  shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QFont font = question.font;
  Fitted fitted;
  for (int size = question.largest; size >= question.smallest; --size) {
    font.setPixelSize(size);
    bool fits = false;
    fitted.lines = linesOf(shown, question.kept, font, question.width, question.maxLines, question.cut, &fits);
    fitted.font = font;
    if (fits && fitted.lines.size() * size <= question.height) break;
  }
  return fitted;
}

}  // namespace

Fitted fit(const QString& text, QFont font, int largest, int smallest, qreal width, int maxLines, qreal height,
           Cut cut, const QString& kept) {
  thread_local QCache<Question, Fitted> answers(2000);
  const Question question{text, kept, std::move(font), largest, smallest, width, maxLines, height, cut};
  if (const Fitted* known = answers.object(question)) return *known;
  auto fitted = std::make_unique<Fitted>(measure(question));
  Fitted answer = *fitted;
  answers.insert(question, fitted.release());
  return answer;
}

}  // namespace TextFit
