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

// A volume preference brought into 0.0..1.0: a value past either end counts
// as that end, and one that is not a number as 0.
double boundedVolume(double volume);
// The native volume for a volume 0.0..1.0: times 100, cut toward zero (0.57
// gives 56), after `boundedVolume`.
int nativeVolume(double volume);
// The volume as a whole percentage for the player, rounded (0.29 gives 29),
// after `boundedVolume`.
int volumePercent(double volume);
