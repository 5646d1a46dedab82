/*
 * Builds frame lists from one row of a sprite sheet or from a sprite list, then advances the
 * current frame by elapsed seconds. `update` adds dt to a clock and spends it one frame step at a
 * time. `done` and `secondsToNextFrame` read the same clock and index. An animation with no frames
 * is never made, because the constructor throws EngineError.
 */
#include "spritecore/animation.h"

#include <algorithm>
#include <cmath>

#include "spritecore/component.h"
#include "spritecore/engine_error.h"

namespace spritecore {
namespace {

const QString noFrames = QStringLiteral("You must have at least one frame!");

}  // namespace

Animation::Animation(std::vector<Frame> frames) : m_frames(std::move(frames)) {
  if (m_frames.empty()) throw EngineError(noFrames);
}

Animation Animation::sequenced(const QString& path, int amount, const ImageFetch& fetch, double frameHeight,
                               double frameWidth, int amountPerRow, double stepTime) {
  (void)amountPerRow;
  if (amount < 1) throw EngineError(noFrames);
  std::vector<Frame> frames;
  frames.reserve(static_cast<std::size_t>(amount));
  for (int i = 0; i < amount; ++i) {
    // With a frameWidth of 32, the frames sit at x = 0, 32, 64 and so on. y is always 0, so only
    // the sheet's first row is used.
    frames.push_back({std::make_shared<Sprite>(path, fetch, i * frameWidth, 0.0, frameWidth, frameHeight), stepTime});
  }
  return Animation(std::move(frames));
}

Animation Animation::spriteList(std::vector<std::shared_ptr<Sprite>> sprites, double stepTime) {
  std::vector<Frame> frames;
  frames.reserve(sprites.size());
  for (auto& sprite : sprites) frames.push_back({std::move(sprite), stepTime});
  return Animation(std::move(frames));
}

void Animation::update(double dt) {
  // A NaN or infinite dt is ignored, so the clock never becomes non-finite.
  if (!std::isfinite(dt)) return;
  m_clock += dt;
  // Single-frame and finished non-looping animations keep counting the clock but never change
  // frame.
  if (isSingleFrame()) return;
  if (!loop && isLastFrame()) return;
  // Uses strictly greater. With a step of 0.1 and three frames, a clock of exactly 0.1 stays on
  // frame 0, while a dt of 0.25 from 0 passes two frames and leaves about 0.05.
  while (m_clock > m_frames[m_currentIndex].stepTime) {
    const double step = m_frames[m_currentIndex].stepTime;
    // A non-looping run halts on its last frame and keeps the surplus clock, which `done` then
    // sees.
    if (isLastFrame() && !loop) break;
    // A frame without a positive step time would never use up the clock: it
    // advances once per update instead of spinning.
    m_clock = step > 0 ? m_clock - step : 0.0;
    m_currentIndex = isLastFrame() ? 0 : m_currentIndex + 1;
    if (step <= 0) break;
  }
}

// True only for a non-looping run whose last frame has stayed its full step. A looping animation
// is never done.
bool Animation::done() const { return !loop && isLastFrame() && m_clock >= m_frames[m_currentIndex].stepTime; }

double Animation::secondsToNextFrame() const {
  if (isSingleFrame() || (!loop && isLastFrame())) return staysStill;
  // Never negative, even when the current frame has a step time below the clock.
  return std::max(0.0, m_frames[m_currentIndex].stepTime - m_clock);
}

bool Animation::loaded() const {
  for (const auto& frame : m_frames) {
    // A frame without a sprite counts as not loaded.
    if (!frame.sprite || !frame.sprite->loaded()) return false;
  }
  return true;
}

}  // namespace spritecore
