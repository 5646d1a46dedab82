#include "core/audio/sound_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <map>

#include "core/base/resource_store.h"
#include "core/base/text_rules.h"

namespace bcr {

namespace {

constexpr std::string_view kAudioFolder = "audio/";
constexpr std::string_view kLoopingSound = "audio/lake_sound.mp3";

// Owns the mixer on the audio thread: opened on first use, chunks decoded once.
class Mixer {
 public:
  bool open() {
    if (m_tried) return m_open;
    m_tried = true;
    // A library must leave the host's SIGINT and SIGTERM alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    m_open = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
    if (m_open) Mix_AllocateChannels(16);
    return m_open;
  }

  void run(const std::string& command) {
    if (!open()) return;
    if (command == "stop") {
      Mix_HaltChannel(-1);
    } else if (command.rfind("setVolume ", 0) == 0) {
      m_volume = std::atoi(command.c_str() + 10) * MIX_MAX_VOLUME / 100;
      Mix_Volume(-1, m_volume);
    } else if (command.rfind("play ", 0) == 0) {
      play(command.substr(5));
    }
  }

  std::size_t keptSounds() const { return m_chunks.size(); }

 private:
  void play(const std::string& path) {
    Mix_Chunk* chunk = load(path);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, path == kLoopingSound ? -1 : 0);
    if (channel >= 0) Mix_Volume(channel, m_volume);
  }

  // Decodes a sound of the resource table once and keeps it; a path outside
  // the table is never kept, so the cache holds at most the table's sounds.
  Mix_Chunk* load(const std::string& path) {
    auto found = m_chunks.find(path);
    if (found != m_chunks.end()) return found->second;
    const auto bytes = resources::find(path);
    if (!bytes) return nullptr;
    Mix_Chunk* chunk = nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (source) chunk = Mix_LoadWAV_RW(source, 1);
    m_chunks[path] = chunk;
    return chunk;
  }

  bool m_tried = false;
  bool m_open = false;
  int m_volume = MIX_MAX_VOLUME;
  std::map<std::string, Mix_Chunk*> m_chunks;
};

}  // namespace

SoundOutput::Sink SoundOutput::sinkFromString(std::string_view name, Sink fallback) {
  if (name == "device") return Sink::Device;
  if (name == "null") return Sink::Null;
  if (name == "record") return Sink::Record;
  return fallback;
}

SoundOutput& SoundOutput::instance() {
  // Never destroyed: the audio thread may still be waiting when the process ends.
  static SoundOutput* output = new SoundOutput();
  return *output;
}

SoundOutput::SoundOutput() {
  const char* sink = std::getenv("BCR_AUDIO");
  m_sink = sinkFromString(sink ? sink : "", Sink::Device);
}

void SoundOutput::play(std::string_view path) {
  // Only the sounds the library ships are played; any other name is dropped
  // here, before it is copied or queued.
  if (path.substr(0, kAudioFolder.size()) != kAudioFolder || !resources::find(path)) return;
  post("play " + std::string(path));
}

void SoundOutput::stop() { post("stop"); }

void SoundOutput::setVolume(std::string_view value) {
  const std::optional<std::int64_t> volume = text::parseDecimal(value);
  if (!volume) return;
  post("setVolume " + std::to_string(*volume > 100 ? 100 : *volume));
}

void SoundOutput::setSink(Sink sink) {
  std::lock_guard lock(m_mutex);
  m_sink = sink;
}

std::vector<std::string> SoundOutput::recorded() {
  std::lock_guard lock(m_mutex);
  return m_recorded;
}

void SoundOutput::clearRecorded() {
  std::lock_guard lock(m_mutex);
  m_recorded.clear();
}

void SoundOutput::post(std::string command) {
  std::lock_guard lock(m_mutex);
  switch (m_sink) {
    case Sink::Null:
      return;
    case Sink::Record:
      if (m_recorded.size() < 10000) m_recorded.push_back(std::move(command));
      return;
    case Sink::Device:
      if (m_queue.size() >= kMaxQueued) return;
      m_queue.push_back(std::move(command));
      ++m_posted;
      if (!m_workerStarted) {
        m_workerStarted = true;
        std::thread([this] { runDevice(); }).detach();
      }
      m_wake.notify_one();
      return;
  }
}

void SoundOutput::runDevice() {
  Mixer mixer;
  for (;;) {
    std::string command;
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [this] { return !m_queue.empty(); });
      command = std::move(m_queue.front());
      m_queue.pop_front();
    }
    mixer.run(command);
    std::lock_guard lock(m_mutex);
    m_keptSounds = mixer.keptSounds();
    ++m_handled;
  }
}

SoundOutput::DeviceState SoundOutput::deviceState() {
  std::lock_guard lock(m_mutex);
  return {m_posted - m_handled, m_keptSounds};
}

}  // namespace bcr
