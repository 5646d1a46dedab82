#pragma once

#include <QPointer>
#include <QToolButton>
#include <QWidget>

#include "widgets/kit/glyph.h"

class Navigator;
class PlasmaBackground;
class VectorAnimationPlayer;

// The splash screen, shown while the player logs in and the first data
// loads: the plasma background, the library's splash animation stretched
// over it ("animations/splash.flr", animation "splash"), and a white volume
// button in the top-right corner that silences or restores the native sound
// without touching the stored volume. When the animation cannot be fetched or
// decoded, the background and the button still show. While a dialog's
// barrier covers the splash (the EULA, the passphrase form, a message box),
// the background and the animation stand still; they go on when it closes.
class SplashScreen : public QWidget {
  Q_OBJECT
 public:
  explicit SplashScreen(QWidget* parent = nullptr);

  Glyph volumeGlyph() const { return m_glyph; }
  VectorAnimationPlayer* animation() const { return m_animation; }
  PlasmaBackground* plasma() const { return m_plasma; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void toggleVolume();
  void showGlyph();
  void loadAnimation();
  void followRoutes();

  Glyph m_glyph;
  PlasmaBackground* m_plasma;
  VectorAnimationPlayer* m_animation;
  QToolButton* m_volume;
  QPointer<Navigator> m_navigator;
};
