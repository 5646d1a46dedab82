#pragma once

// The quantity entry of the item dialogs (drop, recycle, transfer, release):
// a digits-only field with the hint "Enter appropriate quantity" and under it
// "0", a slider 250 wide from 0 to the maximum, and the maximum, all bound to
// one integer cell.
//
// Field rules, for each edit by the player (`QuantityRule::onText`):
// - empty text: the count becomes 0;
// - a number from 1 to the maximum (leading zeros allowed): the count;
// - a number above the maximum (a digit string beyond 64 bits counts as
//   such): the count becomes 0 and the field is cleared;
// - zeros only: the count keeps its value.
// Moving the slider sets the count to the slider's value with its fraction
// dropped, writes it into the field and takes the focus from the field.
// Anything but the digits 0 to 9, typed or pasted, never reaches the field.

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QValidator>
#include <QWidget>

#include <functional>
#include <optional>

#include "models/providers/cell.h"

namespace QuantityRule {

struct Outcome {
  std::optional<qint64> count;  // absent: the count keeps its value
  bool clearField = false;
};
Outcome onText(const QString& text, qint64 maximum);

}  // namespace QuantityRule

// Keeps only the digits 0 to 9 of whatever is typed or pasted.
class DigitsOnlyValidator final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

class QuantityEditor : public QWidget {
  Q_OBJECT

 public:
  // The slider moves in hundredths of a unit, so a drag stops between whole
  // numbers as a finger would.
  static inline constexpr int sliderSteps = 100;
  // The field's height, and the side texts' size unless told otherwise.
  static inline constexpr int fieldHeight = 30;
  static inline constexpr int sidePixelSize = 14;

  // `count` must outlive the editor (dialogs hold their cell while open).
  // `fieldPixelSize` is the size of the field's bold digits.
  QuantityEditor(Cell<qint64>& count, qint64 maximum, int fieldPixelSize, const QString& objectNamePrefix,
                 QWidget* parent = nullptr);

  // The maximum the field's rules test against.
  void setRuleMaximum(qint64 maximum) { m_ruleMaximum = maximum; }
  // The slider's end and the number shown right of it.
  void setSliderMaximum(qint64 maximum);
  // The size of the bold "0" and maximum beside the slider.
  void setSidePixelSize(int pixelSize);

  QLineEdit* field() const { return m_field; }
  QSlider* slider() const { return m_slider; }
  // Shows the cell's count on the slider.
  void refresh();

 private:
  void edited(const QString& text);
  void slid(int value);

  Cell<qint64>& m_count;
  qint64 m_ruleMaximum;
  QLineEdit* m_field;
  QSlider* m_slider;
  QLabel* m_minimum;
  QLabel* m_maximum;
};
