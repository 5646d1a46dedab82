/*
 * Checks decorations and one-shot animated objects: the bleeding-pixel rectangle arithmetic,
 * priorities, the draw order of sprite and animation, how a shared animation advances, when a
 * decoration next changes, and when an AnimatedObjectOnce asks to be removed.
 */
#include <gtest/gtest.h>

#include "game_fixtures.h"
#include "mapforge/decoration/game_decoration.h"
#include "mapforge/objects/animated_object_once.h"
#include "mapforge/util/camera.h"

using namespace mapforge;
using spritecore::Position;

namespace {

// Each 4 × 4 frame lasts step seconds and is drawn into the rectangle of whatever uses the
// animation.
std::shared_ptr<spritecore::Animation> frames(std::vector<QColor> colors, double step) {
  std::vector<std::shared_ptr<spritecore::Sprite>> sprites;
  for (const auto& c : colors) sprites.push_back(fixtures::solidSprite(c));
  return std::make_shared<spritecore::Animation>(spritecore::Animation::spriteList(sprites, step));
}

}  // namespace

TEST(GameDecoration, RectangleWithBleedingPixel) {
  struct Case {
    Position at;
    double w, h;
    QRectF expected;
  };
  // The expected rectangles grow by a fraction on one axis only. In the first case x moves from
  // 100 to 99 and the width from 144 to 146. In the second, y moves up by 0.45 and the height
  // grows by 0.9. In the third, x moves by 0.15 and the width grows by 0.3.
  const Case cases[] = {
      {{100, 51}, 144, 102, QRectF(99, 51, 146, 102)},
      {{0.5, 4}, 30, 30, QRectF(0.5, 3.55, 30, 30.9)},
      {{-2, 3}, 10, 10, QRectF(-2.15, 3, 10.3, 10)},
  };
  for (const auto& c : cases) {
    const QRectF r = GameDecoration::generateRectWithBleedingPixel(c.at, c.w, c.h);
    EXPECT_NEAR(r.x(), c.expected.x(), 1e-9);
    EXPECT_NEAR(r.y(), c.expected.y(), 1e-9);
    EXPECT_NEAR(r.width(), c.expected.width(), 1e-9);
    EXPECT_NEAR(r.height(), c.expected.height(), 1e-9);
  }
}

TEST(GameDecoration, PriorityFollowsTheExtraPriority) {
  // The expected priorities are 30 for a plain sprite decoration, 61 for the sprite
  // multi-collision variant, and 65 for a decoration built from Parts with extraPriority 5.
  EXPECT_EQ(GameDecoration::withSprite(fixtures::solidSprite(Qt::red), {1, 1}, 4, 4)->priority(), 30);
  EXPECT_EQ(
      GameDecoration::spriteMultiCollision(fixtures::solidSprite(Qt::red), std::nullopt, 4, {1, 1}, 4)->priority(), 61);
  GameDecoration::Parts parts;
  parts.extraPriority = 5;
  EXPECT_EQ(GameDecoration({1, 1}, 4, 4, parts).priority(), 65);
}

TEST(GameDecoration, DrawsTheSpriteThenTheAnimationOverIt) {
  auto game = fixtures::makeGame();
  game->resize({40, 40});
  // A 40 × 40 view centred on (20, 20) at zoom 1 makes world and screen coordinates coincide, so
  // the pixel checks can use map positions directly.
  game->camera().position = {20, 20};
  GameDecoration::Parts parts;
  parts.sprite = fixtures::solidSprite(Qt::red);
  parts.animation = frames({Qt::blue}, 0.1);
  auto both = std::make_shared<GameDecoration>(Position(1, 1), 10, 10, parts);
  auto spriteOnly = GameDecoration::withSprite(fixtures::solidSprite(Qt::red), {21, 21}, 10, 10);
  game->addLater(both);
  game->addLater(spriteOnly);
  game->update(0.016);
  const QImage image = fixtures::renderGame(*game, {40, 40});
  // Pixel (5, 5) lies under both the sprite and the one-frame animation, and blue there shows the
  // animation is drawn last.
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(25, 25), QColor(Qt::red));
}

