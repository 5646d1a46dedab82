#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace bcr {

// The library's sound: M99 play, M100 stop, M101 volume. Calls only post a
// command and return at once. The sink is replaceable:
//  - device: SDL2_mixer on its own thread; silent when no device opens;
//  - null: nothing at all (headless runs, BCR_AUDIO=null);
//  - record: keeps "setVolume n" / "play path" / "stop" lines for tests.
class SoundOutput {
 public:
  enum class Sink { Device, Null, Record };
  static Sink sinkFromString(std::string_view name, Sink fallback);

  static SoundOutput& instance();

  // Plays "audio/<name>" once ("audio/lake_sound.mp3" loops until stop());
  // a path that is not one of the library's sounds does nothing and leaves
  // nothing behind.
  void play(std::string_view path);
  void stop();
  // 0 to 100; a larger number counts as 100, anything else is ignored.
  void setVolume(std::string_view value);

  void setSink(Sink sink);
  std::vector<std::string> recorded();
  void clearRecorded();

  // The device sink's work: commands not yet handled by the audio thread, and
  // the decoded sounds it keeps (never more than the library ships).
  struct DeviceState {
    std::uint64_t pending = 0;
    std::size_t keptSounds = 0;
  };
  DeviceState deviceState();

 private:
  SoundOutput();
  void post(std::string command);
  void runDevice();

  std::mutex m_mutex;
  std::condition_variable m_wake;
  Sink m_sink = Sink::Device;
  std::vector<std::string> m_recorded;
  static constexpr std::size_t kMaxQueued = 256;
  std::deque<std::string> m_queue;
  bool m_workerStarted = false;
  std::uint64_t m_posted = 0;
  std::uint64_t m_handled = 0;
  std::size_t m_keptSounds = 0;
};

}  // namespace bcr
