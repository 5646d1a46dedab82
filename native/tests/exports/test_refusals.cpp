#include <dlfcn.h>

#include <array>
#include <vector>

#include "support/stand_in_test.h"

namespace {

using nlohmann::json;

enum class Form { Envelope, Ok, Bool, View, Null, Empty, PlayerId, HomeCity, Unread };

struct Export {
  const char* symbol;
  int arity;
  Form form;
};

// Calls an export of any arity with these arguments (as many as it takes).
std::string callWith(const Export& e, const std::vector<std::string>& args) {
  void* fn = LibraryHandle::instance().symbol(e.symbol);
  auto a = [&](std::size_t i) { return args.at(i).c_str(); };
  using F0 = const char* (*)();
  using F1 = const char* (*)(const char*);
  using F2 = const char* (*)(const char*, const char*);
  using F3 = const char* (*)(const char*, const char*, const char*);
  using F4 = const char* (*)(const char*, const char*, const char*, const char*);
  using F6 = const char* (*)(const char*, const char*, const char*, const char*, const char*, const char*);
  const char* out = nullptr;
  switch (e.arity) {
    case 0:
      out = reinterpret_cast<F0>(fn)();
      break;
    case 1:
      out = reinterpret_cast<F1>(fn)(a(0));
      break;
    case 2:
      out = reinterpret_cast<F2>(fn)(a(0), a(1));
      break;
    case 3:
      out = reinterpret_cast<F3>(fn)(a(0), a(1), a(2));
      break;
    case 4:
      out = reinterpret_cast<F4>(fn)(a(0), a(1), a(2), a(3));
      break;
    case 6:
      out = reinterpret_cast<F6>(fn)(a(0), a(1), a(2), a(3), a(4), a(5));
      break;
    default:
      ADD_FAILURE() << "arity " << e.arity;
  }
  EXPECT_NE(out, nullptr) << e.symbol;
  return out ? out : "";
}

// Calls an export of any arity with the same argument in every place.
std::string callAny(const Export& e, const std::string& argument) {
  switch (e.arity) {
    case 2:
      return callWith(e, {argument, "1"});
    case 3:
      return callWith(e, {argument, "1", "1"});
    case 4:
      return callWith(e, {argument, argument, "1", "1"});
    case 6:
      return callWith(e, {argument, argument, argument, "100", argument, "5"});
    default:
      return callWith(e, {argument});
  }
}

// The commands of the shop, custom tokens and the wallet.
const std::vector<Export>& shopAndWalletCommands() {
  static const std::vector<Export> list = {
      {"M6", 2, Form::Envelope},  {"M7", 3, Form::Envelope},  {"M12", 0, Form::Ok},       {"M22", 1, Form::Ok},
      {"M23", 0, Form::Envelope}, {"M24", 2, Form::Envelope}, {"M25", 1, Form::Envelope}, {"M26", 0, Form::Envelope},
      {"M93", 6, Form::Ok},       {"M93c", 0, Form::Ok},
  };
  return list;
}

// The commands of the market: a new player has no order to take or cancel
// and nothing pending, and callAny's price of 1 is below the minimum.
const std::vector<Export>& marketCommands() {
  static const std::vector<Export> list = {
      {"M48", 4, Form::Envelope}, {"M49", 1, Form::Envelope}, {"M50", 4, Form::Envelope}, {"M51", 1, Form::Envelope},
      {"M52", 1, Form::Envelope}, {"M53", 1, Form::Envelope}, {"M54", 0, Form::Envelope},
  };
  return list;
}

// The commands of the world and the fleet: a new player at the lake has no
// city, facility or boat, so each refuses whatever it is given.
const std::vector<Export>& worldCommands() {
  static const std::vector<Export> list = {
      {"M55", 1, Form::Ok},     {"M62", 2, Form::Ok},     {"M63", 2, Form::Ok}, {"M64", 2, Form::Ok},
      {"M67", 1, Form::Unread}, {"M68", 1, Form::Unread}, {"M69", 2, Form::Ok}, {"M70", 2, Form::Ok},
      {"M71", 4, Form::Ok},     {"M72", 4, Form::Ok},     {"M73", 1, Form::Ok}, {"M74", 1, Form::Ok},
      {"M75", 1, Form::Ok},     {"M78", 2, Form::Ok},     {"M80", 1, Form::Ok}, {"M98", 2, Form::Unread},
  };
  return list;
}

// The commands of the inventory that a new player at the lake, with no boat,
// no catch and nothing to meld, cannot use with the arguments callAny gives.
const std::vector<Export>& inventoryCommands() {
  static const std::vector<Export> list = {
      {"M29", 3, Form::Envelope}, {"M31", 2, Form::Ok}, {"M37", 1, Form::Envelope}, {"M38", 2, Form::Envelope},
      {"M39", 2, Form::Envelope}, {"M40", 3, Form::Ok}, {"M41", 4, Form::Ok},       {"M42", 0, Form::Unread},
  };
  return list;
}

// Every export that needs a session, with the form of its failure.
const std::vector<Export>& sessionExports() {
  static const std::vector<Export> list = [] {
    std::vector<Export> all = worldCommands();
    all.insert(all.end(), inventoryCommands().begin(), inventoryCommands().end());
    all.insert(all.end(), marketCommands().begin(), marketCommands().end());
    all.insert(all.end(), shopAndWalletCommands().begin(), shopAndWalletCommands().end());
    const std::vector<Export> views = {
        {"M27", 0, Form::Null},     {"M33", 1, Form::Unread},   {"M34", 1, Form::Unread},   {"M10", 0, Form::Null},
        {"M11", 0, Form::View},     {"M15", 0, Form::Envelope}, {"M16", 1, Form::Empty},    {"M17", 1, Form::Envelope},
        {"M19", 2, Form::Envelope}, {"M21", 0, Form::View},     {"M28", 1, Form::View},     {"M30", 2, Form::View},
        {"M32", 0, Form::View},     {"M35", 1, Form::Bool},     {"M36", 0, Form::PlayerId}, {"M43", 1, Form::View},
        {"M44", 2, Form::Null},     {"M45", 0, Form::Empty},    {"M46", 0, Form::Empty},    {"M47", 0, Form::Empty},
        {"M56", 0, Form::HomeCity}, {"M57", 0, Form::Bool},     {"M58", 0, Form::View},     {"M59", 1, Form::View},
        {"M60", 2, Form::View},     {"M61", 1, Form::View},     {"M65", 1, Form::View},     {"M66", 1, Form::View},
        {"M81", 0, Form::Null},     {"M82", 1, Form::View},     {"M83", 1, Form::View},     {"M84", 1, Form::View},
        {"M85", 1, Form::View},     {"M86", 1, Form::View},     {"M87", 1, Form::View},     {"M88", 0, Form::View},
        {"M89", 0, Form::View},     {"M94", 1, Form::Bool},     {"M97", 1, Form::View},
    };
    all.insert(all.end(), views.begin(), views.end());
    return all;
  }();
  return list;
}

// Every export: the lists above and the rest (whose forms are not checked
// here).
std::vector<Export> allExports() {
  std::vector<Export> all = sessionExports();
  const std::vector<Export> rest = {
      {"M8", 0, Form::Empty},   {"M13", 1, Form::Envelope}, {"M14", 2, Form::Envelope}, {"M20", 1, Form::Unread},
      {"M76", 1, Form::Unread}, {"M90", 0, Form::Bool},     {"M91", 1, Form::Empty},    {"M92", 0, Form::Empty},
      {"M96", 1, Form::Unread}, {"M99", 1, Form::Unread},   {"M100", 0, Form::Unread},  {"M101", 1, Form::Unread},
  };
  all.insert(all.end(), rest.begin(), rest.end());
  return all;
}

void expectFailureForm(const Export& e, const std::string& answer, const std::string& reason) {
  switch (e.form) {
    case Form::Envelope: {
      const json parsed = json::parse(answer);
      EXPECT_EQ(parsed.at("errorDescription"), reason) << e.symbol;
      EXPECT_EQ(parsed.at("Content"), "") << e.symbol;
      EXPECT_NE(parsed.at("errorId"), 0) << e.symbol;
      break;
    }
    case Form::Ok:
      EXPECT_EQ(answer, reason) << e.symbol;
      break;
    case Form::Bool:
      EXPECT_EQ(answer, "FALSE") << e.symbol;
      break;
    case Form::View:
      EXPECT_EQ(answer, "ERROR: " + reason) << e.symbol;
      break;
    case Form::Null:
      EXPECT_EQ(answer, "null") << e.symbol;
      break;
    case Form::Empty:
      EXPECT_EQ(answer, "") << e.symbol;
      break;
    case Form::PlayerId:
      EXPECT_EQ(answer, "0") << e.symbol;
      break;
    case Form::HomeCity:
      EXPECT_EQ(answer, "SAT-LAKE") << e.symbol;
      break;
    case Form::Unread:
      EXPECT_FALSE(answer.empty()) << e.symbol;
      break;
  }
}

using Refusals = StandInTest;

TEST_F(Refusals, BeforeLoginEverySessionCallAnswersItsFailureForm) {
  for (const Export& e : sessionExports()) expectFailureForm(e, callAny(e, "AL"), "Not logged in.");
}

// The name an export gives the call hooks (log, injected answers, latency,
// masked passphrases) is the name it is exported under.
TEST_F(Refusals, EveryExportCallsItselfByItsExportedName) {
  const std::vector<Export> all = allExports();
  EXPECT_EQ(all.size(), 92u);
  for (const Export& e : all) {
    control({{"cmd", "calls"}, {"clear", true}});
    callAny(e, "AL");
    const json calls = control({{"cmd", "calls"}}).at("calls");
    ASSERT_EQ(calls.size(), 1u) << e.symbol;
    EXPECT_EQ(calls[0].at("symbol"), e.symbol);
  }
}

// Every command has its rules: none answers that it is not available yet.
TEST_F(Refusals, NoCommandIsLeftForLater) {
  login();
  for (const Export& e : sessionExports()) {
    for (const std::string argument : {"AL", "", "salmon"}) {
      EXPECT_EQ(callAny(e, argument).find("This action is not available yet."), std::string::npos) << e.symbol;
    }
  }
}

TEST_F(Refusals, WorldAndInventoryCommandsRefuseWhatANewPlayerCannotDoAndChangeNothing) {
  login();
  const json before = state();
  std::vector<Export> commands = worldCommands();
  commands.insert(commands.end(), inventoryCommands().begin(), inventoryCommands().end());
  commands.insert(commands.end(), marketCommands().begin(), marketCommands().end());
  for (const Export& e : commands) {
    for (const std::string argument : {"AL", "", "salmon", "\"'; DROP TABLE WALLET; --", "99999999999999999999999"}) {
      const std::string answer = callAny(e, argument);
      EXPECT_NE(answer, "OK") << e.symbol << " " << argument;
      EXPECT_NE(answer, "This action is not available yet.") << e.symbol;
      if (e.form == Form::Ok) {
        EXPECT_NE(answer.front(), '{') << e.symbol;
      }
    }
  }
  EXPECT_EQ(state(), before);
  EXPECT_EQ(call("M57"), "FALSE") << "a refused command leaves the world clean";
}

TEST_F(Refusals, ShopAndWalletCommandsAnswerEveryArgument) {
  login();
  for (const Export& e : shopAndWalletCommands()) {
    for (const std::string argument : {"AL", "", "salmon", "\"'; DROP TABLE WALLET; --", "99999999999999999999999"}) {
      const std::string answer = callAny(e, argument);
      EXPECT_NE(answer, "This action is not available yet.") << e.symbol;
      if (e.form == Form::Envelope) {
        EXPECT_TRUE(json::parse(answer).is_object()) << e.symbol;
      }
    }
  }
}

TEST_F(Refusals, RefusalsNeverLookLikeSuccess) {
  login();
  for (const Export& e : marketCommands()) {
    const std::string answer = callAny(e, "AL");
    EXPECT_NE(answer, "OK") << e.symbol;
    EXPECT_NE(answer, "TRUE") << e.symbol;
    if (e.form == Form::Ok) {
      EXPECT_NE(answer.front(), '{') << e.symbol;
    }
  }
}

TEST_F(Refusals, ViewsOfUnknownThingsAnswerTheirNoDataForm) {
  login();
  EXPECT_EQ(call("M28", "NOWHERE"), "null");
  EXPECT_EQ(call("M82", "X"), "null");
  for (const char* symbol : {"M61", "M83", "M84", "M85", "M86", "M87"}) EXPECT_EQ(call(symbol, "V1"), "{}") << symbol;
  EXPECT_EQ(call("M59", "ZZ"), "{}");
  EXPECT_EQ(call("M60", "AL", "mine"), "{}");
  EXPECT_EQ(call("M60", "ZZ", "shipyard"), "{}");
  EXPECT_EQ(json::parse(call("M43", "X")),
            json::parse(R"({"locationCode":"X","locationLabel":"BeachBar","items":[]})"));
  EXPECT_EQ(json::parse(call("M43", "NOWHERE")).at("items"), json::array());
  EXPECT_EQ(call("M16", "fight-000001"), "");
  EXPECT_EQ(call("M97", "fight-000001"), "[]");
  EXPECT_EQ(call("M65", "AL"), "[]");
  EXPECT_EQ(call("M66", "AL"), "[]");
  EXPECT_EQ(call("M44", "SAT-LAKE", "salmon"), "null");
  for (const char* symbol : {"M45", "M46", "M47"}) EXPECT_EQ(call(symbol), "") << symbol;
  EXPECT_EQ(call("M81"), "null");
}

// Text that is not UTF-8, in any place of any call, in a new player's game
// and in games with cities, boats, orders and catches: every answer is
// UTF-8 and in the call's own form, never a failure of the JSON writer.
TEST_F(Refusals, TextThatIsNotUtf8IsRefusedInTheCallsOwnForm) {
  const std::string badTexts[] = {"AL\xc3", "caf\xe9 \xed\xa0\x80"};
  const std::string fillers[] = {"AL", "1", "salmon", "V1"};
  std::vector<Export> exports = allExports();
  std::erase_if(exports, [](const Export& e) { return e.arity == 0 || std::string(e.symbol) == "M14"; });
  for (const char* scenario : {"", "sea-branches", "market-branches", "inventory-branches"}) {
    SetUp();
    login();
    if (*scenario) {
      ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", scenario}}).value("ok", false)) << scenario;
    }
    for (const Export& e : exports) {
      for (int place = 0; place < e.arity; ++place) {
        for (const std::string& filler : fillers) {
          for (const std::string& bad : badTexts) {
            std::vector<std::string> args(static_cast<std::size_t>(e.arity), filler);
            args[static_cast<std::size_t>(place)] = bad;
            const std::string answer = callWith(e, args);
            const std::string where = std::string(e.symbol) + " place " + std::to_string(place) + " " + scenario;
            EXPECT_NO_THROW((void)json(answer).dump()) << where << ": the answer is not UTF-8";
            EXPECT_EQ(answer.find("json.exception"), std::string::npos) << where << ": " << answer;
            if (e.form == Form::Envelope) {
              EXPECT_TRUE(json::parse(answer, nullptr, false).is_object()) << where << ": " << answer;
            }
          }
        }
      }
    }
  }
}

// The market view is read unguarded: a place that is not text has an empty
// market that names no place.
TEST_F(Refusals, TheMarketOfAPlaceThatIsNotTextIsEmpty) {
  login();
  for (const std::string bad : {"\xff", "AL\xc3", "\xc0\xaf"}) {
    EXPECT_EQ(json::parse(call("M43", bad)), json::parse(R"({"locationCode":"","locationLabel":"","items":[]})"));
  }
}

}  // namespace
