#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "spritecore/image_fetch.h"
#include "spritecore/sprite.h"

namespace spritecore {

// One frame: a sprite and the seconds it stays.
struct Frame {
  std::shared_ptr<Sprite> sprite;
  double stepTime = 0.1;
};

// A sequence of frames with a clock. Looping by default; an explosion plays once.
class Animation {
 public:
  // `amount` frames of one row of a sheet: frame i at x = i × frameWidth. The
  // frame height comes before the width; `amountPerRow` has no effect.
  // Throws `EngineError` when amount < 1.
  static Animation sequenced(const QString& path, int amount, const ImageFetch& fetch, double frameHeight,
                             double frameWidth, int amountPerRow = 0, double stepTime = 0.1);
  // One frame per sprite. Throws "You must have at least one frame!" on an empty list.
  static Animation spriteList(std::vector<std::shared_ptr<Sprite>> sprites, double stepTime);

  void update(double dt);
  bool done() const;
  // Seconds until the next frame shows; `staysStill` for one frame or a finished run.
  double secondsToNextFrame() const;
  bool loaded() const;
  const std::shared_ptr<Sprite>& getSprite() const { return m_frames[m_currentIndex].sprite; }
  bool isSingleFrame() const { return m_frames.size() == 1; }
  bool isLastFrame() const { return m_currentIndex + 1 == m_frames.size(); }

  const std::vector<Frame>& frames() const { return m_frames; }
  std::size_t currentIndex() const { return m_currentIndex; }
  double clock() const { return m_clock; }
  bool loop = true;

 private:
  explicit Animation(std::vector<Frame> frames);

  std::vector<Frame> m_frames;
  std::size_t m_currentIndex = 0;
  double m_clock = 0;
};

}  // namespace spritecore
