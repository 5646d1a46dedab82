#pragma once

// The background sound of the lake, played by the game library while the
// splash screen shows, and the volume rule of the whole client. One instance
// for the process; making it sets the native volume from the `volume`
// preference. UI thread only.
class BackgroundAudio {
 public:
  static BackgroundAudio& instance();

  // Plays "audio/lake_sound.mp3" (once, at start-up).
  void loadFile();
  // Mute rule, then the native volume: `volume` 0 stores the stored volume as
  // `lastVolume` (0.1 when the stored volume is already 0). Never writes `volume`.
  void setVolume(double volume);
  // Stops the library's sound.
  void stopAudio();

 private:
  BackgroundAudio();
};
