// The client's layer order. A file may include its own layer and those below
// it, never one above; the game engine (spritecore/, mapforge/) stands beside
// the client and only the screens and the app files reach into it, while the
// engine reaches nothing of the client. This test reads every `#include "..."`
// line under client/src and fails on an include that goes up, on an include
// into the engine from below the screens, on an include from the engine into
// the client, and on a file that sits in no layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "include_order.h"

namespace {

namespace fs = std::filesystem;

enum class Lane { Client, Engine };

struct Layer {
  const char* name;
  int rank;
  Lane lane;
  // Folders end in "/"; any other entry is one unit: a path without its
  // extension (its .h and .cpp). The longest entry that matches a file wins.
  std::vector<std::string> paths;
};

// The order, bottom up. The loaders that write cells (the loop worker, the
// view loaders) and the services the screens share (the sounds, the cell
// container, the preferences) sit with the state cells.
const std::vector<Layer> kLayers = {
    {"records", 0, Lane::Client, {"models/"}},
    {"helper", 1, Lane::Client, {"helper/"}},
    {"api", 2, Lane::Client, {"api/"}},
    {"state",
     3,
     Lane::Client,
     {"models/providers/", "models/preferences", "api/fetch_data_api", "api/backend_isolate", "global_state",
      "backgroundaudio", "notification_audio", "native_sound"}},
    {"widgets", 4, Lane::Client, {"widgets/", "progress_dialog"}},
    {"app", 5, Lane::Client, {"my_app", "my_home_page", "app_layout", "app_actions", "main"}},
    {"spritecore", 0, Lane::Engine, {"spritecore/"}},
    {"mapforge", 1, Lane::Engine, {"mapforge/"}},
};

// The lowest client layer that may include the engine.
constexpr int kEngineUsersFrom = 4;

const Layer* layerOf(const std::string& path) {
  const std::string stem = fs::path(path).replace_extension().generic_string();
  const Layer* best = nullptr;
  std::size_t bestLength = 0;
  for (const Layer& layer : kLayers) {
    for (const std::string& entry : layer.paths) {
      const bool folder = entry.back() == '/';
      const bool matches = folder ? path.rfind(entry, 0) == 0 : stem == entry;
      if (matches && entry.size() > bestLength) {
        best = &layer;
        bestLength = entry.size();
      }
    }
  }
  return best;
}

// Why an include from `from` to `to` breaks the order, or nothing.
std::optional<std::string> fault(const Layer& from, const Layer& to) {
  if (from.lane == Lane::Engine && to.lane == Lane::Client) return "the engine reaches into the client";
  if (from.lane == Lane::Client && to.lane == Lane::Engine) {
    if (from.rank < kEngineUsersFrom) return "reaches the engine from below the screens";
    return std::nullopt;
  }
  if (to.rank > from.rank) return std::string("goes up from ") + from.name + " to " + to.name;
  return std::nullopt;
}

// Every include under `srcRoot` that breaks the order, and every file that
// sits in no layer, one line each. Includes that name no file of the tree
// (the toolkit's, generated ones) are not the check's business.
std::vector<std::string> layerViolations(const fs::path& srcRoot) {
  std::vector<std::string> found;
  const Layer* from = nullptr;
  include_order::scan(
      srcRoot,
      [&](const std::string& file) {
        from = layerOf(file);
        if (!from) found.push_back(file + ": outside every layer");
        return from != nullptr;
      },
      [&](const std::string& file, std::string included) {
        const fs::path besideFile = srcRoot / fs::path(file).parent_path() / included;
        if (!fs::exists(srcRoot / included) && fs::exists(besideFile))
          included = fs::relative(besideFile, srcRoot).lexically_normal().generic_string();
        else if (!fs::exists(srcRoot / included))
          return;
        const Layer* to = layerOf(included);
        if (!to) return;  // reported as a file of its own
        if (const auto why = fault(*from, *to)) found.push_back(file + " -> " + included + ": " + *why);
      });
  return found;
}

TEST(ClientLayers, NoIncludeGoesUpALayer) {
  const fs::path srcRoot = BCR_CLIENT_SRC_DIR;
  ASSERT_TRUE(fs::exists(srcRoot / "my_app.h")) << srcRoot;
  const auto found = layerViolations(srcRoot);
  EXPECT_TRUE(found.empty()) << found.size() << " include(s) against the layer order:\n"
                             << include_order::joined(found);
}

// The check itself: a small tree with one include of each kind.
TEST(ClientLayers, CheckFindsEveryKindOfFault) {
  const std::vector<include_order::Case> cases = {
      {"helper/a.cpp", "models/game/record.h", false},          // down
      {"models/providers/b.h", "global_state.h", false},        // same layer, other folder
      {"widgets/c.cpp", "mapforge/map/map.h", false},           // a screen uses the engine
      {"mapforge/map/d.h", "spritecore/sprite.h", false},       // down inside the engine
      {"api/e.cpp", "QString", false},                          // not a file of the tree
      {"helper/f.cpp", "api/backend.h", true},                  // up
      {"models/providers/g.cpp", "widgets/list.h", true},       // up to the screens
      {"api/fetch_data_api.cpp", "progress_dialog.h", true},    // a state unit up to a widget
      {"models/preferences.cpp", "my_app.h", true},             // up to the app
      {"models/providers/h.cpp", "spritecore/sprite.h", true},  // the engine below the screens
      {"spritecore/i.cpp", "helper/guard.h", true},             // the engine into the client
      {"loose.cpp", "helper/guard.h", true},                    // a file outside every layer
  };
  include_order::expectFlagsExactlyTheFaults(cases, layerViolations, true);
}

}  // namespace
