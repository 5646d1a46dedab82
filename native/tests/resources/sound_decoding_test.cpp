/*
 * Loads every audio/ table entry through SDL2_mixer straight from memory, once as an effect chunk
 * and once as music. The fixture opens audio on the dummy driver and skips the test when even that
 * cannot start.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "resource_table.h"

namespace {

// Every sound decodes from memory the way the library plays it: SDL2_mixer
// recognises the container by content, whatever the file's name says.
class SoundDecoding : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps any SDL_AUDIODRIVER already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_AUDIO) != 0) GTEST_SKIP() << "no audio subsystem: " << SDL_GetError();
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
      SDL_Quit();
      GTEST_SKIP() << "no audio output, not even the dummy one: " << Mix_GetError();
    }
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_Quit();
  }
};

TEST_F(SoundDecoding, EverySoundLoadsAsAnEffectAndAsMusic) {
  int sounds = 0;
  for (const auto& entry : bcr::resources::table()) {
    if (!entry.path.starts_with("audio/")) continue;
    ++sounds;
    const int size = static_cast<int>(entry.bytes.size());
    // Passing 1 makes SDL close the memory stream once loading finishes, so each load needs its
    // own SDL_RWFromConstMem; alen above zero means decoding produced samples.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(entry.bytes.data(), size), 1);
    EXPECT_NE(chunk, nullptr) << entry.path << ": " << Mix_GetError();
    if (chunk) {
      EXPECT_GT(chunk->alen, 0u) << entry.path;
      Mix_FreeChunk(chunk);
    }
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(entry.bytes.data(), size), 1);
    EXPECT_NE(music, nullptr) << entry.path << ": " << Mix_GetError();
    if (music) Mix_FreeMusic(music);
  }
  // Fails if the loop found no audio/ entries, so the test cannot pass vacuously.
  EXPECT_GT(sounds, 0);
}

}  // namespace