TEST(GameDecoration, SharedAnimationAdvancesOncePerDecorationPerFrame) {
  auto game = fixtures::makeGame();
  game->resize({100, 100});
  auto animation = frames({Qt::red, Qt::green, Qt::blue, Qt::white}, 0.1);
  game->addLater(GameDecoration::animationMultiCollision(animation, std::nullopt, 10, {1, 1}, 10));
  game->addLater(GameDecoration::animationMultiCollision(animation, std::nullopt, 10, {21, 1}, 10));
  // The zero-length update lets both decorations join before any time passes.
  game->update(0);
  game->update(0.06);
  // Both decorations advance the shared animation by 0.06 s, which makes 0.12 s. That is past the
  // 0.1 s first frame, so the index reaches 1 rather than counting only once per frame.
  EXPECT_EQ(animation->currentIndex(), 1u);  // 0.12 s of clock
}

TEST(GameDecoration, ChangesByItselfOnlyAtItsAnimationsNextFrame) {
  const auto still = GameDecoration::withSprite(fixtures::solidSprite(Qt::red), Position(0, 0), 4, 4);
  // A lone sprite, like an animation of one frame, never changes by itself, so both report
  // staysStill.
  EXPECT_EQ(still->secondsUntilChange(), spritecore::staysStill);
  const auto single = GameDecoration::withAnimation(frames({Qt::red}, 0.1), Position(0, 0), 4, 4);
  EXPECT_EQ(single->secondsUntilChange(), spritecore::staysStill);
  const auto water = GameDecoration::withAnimation(frames({Qt::red, Qt::blue}, 0.25), Position(0, 0), 4, 4);
  EXPECT_DOUBLE_EQ(water->secondsUntilChange(), 0.25);
  water->update(0.1);
  EXPECT_NEAR(water->secondsUntilChange(), 0.15, 1e-9);
  water->update(0.2);  // the next picture, 0.05 s into it
  // 0.25 − 0.05 leaves 0.2 s, so the wait is measured within the frame now showing.
  EXPECT_NEAR(water->secondsUntilChange(), 0.2, 1e-9);
}

TEST(AnimatedObjectOnce, EndsAfterItsLastFrameIsDrawn) {
  auto game = fixtures::makeGame();
  game->resize({100, 100});
  auto once = std::make_shared<AnimatedObjectOnce>(QRectF(1, 1, 10, 10), frames({Qt::yellow}, 0.1));
  // The object is expected to have priority 60 and a non-looping animation.
  EXPECT_EQ(once->priority(), 60);
  EXPECT_FALSE(once->animation->loop);
  game->addLater(once);
  // After 0.05 s the only frame is still showing, so the object stays. After a second 0.05 s the
  // 0.1 s frame has run out, and removal is flagged once that frame has been rendered.
  game->update(0.05);
  fixtures::renderGame(*game, {100, 100});
  EXPECT_FALSE(once->shouldRemove());
  game->update(0.05);
  const QImage image = fixtures::renderGame(*game, {100, 100});
  EXPECT_EQ(image.pixelColor(55, 55), QColor(Qt::yellow));
  EXPECT_TRUE(once->shouldRemove());
  game->update(0.016);
  // Five components remain, the same count as the built-in layers of a bare game, so the finished
  // object is gone.
  EXPECT_EQ(game->components().size(), 5u);
}

TEST(AnimatedObjectOnce, LingersOffCameraUntilDrawn) {
  auto game = fixtures::makeGame();
  game->resize({100, 100});
  // The object is placed far outside the 100 × 100 view, so it is never rendered while the loop
  // runs.
  auto once = std::make_shared<AnimatedObjectOnce>(QRectF(5000, 5000, 10, 10), frames({Qt::yellow, Qt::red}, 0.1));
  game->addLater(once);
  for (int i = 0; i < 30; ++i) {
    game->update(0.1);
    fixtures::renderGame(*game, {100, 100});
  }
  EXPECT_FALSE(once->shouldRemove());
  // After 3 s the non-looping animation is done but has never been drawn, so the object stays.
  // Moving the camera over it lets one render show its last frame, red, and only then does it ask
  // to be removed.
  EXPECT_TRUE(once->animation->done());
  game->camera().position = {5005, 5005};
  const QImage image = fixtures::renderGame(*game, {100, 100});
  EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::red));
  EXPECT_TRUE(once->shouldRemove());
}
