#pragma once

#include <QString>

#include <chrono>

// Every sound effect of the game, played by the game library by file name
// inside the sound folder ("audio/"). Nothing plays while the `volume`
// preference is 0. One instance for the process; making it sets the native
// volume from the `volume` preference. UI thread only.
class NotificationAudio {
 public:
  static NotificationAudio& instance();

  void setFolder(const QString& prefix) { m_prefix = prefix; }
  QString folder() const { return m_prefix; }

  // Reads the volume now; at 0 does nothing at all. Otherwise, after `delay`
  // (zero: the next event-loop step), puts the native volume back to the
  // volume read now and plays the folder joined with `soundFile`.
  void playSound(const QString& soundFile, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
  // Plays the folder joined with `soundFile` at once.
  void loadFile(const QString& soundFile);
  // Sets the native volume only; no preference changes.
  void setVolume(double volume);
  void stopAudio();

 private:
  NotificationAudio();
  QString m_prefix;
};
