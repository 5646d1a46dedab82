/*
 * Sends play, stop and volume commands to the library through a process-wide table of replaceable
 * calls, dropping any failure. Also converts a volume fraction into the library's integer volume
 * and a displayed percent.
 */
#include "native_sound.h"

#include <cmath>
#include <functional>

#include "api/backend.h"
#include "helper/guard.h"

namespace {

// A sound that cannot be played is silently missing.
void dropFailure(const std::function<void()>& call) { guarded("sound", call); }

// Each call reaches the backend only when it runs, not when the table is built.
NativeSound libraryCalls() {
  NativeSound calls;
  calls.play = [](const QString& path) { dropFailure([&] { Backend::backendFacade().Game.playSound(path); }); };
  calls.stop = [] { dropFailure([] { Backend::backendFacade().Game.stopSound(); }); };
  calls.setVolume = [](int volume) { dropFailure([&] { Backend::backendFacade().Game.setVolume(volume); }); };
  return calls;
}

}  // namespace

// Built on first use; code may replace single members, and resetNativeSound puts back the library
// calls.
NativeSound& nativeSound() {
  static NativeSound calls = libraryCalls();
  return calls;
}

void resetNativeSound() { nativeSound() = libraryCalls(); }

// Clamps to the range 0.0 to 1.0.
double boundedVolume(double volume) {
  if (!(volume > 0.0)) return 0.0;  // also not a number
  return volume < 1.0 ? volume : 1.0;
}

// Truncates: 0.809 gives 80, and 1.5 is clamped first and gives 100.
int nativeVolume(double volume) { return static_cast<int>(boundedVolume(volume) * 100.0); }

// Rounds instead: 0.809 gives 81, so this can differ by one from nativeVolume.
int volumePercent(double volume) { return static_cast<int>(std::lround(boundedVolume(volume) * 100.0)); }
