/*
 * Plays and stops the lake sound through the native sound player and applies the client's volume
 * rule, keeping the last audible volume in the preferences whenever the sound is muted.
 */
#include "backgroundaudio.h"

#include "models/providers/global_state.h"
#include "models/providers/preferences.h"
#include "native_sound.h"

namespace {
Preferences& preferences() { return globalStateContainer().read(sharedPrefsProvider); }
inline constexpr double unmuteFloor = 0.1;
}  // namespace

BackgroundAudio::BackgroundAudio() { nativeSound().setVolume(nativeVolume(preferences().volume())); }

BackgroundAudio& BackgroundAudio::instance() {
  static BackgroundAudio audio;
  return audio;
}

void BackgroundAudio::loadFile() { nativeSound().play(QStringLiteral("audio/lake_sound.mp3")); }

void BackgroundAudio::setVolume(double volume) {
  // For example, muting while the stored volume is 0.6 stores 0.6 as the last volume; muting while
  // it is already 0 stores 0.1.
  if (volume == 0.0) {
    const double stored = preferences().volume();
    preferences().setLastVolume(stored != 0.0 ? stored : unmuteFloor);
  }
  nativeSound().setVolume(nativeVolume(volume));
}

void BackgroundAudio::stopAudio() { nativeSound().stop(); }
