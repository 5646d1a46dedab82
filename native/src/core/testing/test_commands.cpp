/*
 * Dispatches the test control's commands, each a JSON object chosen by its "cmd" text. Commands
 * that read or change the session, clock, random generator or encounter and catch settings run
 * inside Core::instance().locked(); those on process-wide singletons (call hooks, sound output)
 * and reset and reopen run outside it. Every answer is {"ok":true,...} or a refusal with an error
 * text, while a missing or mistyped key throws the JSON library's exception out of runCommand.
 * Game data changed by set and scenario is first read back as a GameState, so a document that does
 * not convert never reaches the session.
 */
#include "core/testing/test_commands.h"

#include <filesystem>
#include <iterator>
#include <map>

#include "core/audio/sound_output.h"
#include "core/base/call_hooks.h"
#include "core/core.h"
#include "core/testing/test_events.h"
#include "core/testing/test_market_branches.h"
#include "core/testing/test_scenarios.h"

namespace bcr::testing {

namespace {

using nlohmann::json;

json ok() { return {{"ok", true}}; }
json refused(const std::string& error) { return {{"ok", false}, {"error", error}}; }

json locked(const std::function<json(Context&)>& work) { return Core::instance().locked(work); }

// Replaces the session's game data by `next`, checked by reading it back.
json replaceState(Context& c, const json& next) {
  Session& session = c.requireSession();
  // Converting to GameState is the check: a document that does not read as a game throws here,
  // before the session is touched.
  GameState state = next.get<GameState>();
  session.state = std::move(state);
  // The whole state may have changed, so the world's dirty flag is set, as the dirty command does.
  session.state.worldDirty = true;
  c.commit();
  return ok();
}

json clock(const json& command) {
  return locked([&](Context& c) {
    // Any mode other than "manual" means real time. The keys are applied in this order, so in one
    // command set takes effect before advance.
    if (command.contains("mode")) {
      c.clock.setMode(command.at("mode").get<std::string>() == "manual" ? SimClock::Mode::Manual
                                                                        : SimClock::Mode::Real);
    }
    if (command.contains("speed")) c.clock.setSpeed(command.at("speed").get<double>());
    if (command.contains("set")) c.clock.set(command.at("set").get<std::int64_t>());
    if (command.contains("advance")) c.clock.advance(command.at("advance").get<std::int64_t>());
    return json{{"ok", true}, {"now", c.now()}};
  });
}

json status(const json& command) {
  return locked([&](Context& c) {
    // A key present with a non-empty string sets that status; present with anything else (null,
    // "", a number) clears it; absent leaves it unchanged.
    const auto word = [&](const char* key, std::optional<std::string>& slot) {
      if (!command.contains(key)) return;
      const json& value = command.at(key);
      slot = value.is_string() && !value.get<std::string>().empty() ? std::optional(value.get<std::string>())
                                                                    : std::nullopt;
    };
    word("chain", c.status.chain);
    word("network", c.status.network);
    word("wallet", c.status.wallet);
    return ok();
  });
}

json dump() {
  return locked([](Context& c) {
    // gameReads appears only while a store is open, and the session, state and chat parts only
    // while someone is logged in.
    json out{{"ok", true}, {"now", c.now()}, {"dataDir", c.dataDir.string()}, {"loggedIn", c.session.has_value()}};
    if (c.store) out["gameReads"] = c.store->gameReads();
    if (c.session) {
      const Session& s = *c.session;
      out["session"] = {{"playerId", s.playerId},      {"userName", s.userName},
                        {"walletId", s.walletId},      {"addresses", s.addresses},
                        {"chatRoom", s.chat.filter()}, {"shopRevision", s.shopRevision},
                        {"loginAt", s.loginAt},        {"passphraseCheckedUntil", s.passphraseCheckedUntil}};
      out["state"] = s.state;
      // Puts the rooms the session keeps beside the count of rooms stored in the database.
      out["chat"] = {{"roomsKept", s.chat.keptRooms()}, {"roomsStored", c.openStore().chatRoomCount()}};
    }
    return out;
  });
}

json sound(const json& command) {
  SoundOutput& output = SoundOutput::instance();
  // soundlog answers the recorded output and clears it afterwards only when asked; any other
  // command here switches the sink and always clears the record.
  if (command.value("cmd", "") == "soundlog") {
    const SoundOutput::DeviceState device = output.deviceState();
    json out{{"ok", true}, {"log", output.recorded()}, {"pending", device.pending}, {"keptSounds", device.keptSounds}};
    if (command.value("clear", false)) output.clearRecorded();
    return out;
  }
  const std::string sink = command.value("sink", "");
  // The sink name is read with Null as the fallback.
  output.setSink(SoundOutput::sinkFromString(sink, SoundOutput::Sink::Null));
  output.clearRecorded();
  return ok();
}

json calls(const json& command) {
  CallHooks& hooks = CallHooks::instance();
  // With clear the recorded calls are emptied and not returned.
  if (command.value("clear", false)) {
    hooks.clearCalls();
    return ok();
  }
  return {{"ok", true}, {"calls", hooks.calls()}};
}

json stateCommand(const std::string& cmd, const json& command) {
  return locked([&](Context& c) -> json {
    Session& session = c.requireSession();
    if (cmd == "event") return queueEvent(c, command);
    if (cmd == "set") {
      // Writes one value at a JSON pointer, for example "/balanceSat", into a copy of the state;
      // the copy replaces the session's only if it reads back as a GameState.
      json state = session.state;
      state[json::json_pointer(command.at("pointer").get<std::string>())] = command.at("value");
      return replaceState(c, state);
    }
    if (cmd == "scenario") {
      // Without "json" a named scenario is loaded; with it the object is merged as a JSON merge
      // patch, where a null value removes its key.
      if (!command.contains("json")) return loadScenario(c, command.value("name", ""));
      json state = session.state;
      state.merge_patch(command.at("json"));
      return replaceState(c, state);
    }
    if (cmd == "market") return marketCommand(c, command);
    if (cmd == "dirty") {
      session.state.worldDirty = true;
      c.commit();
      return ok();
    }
    // Only "chatter" reaches this line among the names runCommand routes here; without "enabled"
    // it is turned on.
    c.chatter = command.value("enabled", true);
    return ok();
  });
}

}  // namespace

json runCommand(const json& command) {
  const std::string cmd = command.value("cmd", "");
  if (cmd == "reset") {
    // The folder is emptied: refuse anything that is not a folder of its own.
    const std::filesystem::path dir = command.at("dataDir").get<std::string>();
    // Counts path elements with the root: "/a/b" gives three (/, a, b), the least allowed, and a
    // path that lexically_normal would change, such as one with "..", is refused.
    const auto parts = std::distance(dir.begin(), dir.end());
    if (!dir.is_absolute() || parts < 3 || dir.lexically_normal() != dir) {
      return refused("reset needs an absolute folder path at least two levels deep");
    }
    // Hooks are cleared before the core is reset, so latencies and injected answers do not carry
    // over into the new folder.
    CallHooks::instance().clear();
    Core::instance().reset(dir);
    return ok();
  }
  if (cmd == "reopen") {
    Core::instance().reopen();
    return ok();
  }
  if (cmd == "seed") {
    return locked([&](Context& c) {
      // A fixed seed makes later random draws, such as battle rounds, repeat from run to run.
      c.rng.seed(command.at("value").get<std::uint64_t>());
      return ok();
    });
  }
  if (cmd == "clock") return clock(command);
  if (cmd == "encounters") {
    return locked([&](Context& c) {
      // A key counts only when it holds a number; otherwise that override is cleared and the
      // game's own chance applies again.
      const auto number = [&](const char* key) { return command.contains(key) && command.at(key).is_number(); };
      c.encounterChance = number("chance") ? std::optional(command.at("chance").get<double>()) : std::nullopt;
      c.encounterPercent = number("percent") ? std::optional(command.at("percent").get<std::int64_t>()) : std::nullopt;
      return ok();
    });
  }
  if (cmd == "latency") {
    // The latency applies to the named export; ms defaults to 0.
    CallHooks::instance().setLatency(command.at("symbol").get<std::string>(), command.value("ms", 0));
    return ok();
  }
  if (cmd == "inject") {
    // The injected answer is used for `times` calls, 1 unless given.
    CallHooks::instance().inject(command.at("symbol").get<std::string>(), command.at("answer").get<std::string>(),
                                 command.value("times", 1));
    return ok();
  }
  if (cmd == "catch") {
    // The next fishing trip past the cooldown lands this catch (or nothing).
    return locked([&](Context& c) {
      // The answer is kept as its JSON text, so a null answer is stored as "null", the catch of
      // nothing.
      c.scriptedCatch = command.at("answer").dump();
      return ok();
    });
  }
  if (cmd == "status") return status(command);
  if (cmd == "dump") return dump();
  if (cmd == "calls") return calls(command);
  if (cmd == "sound" || cmd == "soundlog") return sound(command);
  if (cmd == "event" || cmd == "set" || cmd == "scenario" || cmd == "dirty" || cmd == "chatter" || cmd == "market") {
    return stateCommand(cmd, command);
  }
  // A command not matched above is answered as a refusal rather than thrown.
  return refused("Unknown command: " + cmd);
}

}  // namespace bcr::testing
