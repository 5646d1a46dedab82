// Exports of the frame: account, loop, chat, database read, version,
// resources and sound.
#include "bcr_1_0.h"
#include "core/services/account_service.h"
#include "core/audio/sound_output.h"
#include "core/core.h"
#include "core/services/chat_service.h"
#include "core/services/loop_service.h"
#include "core/services/resource_server.h"
#include "core/services/wallet_read.h"
#include "exports/export_barrier.h"

using namespace bcr;
using namespace bcr::exports;

extern "C" {

// The passphrase copy is wiped by `CallArgs` when the call returns. A refusal answers an envelope
// with errorId 1, and an internal error answers one with errorId 99.
BCR_API const char* M13(const char* passphrase) {
  return call(__func__, ResultForm::Envelope, {passphrase},
              [](const Args& a) { return account::testConnection(a[0]); });
}

BCR_API const char* M14(const char* passphrase, const char* userName) {
  return call(__func__, ResultForm::Envelope, {passphrase, userName},
              [](const Args& a) { return account::initialize(a[0], a[1]); });
}

BCR_API const char* M15(void) {
  return call(__func__, ResultForm::Envelope, {}, [](const Args&) { return loop::answer(); });
}

BCR_API const char* M17(const char* query) {
  return call(__func__, ResultForm::Envelope, {query}, [](const Args& a) { return wallet_read::answer(a[0]); });
}

BCR_API const char* M19(const char* message, const char* userName) {
  return call(__func__, ResultForm::Envelope, {message, userName},
              [](const Args& a) { return chat::send(a[0], a[1]); });
}

// The room is only set, so the answer is a fixed "OK". Any exception answers "ERROR" instead.
BCR_API const char* M20(const char* room) {
  return call(__func__, ResultForm::Unread, {room}, [](const Args& a) {
    chat::setRoom(a[0]);
    return std::string("OK");
  });
}

// The player id is returned as decimal text. On any failure the answer is "0".
BCR_API const char* M36(void) {
  return call(__func__, ResultForm::PlayerId, {}, [](const Args&) { return std::to_string(account::playerId()); });
}

// A failure answers "FALSE", which cannot be told apart from a real "not first run".
BCR_API const char* M90(void) {
  return call(__func__, ResultForm::Bool, {}, [](const Args&) { return boolWord(account::isFirstRun()); });
}

// Any failure answers "", which reads as zero bytes of resource.
BCR_API const char* M91(const char* path) {
  return call(__func__, ResultForm::Resource, {path}, [](const Args& a) { return resource_server::base64(a[0]); });
}

BCR_API const char* M92(void) {
  return call(__func__, ResultForm::Text, {}, [](const Args&) { return Core::instance().versionString(); });
}

// A thrown error answers "FALSE", the same text as a wrong passphrase. The passphrase copy is
// wiped afterwards.
BCR_API const char* M94(const char* passphrase) {
  return call(__func__, ResultForm::Bool, {passphrase},
              [](const Args& a) { return boolWord(account::testPassphrase(a[0])); });
}

// The sound commands return a fixed "OK" and never pass on a result from the player. Only an
// exception changes the answer, and then it is "ERROR".
BCR_API const char* M99(const char* soundPath) {
  return call(__func__, ResultForm::Unread, {soundPath}, [](const Args& a) {
    SoundOutput::instance().play(a[0]);
    return std::string("OK");
  });
}

BCR_API const char* M100(void) {
  return call(__func__, ResultForm::Unread, {}, [](const Args&) {
    SoundOutput::instance().stop();
    return std::string("OK");
  });
}

BCR_API const char* M101(const char* volume) {
  return call(__func__, ResultForm::Unread, {volume}, [](const Args& a) {
    SoundOutput::instance().setVolume(a[0]);
    return std::string("OK");
  });
}

}  // extern "C"
