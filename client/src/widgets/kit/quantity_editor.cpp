/*
 * Binds a text field and a slider to one Cell<qint64>. Field edits go through QuantityRule::onText
 * and set the cell. Slider moves set the cell and write the field. refresh puts the slider at the
 * cell's count with the slider's signals blocked, so the move does not come back through slid. The
 * rule maximum and the slider maximum are kept apart and can be set separately.
 */
#include "widgets/kit/quantity_editor.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

#include "helper/app_fonts.h"
#include "helper/guard.h"
#include "helper/theme.h"

namespace QuantityRule {

Outcome onText(const QString& text, qint64 maximum) {
  // Empty text sets the count to 0 but leaves the field as it is.
  if (text.isEmpty()) return {0, false};
  const QString digits = text.trimmed();
  bool ok = false;
  const qint64 value = digits.toLongLong(&ok);
  // Only digits reach the field, so a text that does not read is a number
  // beyond 64 bits: more than any maximum.
  if (!ok) return {0, true};
  // Zeros only ("000") read as 0: the count keeps its value and the field keeps the zeros.
  if (value == 0) return {std::nullopt, false};
  // With maximum 50, "75" sets the count to 0 and clears the field.
  if (value > maximum) return {0, true};
  return {value, false};
}

}  // namespace QuantityRule

QValidator::State DigitsOnlyValidator::validate(QString& input, int& pos) const {
  QString kept;
  int keptBefore = 0;
  // Example: input "1a2b" with the cursor at 3 becomes "12" with the cursor at 2, because two
  // digits stood before it. The input is rewritten, so it is always Acceptable.
  for (int i = 0; i < input.size(); ++i) {
    const QChar c = input.at(i);
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      kept.append(c);
      if (i < pos) ++keptBefore;
    }
  }
  input = kept;
  pos = keptBefore;
  return Acceptable;
}

namespace {

int sliderEnd(qint64 maximum) {
  // The clamp keeps steps * 100 within an int (at most INT_MAX/100 whole units) and a negative
  // maximum at 0. Maximum 7 gives a range of 0 to 700.
  const qint64 steps = std::clamp<qint64>(maximum, 0, INT_MAX / QuantityEditor::sliderSteps);
  return static_cast<int>(steps * QuantityEditor::sliderSteps);
}

QLabel* plain(const QString& text, const QString& objectName, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  label->setFont(AppFonts::font(AppFonts::baloo, 14, QFont::Bold));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Theme::color(Theme::accent));
  label->setPalette(palette);
  return label;
}

}  // namespace

QuantityEditor::QuantityEditor(Cell<qint64>& count, qint64 maximum, int fieldPixelSize, const QString& objectNamePrefix,
                               QWidget* parent)
    : QWidget(parent),
      m_count(count),
      m_ruleMaximum(maximum),
      m_field(new QLineEdit(this)),
      m_slider(new QSlider(Qt::Horizontal, this)),
      m_minimum(plain(QStringLiteral("0"), objectNamePrefix + QStringLiteral("Minimum"), this)),
      m_maximum(plain(QString(), objectNamePrefix + QStringLiteral("Maximum"), this)) {
  setObjectName(objectNamePrefix + QStringLiteral("Editor"));
  m_field->setObjectName(objectNamePrefix + QStringLiteral("Field"));
  m_field->setValidator(new DigitsOnlyValidator(m_field));
  m_field->setPlaceholderText(QStringLiteral("Enter appropriate quantity"));
  m_field->setAlignment(Qt::AlignCenter);
  m_field->setFrame(false);
  m_field->setFixedHeight(fieldHeight);
  m_field->setFont(AppFonts::font(AppFonts::baloo, fieldPixelSize, QFont::Bold));
  m_field->setTextMargins(0, 0, 0, 0);
  m_field->setStyleSheet(
      QStringLiteral("QLineEdit { background: transparent; color: %1; padding: 0; }").arg(Theme::css(Theme::accent)));
  // The field starts with the cell's count as it stands now.
  m_field->setText(QString::number(count.get()));
  m_slider->setObjectName(objectNamePrefix + QStringLiteral("Slider"));
  m_slider->setFixedWidth(250);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  column->addWidget(m_field);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(m_minimum);
  row->addStretch();
  row->addWidget(m_slider);
  row->addStretch();
  row->addWidget(m_maximum);
  row->addStretch();
  column->addLayout(row);
  // This sets the range and the maximum label and then runs refresh, so the slider shows the count
  // from the start.
  setSliderMaximum(maximum);
  // textEdited fires only for the player's edits, not for setText, so slid writing the field does
  // not run the rules again.
  connect(m_field, &QLineEdit::textEdited, this,
          [this](const QString& text) { guarded("quantity entry", [&] { edited(text); }); });
  // The editor's own moves of the slider are made with its signals blocked.
  connect(m_slider, &QSlider::valueChanged, this,
          [this](int value) { guarded("quantity slider", [&] { slid(value); }); });
  watch(this, m_count, [this] { refresh(); });
}

void QuantityEditor::setSliderMaximum(qint64 maximum) {
  m_maximum->setText(QString::number(maximum));
  // Changing the range can clamp the value. The blocker keeps that change from reaching slid and
  // overwriting the count.
  const QSignalBlocker block(m_slider);
  m_slider->setRange(0, sliderEnd(maximum));
  m_slider->setPageStep(sliderSteps);
  m_slider->setSingleStep(sliderSteps);
  refresh();
}

void QuantityEditor::setSidePixelSize(int pixelSize) {
  const QFont font = AppFonts::font(AppFonts::baloo, pixelSize, QFont::Bold);
  m_minimum->setFont(font);
  m_maximum->setFont(font);
}

void QuantityEditor::refresh() {
  const QSignalBlocker block(m_slider);
  // The count is clamped into the slider's whole units: count 12 on a 0–700 range shows 7 (value
  // 700), and -3 shows 0.
  const qint64 shown = std::clamp<qint64>(m_count.get(), 0, m_slider->maximum() / sliderSteps);
  // Compared in whole units, so a drag resting at 1250 for count 12 is left where it is instead of
  // snapping to 1200.
  if (m_slider->value() / sliderSteps != shown) m_slider->setValue(static_cast<int>(shown * sliderSteps));
}

void QuantityEditor::edited(const QString& text) {
  const QuantityRule::Outcome outcome = QuantityRule::onText(text, m_ruleMaximum);
  if (outcome.clearField) m_field->clear();
  if (outcome.count) m_count.set(*outcome.count);
}

void QuantityEditor::slid(int value) {
  // Integer division drops the fraction: value 1250 gives count 12.
  const qint64 count = value / sliderSteps;
  m_count.set(count);
  m_field->setText(QString::number(count));
  // Taking the focus away keeps the written number from being read as a typed edit in progress.
  m_field->clearFocus();
}
