/*
 * Tests the image and sprite layer: the image registry (one fetch per name, failures remembered,
 * base64 decoding), sprites drawing a source region into a rectangle, animation timing, text
 * settings with their small cache, Tiled-style flips, and whether the engine's scaled drawing
 * matches QPainter's drawImage. FetchTable serves bytes under images/<name> and counts every
 * fetch. Names come from fixtures::uniqueName because the registry behind Spritecore::images() is
 * reached statically and keyed by name, not created per test.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "engine_fixtures.h"
#include "spritecore/animation.h"
#include "spritecore/engine_error.h"
#include "spritecore/image_flip.h"
#include "spritecore/images.h"
#include "spritecore/sprite.h"
#include "spritecore/text_config.h"

using namespace spritecore;

namespace {

// Opaque black, so untouched pixels are easy to tell from drawn ones.
QImage blank(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  return image;
}

Animation fourFrames(double step) {
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (int i = 0; i < 4; ++i) sprites.push_back(Sprite::fromImage(blank(2, 2)));
  return Animation::spriteList(sprites, step);
}

}  // namespace

// Ten 76 × 102 frames are cut from one 760 × 102 sheet, left to right, so frame i starts at x = 76
// i (the last at 684). The sheet is fetched once for all ten frames.
TEST(Images, SequencedSheetIsFetchedOnceWithFramesInOneRow) {
  fixtures::FetchTable table;
  const QString name = fixtures::uniqueName(QStringLiteral("lighthouse"));
  table.files[QStringLiteral("images/") + name] = fixtures::solidPng(760, 102, Qt::blue);
  const Animation animation = Animation::sequenced(name, 10, table.imageFetch(), 102, 76, 4, 0.4);
  ASSERT_EQ(animation.frames().size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(animation.frames()[i].sprite->src(), QRectF(76.0 * i, 0, 76, 102));
    EXPECT_EQ(animation.frames()[i].stepTime, 0.4);
  }
  EXPECT_EQ(table.calls[QStringLiteral("images/") + name], 1);
  EXPECT_EQ(table.total(), 1);
  EXPECT_TRUE(animation.loaded());
}

// The first fetch finds nothing, and the registry stores the failure. The second Sprite, made
// after the file exists, neither loads nor fetches again, so one fetch in total.
TEST(Images, AFailedFetchIsKeptAndNeverRetried) {
  fixtures::FetchTable table;
  const QString name = fixtures::uniqueName(QStringLiteral("missing"));
  const Sprite first(name, table.imageFetch());
  table.files[QStringLiteral("images/") + name] = fixtures::solidPng(4, 4, Qt::red);
  const Sprite second(name, table.imageFetch());
  EXPECT_FALSE(first.loaded());
  EXPECT_FALSE(second.loaded());
  EXPECT_EQ(table.total(), 1);
  EXPECT_EQ(Spritecore::images().find(name)->state(), ImageLoadState::Failed);
}

// Non-image bytes and invalid base64 both give a null image. A data URL with the image/png;base64
// prefix decodes to the 3 × 5 picture.
TEST(Images, UndecodableBytesAndBadBase64YieldNoImage) {
  fixtures::FetchTable table;
  const QString name = fixtures::uniqueName(QStringLiteral("garbage"));
  table.files[QStringLiteral("images/") + name] = QByteArray("not a png");
  EXPECT_EQ(Spritecore::images().load(name, table.imageFetch())->image(), nullptr);
  EXPECT_EQ(
      Spritecore::images().fromBase64(fixtures::uniqueName(QStringLiteral("b64")), QStringLiteral("%%%"))->image(),
      nullptr);
  const QString good = QString::fromLatin1(fixtures::solidPng(3, 5, Qt::green).toBase64());
  const auto loader = Spritecore::images().fromBase64(fixtures::uniqueName(QStringLiteral("b64")),
                                                      QStringLiteral("data:image/png;base64,") + good);
  ASSERT_NE(loader->image(), nullptr);
  EXPECT_EQ(loader->image()->size(), QSize(3, 5));
}

// The pending entry exists before any image does, so the sprite draws nothing and the canvas stays
// black. After complete, the same sprite draws red. With no source size given, its source becomes
// the whole 4 × 4 image.
TEST(Sprite, DrawsNothingUntilItsImageArrives) {
  const QString name = fixtures::uniqueName(QStringLiteral("late"));
  auto pending = Spritecore::images().addPending(name);
  const Sprite sprite(name, {}, 0, 0);
  QImage canvas = blank(8, 8);
  {
    QPainter painter(&canvas);
    sprite.renderRect(painter, QRectF(0, 0, 8, 8));
  }
  EXPECT_EQ(canvas.pixelColor(4, 4), QColor(Qt::black));
  QImage red(4, 4, QImage::Format_ARGB32_Premultiplied);
  red.fill(Qt::red);
  pending->complete(red);
  {
    QPainter painter(&canvas);
    sprite.renderRect(painter, QRectF(0, 0, 8, 8));
  }
  EXPECT_EQ(canvas.pixelColor(4, 4), QColor(Qt::red));
  EXPECT_EQ(sprite.src(), QRectF(0, 0, 4, 4));
}

// The 4 × 4 region at source x = 4 is blue and is scaled to 16 × 16, so pixels near both far
// corners are blue.
TEST(Sprite, DrawsItsSourceRegionScaledIntoTheRectangle) {
  fixtures::FetchTable table;
  const QString name = fixtures::uniqueName(QStringLiteral("grid"));
  table.files[QStringLiteral("images/") + name] = fixtures::gridPng(2, 1, 4, 4, {Qt::red, Qt::blue});
  const Sprite right(name, table.imageFetch(), 4, 0, 4, 4);
  QImage canvas = blank(16, 16);
  QPainter painter(&canvas);
  right.renderRect(painter, QRectF(0, 0, 16, 16));
  painter.end();
  EXPECT_EQ(canvas.pixelColor(1, 1), QColor(Qt::blue));
  EXPECT_EQ(canvas.pixelColor(14, 14), QColor(Qt::blue));
}

TEST(Animation, UpdateFollowsTheStrictClockRule) {
  struct Case {
    const char* name;
    std::vector<double> dts;
    bool loop;
    std::size_t index;
    double clock;
    bool done;
  };
  const Case cases[] = {
      {"long frame skips frames", {0.35}, true, 3, 0.05, false},
      {"exact step does not advance", {0.1}, true, 0, 0.1, false},
      {"next positive dt advances", {0.1, 0.01}, true, 1, 0.01, false},
      {"loop wraps to the first frame", {0.45}, true, 0, 0.05, false},
      {"loop off holds the last frame", {0.5}, false, 3, 0.2, true},
      {"loop off not done before its time", {0.35}, false, 3, 0.05, false},
  };
  // Without looping, the last frame holds. 0.5 leaves 0.2 on it, more than a step, so the
  // animation is done. 0.35 leaves only 0.05, so it is not.
  for (const auto& c : cases) {
    Animation animation = fourFrames(0.1);
    animation.loop = c.loop;
    for (double dt : c.dts) animation.update(dt);
    EXPECT_EQ(animation.currentIndex(), c.index) << c.name;
    EXPECT_NEAR(animation.clock(), c.clock, 1e-9) << c.name;
    EXPECT_EQ(animation.done(), c.done) << c.name;
  }
}

// A zero step would always be exceeded, so the index moves by exactly one per update. A NaN dt
// moves nothing.
TEST(Animation, ZeroStepTimeAdvancesOncePerUpdateInsteadOfSpinning) {
  Animation animation = fourFrames(0.0);
  animation.update(1.0);
  EXPECT_EQ(animation.currentIndex(), 1u);
  animation.update(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(animation.currentIndex(), 1u);
}

TEST(Animation, EmptyFrameListsAreRefused) {
  try {
    Animation::spriteList({}, 0.1);
    FAIL() << "no exception";
  } catch (const EngineError& error) {
    EXPECT_STREQ(error.what(), "You must have at least one frame!");
  }
  EXPECT_THROW(Animation::sequenced(QStringLiteral("x.png"), 0, {}, 1, 1), EngineError);
}

// The single frame is not done after 0.15 s and is done once 0.15 + 0.05 reaches the 0.2 s step.
TEST(Animation, SingleFrameJustCountsTime) {
  Animation animation = Animation::spriteList({Sprite::fromImage(blank(1, 1))}, 0.2);
  animation.loop = false;
  animation.update(0.15);
  EXPECT_FALSE(animation.done());
  animation.update(0.05);
  EXPECT_TRUE(animation.done());
  EXPECT_TRUE(animation.isSingleFrame());
}

// The defaults are black and Arial, and a repeated text returns the same cached painter. The cache
// holds ten texts, so adding t1 to t10 drops t0, the oldest. withColor keeps the size and starts
// with an empty cache.
TEST(TextConfig, CachesTenTextsFirstInFirstOut) {
  const TextConfig config(14);
  EXPECT_EQ(config.color(), QColor(Qt::black));
  EXPECT_EQ(config.fontFamily(), QStringLiteral("Arial"));
  const auto first = config.toTextPainter(QStringLiteral("t0"));
  EXPECT_EQ(config.toTextPainter(QStringLiteral("t0")), first);
  for (int i = 1; i <= 10; ++i) config.toTextPainter(QStringLiteral("t%1").arg(i));
  EXPECT_EQ(config.cachedTexts(), 10u);
  EXPECT_FALSE(config.isCached(QStringLiteral("t0")));
  EXPECT_TRUE(config.isCached(QStringLiteral("t10")));
  const TextConfig white = config.withColor(Qt::white);
  EXPECT_EQ(white.cachedTexts(), 0u);
  EXPECT_EQ(white.fontSize(), 14);
}

// A second setValue for key 1 keeps 10. With room for two keys, adding 2 and 3 evicts 1, the
// oldest.
TEST(MemoryCache, SettingAPresentKeyKeepsTheOldValue) {
  MemoryCache<int, int> cache(2);
  cache.setValue(1, 10);
  cache.setValue(1, 11);
  EXPECT_EQ(cache.getValue(1), 10);
  cache.setValue(2, 20);
  cache.setValue(3, 30);
  EXPECT_FALSE(cache.containsKey(1));
  EXPECT_EQ(cache.getValue(3), 30);
}

// Passes if any pixel is lighter than 128, so it does not depend on exact glyph shapes.
TEST(TextConfig, RendersVisibleText) {
  const TextConfig config(20, Qt::white);
  QImage canvas = blank(80, 40);
  QPainter painter(&canvas);
  config.render(painter, QStringLiteral("88"), QPointF(2, 2));
  painter.end();
  bool lit = false;
  for (int y = 0; y < 40 && !lit; ++y)
    for (int x = 0; x < 80 && !lit; ++x) lit = canvas.pixelColor(x, y).lightness() > 128;
  EXPECT_TRUE(lit);
}

TEST(ImageFlip, TransposesFirstThenMirrorsPixelForPixel) {
  // A 3 × 2 picture whose pixels all differ; Tiled's rule: a diagonal flip swaps
  // x and y, then a horizontal flip mirrors x and a vertical flip mirrors y.
  QImage source(3, 2, QImage::Format_ARGB32);
  for (int y = 0; y < 2; ++y) {
    // Red rises with x and green with y, so all six pixels differ and a misplaced pixel is caught.
    for (int x = 0; x < 3; ++x) source.setPixelColor(x, y, QColor(40 + 60 * x, 50 + 100 * y, 7));
  }
  // Bits 1, 2 and 4 select diagonal, horizontal and vertical, so all eight combinations are run.
  for (int flags = 0; flags < 8; ++flags) {
    const ImageFlip flip{(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0};
    const QImage turned = flipImage(source, flip);
    const QSize expectedSize = flip.diagonal ? QSize(2, 3) : QSize(3, 2);
    ASSERT_EQ(turned.size(), expectedSize) << flags;
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        // With all three flags, (2, 0) is swapped to (0, 2) and then mirrored to (1, 0) in the 2 ×
        // 3 result.
        int tx = flip.diagonal ? y : x;
        int ty = flip.diagonal ? x : y;
        if (flip.horizontal) tx = expectedSize.width() - 1 - tx;
        if (flip.vertical) ty = expectedSize.height() - 1 - ty;
        EXPECT_EQ(turned.pixelColor(tx, ty), source.pixelColor(x, y)) << "flags " << flags << " at " << x << "," << y;
      }
    }
  }
}

namespace {

// A picture with a few opaque and half-transparent marks on a clear ground,
// or fully opaque stripes.
QImage pattern(int w, int h, bool opaque) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(opaque ? QColor(Qt::darkCyan) : QColor(Qt::transparent));
  QPainter painter(&image);
  // 2 × 3 marks every 7 px along x, at y = 3x mod h. They are fully red in the opaque variant and
  // half-transparent otherwise.
  for (int x = 0; x < w; x += 7) painter.fillRect(x, (x * 3) % h, 2, 3, QColor(255, 0, 0, opaque ? 255 : 128));
  painter.fillRect(w - 3, h - 3, 3, 3, Qt::yellow);
  return image;
}

// One drawing setup: source image size, opacity, the painter transform used as the camera, and a
// target rectangle in scene units.
struct ScaledCase {
  const char* name;
  QSize image;
  bool opaque;
  QTransform camera;
  QRectF target;
};

// `image` drawn through the engine and through the painter alone onto the
// same sea-blue ground.
std::pair<QImage, QImage> drawnBothWays(const QImage& image, const ScaledCase& scaled, const QSize& canvasSize) {
  QImage engine(canvasSize, QImage::Format_ARGB32_Premultiplied);
  engine.fill(QColor(0x00, 0xA1, 0xFF));
  QImage direct = engine.copy();
  const Paint paint;
  {
    QPainter painter(&engine);
    painter.setTransform(scaled.camera);
    // drawImageRegion is the engine path under test. The block below draws the same source and
    // target with QPainter::drawImage for comparison.
    drawImageRegion(painter, image, scaled.target, QRectF(image.rect()), paint);
  }
  {
    QPainter painter(&direct);
    painter.setTransform(scaled.camera);
    painter.drawImage(scaled.target, image, QRectF(image.rect()));
  }
  return {engine, direct};
}

// Compares every pixel.
void expectSameAsPainter(const QImage& image, const ScaledCase& scaled, const QSize& canvasSize) {
  const auto [engine, direct] = drawnBothWays(image, scaled, canvasSize);
  ASSERT_EQ(engine, direct) << scaled.name;
}

// The pixels of `engine` that the painter put nowhere within one pixel of them.
int pixelsMovedFarther(const QImage& engine, const QImage& direct) {
  int moved = 0;
  for (int y = 0; y < engine.height(); ++y) {
    for (int x = 0; x < engine.width(); ++x) {
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          // Raw ARGB values are compared, so a colour that is off by one level also counts as
          // moved.
          near = direct.rect().contains(x + dx, y + dy) && direct.pixel(x + dx, y + dy) == engine.pixel(x, y);
        }
      }
      moved += near ? 0 : 1;
    }
  }
  return moved;
}

}  // namespace

TEST(Sprite, ScaledDrawingMatchesThePainterFrameAfterFrame) {
  const QSize canvasSize(640, 360);
  // The cases include fractional scales and offsets, and an opaque image larger than the canvas.
  // One target at scale 2.5 spans (575, 300) to (735, 460), past the 640 × 360 edge, and one
  // transform mirrors x.
  const ScaledCase cases[] = {
      {"small boat", {40, 30}, false, QTransform::fromScale(0.638, 0.638).translate(-3.5, 2.25), {100.5, 60, 81, 59}},
      {"opaque sea", {188, 128}, true, QTransform::fromScale(0.638, 0.638), {-10, -20, 1100, 750}},
      {"sparse layer", {188, 128}, false, QTransform::fromScale(0.4, 0.45).translate(7, 3), {0.75, 0, 1504, 1024}},
      {"partly off screen", {64, 64}, false, QTransform::fromScale(2.5, 2.5), {230, 120, 64, 64}},
      {"mirrored", {40, 30}, false, QTransform::fromScale(-1.5, 1.5).translate(-400, 10), {10, 10, 40, 30}},
  };
  for (const ScaledCase& scaled : cases) {
    QImage image = pattern(scaled.image.width(), scaled.image.height(), scaled.opaque);
    // the first frames draw directly, the later ones from the copy
    for (int frame = 0; frame < 4; ++frame) expectSameAsPainter(image, scaled, canvasSize);
    // The next four frames must show the green pixel, not the earlier picture.
    image.setPixelColor(image.width() / 2, image.height() / 2, Qt::green);  // a changed picture is drawn anew
    for (int frame = 0; frame < 4; ++frame) expectSameAsPainter(image, scaled, canvasSize);
  }
}

// While the camera moves, each engine pixel may sit up to one pixel from the painter's. Once the
// camera stops, frames must match exactly again.
TEST(Sprite, AGlidingCameraDrawsEveryPixelWithinOneOfThePaintersAndTheRestingOneExactly) {
  const QSize canvasSize(640, 360);
  const ScaledCase cases[] = {
      {"small boat", {40, 30}, false, QTransform::fromScale(0.638, 0.638), {100.5, 60, 81, 59}},
      {"opaque sea", {188, 128}, true, QTransform::fromScale(0.638, 0.638), {-10, -20, 1100, 750}},
      {"sparse layer", {188, 128}, false, QTransform::fromScale(0.4, 0.45), {0.75, 0, 1504, 1024}},
  };
  for (const ScaledCase& resting : cases) {
    const QImage image = pattern(resting.image.width(), resting.image.height(), resting.opaque);
    for (int frame = 0; frame < 4; ++frame) expectSameAsPainter(image, resting, canvasSize);
    ScaledCase gliding = resting;
    for (int frame = 1; frame <= 12; ++frame) {
      // a new place each frame, a fraction of a device pixel apart from any before
      gliding.camera = QTransform(resting.camera).translate(frame * 3.37, frame * -1.61);
      const auto [engine, direct] = drawnBothWays(image, gliding, canvasSize);
      ASSERT_EQ(pixelsMovedFarther(engine, direct), 0) << gliding.name << " frame " << frame;
    }
    // come to rest: the first frame may still be a moved copy, the later ones are exact
    drawnBothWays(image, gliding, canvasSize);
    for (int frame = 0; frame < 4; ++frame) expectSameAsPainter(image, gliding, canvasSize);
  }
}
