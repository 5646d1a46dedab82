#pragma once

#include <QString>

#include <functional>

// The game library's three sound calls (it plays every sound itself): play a
// file, stop the sound, set the one volume 0..100. Their answers are never
// read, and a failing call is dropped: a sound that cannot play is simply
// missing. The calls can be replaced (tests record them).
struct NativeSound {
  std::function<void(const QString& path)> play;
  std::function<void()> stop;
  std::function<void(int volume)> setVolume;
};

NativeSound& nativeSound();
// Puts the calls back to the game library's.
void resetNativeSound();

// The native volume for a volume 0.0..1.0: times 100, cut toward zero.
int nativeVolume(double volume);
