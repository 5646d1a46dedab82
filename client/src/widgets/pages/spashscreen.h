#pragma once

#include <QToolButton>
#include <QWidget>

#include "widgets/common_widgets/glyph.h"

class PlasmaBackground;
class VectorAnimationPlayer;

// The splash screen, shown while the player logs in and the first data
// loads: the plasma background, the library's splash animation stretched
// over it ("animations/splash.flr", animation "splash"), and a white volume
// button in the top-right corner that silences or restores the native sound
// without touching the stored volume. When the animation cannot be fetched or
// decoded, the background and the button still show.
class SplashScreen : public QWidget {
  Q_OBJECT
 public:
  explicit SplashScreen(QWidget* parent = nullptr);

  Glyph volumeGlyph() const { return m_glyph; }
  VectorAnimationPlayer* animation() const { return m_animation; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void toggleVolume();
  void showGlyph();
  void loadAnimation();

  Glyph m_glyph;
  PlasmaBackground* m_plasma;
  VectorAnimationPlayer* m_animation;
  QToolButton* m_volume;
};
