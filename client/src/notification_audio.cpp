/*
 * Plays every game sound through the native sound calls. The single instance sets the native
 * volume from the stored preference when it is first made. `playSound` reads that preference again
 * on each call and defers the play through a Qt single-shot timer on the application object.
 */
#include "notification_audio.h"

#include <QCoreApplication>
#include <QTimer>

#include "models/providers/global_state.h"
#include "models/providers/preferences.h"
#include "native_sound.h"

namespace {
double storedVolume() { return globalStateContainer().read(sharedPrefsProvider).volume(); }
}  // namespace

NotificationAudio::NotificationAudio() { nativeSound().setVolume(nativeVolume(storedVolume())); }

NotificationAudio& NotificationAudio::instance() {
  static NotificationAudio audio;
  return audio;
}

void NotificationAudio::playSound(const QString& soundFile, std::chrono::milliseconds delay) {
  const double volume = storedVolume();
  // Only an exact 0 returns before any timer starts. A tiny positive volume still schedules a
  // play, even though `nativeVolume` cuts something like 0.005 down to 0.
  if (volume == 0.0) return;
  const QString path = m_prefix + soundFile;
  QTimer::singleShot(delay, QCoreApplication::instance(), [volume, path] {
    // The native volume is one shared setting that `setVolume` can change during the delay, so the
    // volume read when the sound was asked for is put back just before playing.
    nativeSound().setVolume(nativeVolume(volume));
    nativeSound().play(path);
  });
}

void NotificationAudio::loadFile(const QString& soundFile) { nativeSound().play(m_prefix + soundFile); }

void NotificationAudio::setVolume(double volume) { nativeSound().setVolume(nativeVolume(volume)); }

void NotificationAudio::stopAudio() { nativeSound().stop(); }
