#include <SDL.h>
#include <sodium.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "support/stand_in_test.h"

namespace {

using nlohmann::json;

class ResourcesAndSound : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    control({{"cmd", "sound"}, {"sink", "record"}});
  }
  void TearDown() override {
    control({{"cmd", "sound"}, {"sink", "null"}});
    StandInTest::TearDown();
  }
  json soundLog() { return control({{"cmd", "soundlog"}}).at("log"); }
};

TEST_F(ResourcesAndSound, PathsOutsideTheResourceRootAnswerNothing) {
  const std::string refused[] = {"",
                                 "/etc/passwd",
                                 "../bcr.db",
                                 "icons/../../bcr.db",
                                 "icons/./chat.png",
                                 "icons//chat.png",
                                 "icons\\chat.png",
                                 "C:/Windows/win.ini",
                                 "C:icons/chat.png",
                                 "http://example.com/a.png",
                                 "file:///etc/passwd",
                                 "icons/chat.png/",
                                 "icons/ch at.png",
                                 "no/such/resource.png"};
  for (const auto& path : refused) EXPECT_EQ(call("M91", path), "") << path;
}

TEST_F(ResourcesAndSound, ResourcesWorkWithoutASessionAndDecodeAsBase64) {
  const std::string text = call("M91", "strings/app_strings.json");
  ASSERT_FALSE(text.empty()) << "the resource table is built into the library";
  EXPECT_EQ(text.size() % 4, 0u);
  EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  std::string decoded(text.size(), '\0');
  std::size_t length = 0;
  ASSERT_EQ(sodium_base642bin(reinterpret_cast<unsigned char*>(decoded.data()), decoded.size(), text.data(),
                              text.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL),
            0);
  decoded.resize(length);
  const json strings = json::parse(decoded, nullptr, false);
  ASSERT_TRUE(strings.is_array() && !strings.empty()) << decoded.substr(0, 80);
  EXPECT_TRUE(strings.at(0).contains("area") && strings.at(0).contains("message")) << strings.at(0).dump();
  EXPECT_EQ(call("M91", "strings/app_strings.json"), text) << "the same text every time";
}

TEST_F(ResourcesAndSound, SoundCallsAreRecordedInOrder) {
  call("M101", "56");
  call("M99", "audio/level_up.mp3");
  call("M100");
  call("M99", "audio/lake_sound.mp3");
  EXPECT_EQ(soundLog(), json::array({"setVolume 56", "play audio/level_up.mp3", "stop", "play audio/lake_sound.mp3"}));
}

TEST_F(ResourcesAndSound, BadSoundArgumentsDoNothing) {
  for (const char* path : {"level_up.mp3", "audio/../bcr.db", "/audio/x.mp3", "images/x.png", "audio/", ""}) {
    EXPECT_FALSE(call("M99", path).empty());
  }
  for (const char* volume : {"loud", "-5", "", "1e2", "12345678901234567890"}) call("M101", volume);
  call("M101", "150");
  EXPECT_EQ(soundLog(), json::array({"setVolume 100"}));
}

TEST_F(ResourcesAndSound, UnknownSoundNamesAreRefusedAndNotKept) {
  const auto playUnknown = [&] {
    for (int n = 0; n < 2000; ++n) call("M99", "audio/no_such_sound_" + std::to_string(n) + ".mp3");
  };
  playUnknown();
  EXPECT_EQ(soundLog().size(), 0u) << "an unknown name is not played";
  if (std::getenv("SDL_AUDIODRIVER") == nullptr) GTEST_SKIP() << "the device part needs SDL_AUDIODRIVER=dummy";

  control({{"cmd", "sound"}, {"sink", "device"}});
  playUnknown();
  call("M99", "audio/level_up.mp3");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  json state = control({{"cmd", "soundlog"}});
  while (state.at("pending") != 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    state = control({{"cmd", "soundlog"}});
  }
  ASSERT_EQ(state.at("pending"), 0) << "the audio thread never caught up";
  EXPECT_EQ(state.at("keptSounds"), 1) << "only the one sound the library ships is kept";
}

TEST_F(ResourcesAndSound, VersionAndSoundNeedNoSession) {
  EXPECT_EQ(call("M92"), "BrineCrest 1.0.0");
  call("M99", "audio/level_up.mp3");
  EXPECT_EQ(soundLog().size(), 1u);
}

TEST_F(ResourcesAndSound, OpeningTheAudioDeviceLeavesTheHostsSignalsAlone) {
  if (std::getenv("SDL_AUDIODRIVER") == nullptr) GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy";
  control({{"cmd", "sound"}, {"sink", "device"}});
  call("M99", "audio/level_up.mp3");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (SDL_WasInit(SDL_INIT_AUDIO) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the audio device was never opened";
  for (int signal : {SIGINT, SIGTERM}) {
    struct sigaction current {};
    ASSERT_EQ(sigaction(signal, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_DFL) << "signal " << signal;
  }
}

}  // namespace
