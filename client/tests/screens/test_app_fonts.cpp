/*
 * Checks that the built-in font families register with Qt and that the game's font names resolve
 * to those families at set weights and pixel sizes.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "helper/app_fonts.h"

TEST(AppFonts, BuiltInFamiliesAreRegistered) {
  ASSERT_TRUE(AppFonts::registerAppFonts());
  const QStringList families = QFontDatabase::families();
  EXPECT_TRUE(families.contains(QStringLiteral("Open Sans")));
  EXPECT_TRUE(families.contains(QStringLiteral("Baloo 2")));
}

TEST(AppFonts, GameNamesResolveToTheirFamilies) {
  struct Case {
    QString name;
    QString family;
    int weight;
  };
  const Case cases[] = {
      {AppFonts::openSans, QStringLiteral("Open Sans"), QFont::Normal},
      {AppFonts::baloo, QStringLiteral("Baloo 2"), QFont::Normal},
      {AppFonts::balooBold, QStringLiteral("Baloo 2"), QFont::ExtraBold},
  };
  for (const auto& c : cases) {
    // balooBold resolves to Baloo 2 at ExtraBold and the other names to Normal, each at 20 pixels.
    const QFont font = AppFonts::font(c.name, 20);
    EXPECT_EQ(QFontInfo(font).family(), c.family) << c.name.toStdString();
    EXPECT_EQ(font.weight(), c.weight) << c.name.toStdString();
    EXPECT_EQ(font.pixelSize(), 20);
  }
}

TEST(AppFonts, PlainFontNamesAreSubstituted) {
  AppFonts::registerAppFonts();
  // A plain QFont built from a game name still resolves to the real family.
  EXPECT_EQ(QFontInfo(QFont(AppFonts::baloo)).family(), QStringLiteral("Baloo 2"));
  EXPECT_EQ(QFontInfo(QFont(AppFonts::openSans)).family(), QStringLiteral("Open Sans"));
}
