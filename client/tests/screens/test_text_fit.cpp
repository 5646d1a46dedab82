// The kit's auto-sized text: what a name that does not fit keeps in view.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "helper/app_fonts.h"
#include "widgets/kit/fitted_text.h"
#include "widgets/kit/text_fit.h"

namespace {

QFont bold12() { return AppFonts::font(AppFonts::baloo, 12, QFont::Bold); }

QString shown(const TextFit::Fitted& fitted) { return fitted.lines.join(QLatin1Char('|')); }

// Names that differ only at their end stay apart when cut, a count kept
// after the name stays whole, and every line fits the width.
TEST(TextFitCut, ANameCutForWidthKeepsWhatTellsItApart) {
  struct Case {
    QString first;
    QString second;
    QString kept;
    int maxLines;
    qreal width;
  };
  const Case cases[] = {
      {"Reinforced deck cannon Mk1", "Reinforced deck cannon Mk2", "", 1, 80},
      {"Reinforced deck cannon Mk1", "Reinforced deck cannon Mk2", " (2)", 1, 90},
      {"Scrap metal from the old harbour wreck", "Scrap metal from the old harbour wreck", " (12)", 2, 70},
      {"Extraordinarily long named golden deep sea salmon 1", "Extraordinarily long named golden deep sea salmon 2",
       "", 2, 90},
  };
  for (const Case& c : cases) {
    const TextFit::Fitted first = TextFit::fit(c.first, bold12(), 12, 9, c.width, c.maxLines, 1000,
                                               TextFit::Cut::Middle, c.kept);
    const TextFit::Fitted second = TextFit::fit(c.second, bold12(), 12, 9, c.width, c.maxLines, 1000,
                                                TextFit::Cut::Middle, c.kept);
    const std::string name = c.first.toStdString() + c.kept.toStdString();
    ASSERT_EQ(first.lines.size(), c.maxLines) << name;
    EXPECT_EQ(first.font.pixelSize(), 9) << name << ": it shrinks as far as allowed before it is cut";
    EXPECT_TRUE(first.lines.last().contains(QChar(0x2026))) << shown(first).toStdString();
    EXPECT_TRUE(first.lines.last().endsWith(c.first.right(1) + c.kept)) << shown(first).toStdString();
    if (c.first != c.second) {
      EXPECT_NE(shown(first), shown(second)) << name;
    }
    for (const QString& line : first.lines) {
      EXPECT_LE(QFontMetricsF(first.font).horizontalAdvance(line), c.width) << line.toStdString();
    }
  }
}

TEST(TextFitCut, WhatFitsIsShownWholeWithItsCount) {
  const TextFit::Fitted fitted =
      TextFit::fit("Cannon Mk1", bold12(), 12, 9, 200, 1, 1000, TextFit::Cut::Middle, " (2)");
  EXPECT_EQ(fitted.lines, QStringList{"Cannon Mk1 (2)"});
  EXPECT_EQ(fitted.font.pixelSize(), 12);
}

// Prose keeps its beginning: a description is cut at its end.
TEST(TextFitCut, ProseIsCutAtItsEnd) {
  const QString text = "A long description that goes on and on about the sea and the fish in it until the end";
  const TextFit::Fitted fitted = TextFit::fit(text, bold12(), 12, 12, 120, 2, 1000, TextFit::Cut::End);
  ASSERT_EQ(fitted.lines.size(), 2);
  EXPECT_TRUE(fitted.lines.last().endsWith(QChar(0x2026))) << shown(fitted).toStdString();

  FittedText description(text, bold12(), 12, 12, 2, QStringLiteral("description"));
  description.resize(120, 40);
  description.prose();
  EXPECT_TRUE(description.lines().last().endsWith(QChar(0x2026)));
  FittedText name(text, bold12(), 12, 12, 2, QStringLiteral("name"));
  name.resize(120, 40);
  EXPECT_TRUE(name.lines().last().endsWith(QStringLiteral("end"))) << name.lines().join('|').toStdString();
}

// A text kept whole asks its layout for the room it takes at its largest
// size, and needs the room it takes at its smallest.
TEST(FittedTextWhole, AsksForTheWidthOfItsTextAtItsLargestAndNeedsItAtItsSmallest) {
  QFont font = bold12();
  FittedText heading(QStringLiteral("Available"), font, 12, 9, 1, QStringLiteral("heading"));
  heading.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  heading.whole();
  EXPECT_EQ(heading.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
  EXPECT_GE(heading.sizeHint().width(), QFontMetricsF(font).horizontalAdvance(QStringLiteral("Available")));
  font.setPixelSize(9);
  const qreal needed = QFontMetricsF(font).horizontalAdvance(QStringLiteral("Available"));
  EXPECT_GE(heading.minimumSizeHint().width(), needed);
  heading.resize(heading.minimumSizeHint().width(), 20);
  EXPECT_EQ(heading.lines(), QStringList{"Available"});
}

}  // namespace
