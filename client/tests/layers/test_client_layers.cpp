// The client's layer order. A file may include its own layer and those below
// it, never one above; the game engine (spritecore/, mapforge/) stands beside
// the client and only the screens and the app files reach into it, while the
// engine reaches nothing of the client. This test reads every `#include "..."`
// line under client/src and fails on an include that goes up, on an include
// into the engine from below the screens, on an include from the engine into
// the client, and on a file that sits in no layer. It also fails on folders
// that include each other in a loop: a folder holds the units of one layer, so
// the folders follow the same order as the layers (the top level aside, where
// the system's layout keeps units of several layers side by side). Inside
// widgets/ the subfolders are layers of their own; the screens' bodies (game/
// and moduls/) share a rank and neither includes the other: where one opens
// the other it goes through the navigation cells or a dialog hook.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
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

using Layers = std::vector<Layer>;

// The order, bottom up. The cell container, the preferences and the loaders
// that write cells (the loop worker, the view loaders) live with the state
// cells; the sounds the screens share sit at the top level beside them. The
// widgets follow in their subfolders: the page selector's cells, the team's
// kit (with the router, the modal route, the tooltip bubble and the shared
// labels), the dialogs and widgets the game names (the progress strip among
// them), the screens' bodies, the top bar, the pages; the app files on top
// also do the wiring (the dialog hooks, the screens' connections).
const Layers kLayers = {
    {"records", 0, Lane::Client, {"models/"}},
    {"helper", 1, Lane::Client, {"helper/"}},
    {"api", 2, Lane::Client, {"api/"}},
    {"state", 3, Lane::Client, {"models/providers/", "backgroundaudio", "notification_audio", "native_sound"}},
    {"navigation cells", 4, Lane::Client, {"widgets/bloc_navigation_bloc/"}},
    {"kit", 5, Lane::Client, {"widgets/kit/"}},
    {"common widgets", 6, Lane::Client, {"widgets/common_widgets/", "progress_dialog"}},
    {"game", 7, Lane::Client, {"widgets/game/"}},
    {"moduls", 7, Lane::Client, {"widgets/moduls/"}},
    {"navigation", 8, Lane::Client, {"widgets/navigation/"}},
    {"pages", 9, Lane::Client, {"widgets/pages/"}},
    {"app", 10, Lane::Client, {"my_app", "my_home_page", "app_layout", "app_actions", "shell_hooks", "main"}},
    {"spritecore", 0, Lane::Engine, {"spritecore/"}},
    {"mapforge", 1, Lane::Engine, {"mapforge/"}},
};

// The lowest client layer that may include the engine: the widgets' bottom.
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

// The folder a file counts in: the longest folder of the table that holds it
// (units named one by one do not count), else the folder it sits in; a file
// at the top level is a unit of its own.
std::string folderOf(const std::string& path, const Layers& layers) {
  std::string best;
  for (const Layer& layer : layers)
    for (const std::string& entry : layer.paths)
      if (entry.back() == '/' && path.rfind(entry, 0) == 0 && entry.size() > best.size()) best = entry;
  if (!best.empty()) return best;
  const fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? fs::path(path).replace_extension().generic_string() : parent.generic_string() + "/";
}

// The include as a path of the tree: as written from the tree's root, else
// beside the including file; nothing when it names no file of the tree (the
// toolkit's, generated ones).
std::optional<std::string> resolve(const fs::path& srcRoot, const std::string& file, const std::string& included) {
  if (fs::exists(srcRoot / included)) return included;
  const fs::path besideFile = srcRoot / fs::path(file).parent_path() / included;
  if (fs::exists(besideFile)) return fs::relative(besideFile, srcRoot).lexically_normal().generic_string();
  return std::nullopt;
}

// Why an include from `from` to `to` breaks the order, or nothing.
std::optional<std::string> fault(const Layer& from, const Layer& to) {
  if (from.lane == Lane::Engine && to.lane == Lane::Client) return "the engine reaches into the client";
  if (from.lane == Lane::Client && to.lane == Lane::Engine) {
    if (from.rank < kEngineUsersFrom) return "reaches the engine from below the screens";
    return std::nullopt;
  }
  if (to.rank > from.rank) return std::string("goes up from ") + from.name + " to " + to.name;
  if (to.rank == from.rank && &to != &from)
    return std::string("goes sideways from ") + from.name + " to " + to.name + ", which shares its rank";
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
      [&](const std::string& file, const std::string& written) {
        const auto included = resolve(srcRoot, file, written);
        if (!included) return;
        const Layer* to = layerOf(*included);
        if (!to) return;  // reported as a file of its own
        if (const auto why = fault(*from, *to)) found.push_back(file + " -> " + *included + ": " + *why);
      });
  return found;
}

// Every include that closes a loop between folders, one line each: an
// include from folder A into folder B while B reaches A again.
std::vector<std::string> folderLoops(const fs::path& srcRoot, const Layers& layers) {
  std::map<std::string, std::set<std::string>> reaches;
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> includes;
  include_order::scan(
      srcRoot, [](const std::string&) { return true; },
      [&](const std::string& file, const std::string& written) {
        const auto included = resolve(srcRoot, file, written);
        if (!included) return;
        const std::string from = folderOf(file, layers);
        const std::string to = folderOf(*included, layers);
        if (from == to) return;
        reaches[from].insert(to);
        includes[{from, to}].push_back(file + " -> " + *included);
      });
  // Closes the reach over every path (the trees are a few dozen folders).
  for (bool grew = true; grew;) {
    grew = false;
    for (auto& [folder, targets] : reaches) {
      std::set<std::string> more;
      for (const std::string& target : targets)
        for (const std::string& next : reaches[target])
          if (!targets.count(next)) more.insert(next);
      if (!more.empty()) {
        targets.insert(more.begin(), more.end());
        grew = true;
      }
    }
  }
  std::vector<std::string> found;
  for (const auto& [edge, lines] : includes) {
    const auto& [from, to] = edge;
    if (!reaches[to].count(from)) continue;
    for (const std::string& line : lines) found.push_back(line + ": closes a loop between " + from + " and " + to);
  }
  return found;
}

TEST(ClientLayers, NoFoldersIncludeEachOtherInALoop) {
  const fs::path srcRoot = BCR_CLIENT_SRC_DIR;
  ASSERT_TRUE(fs::exists(srcRoot / "my_app.h")) << srcRoot;
  const auto found = folderLoops(srcRoot, kLayers);
  EXPECT_TRUE(found.empty()) << found.size() << " include(s) in a loop of folders:\n" << include_order::joined(found);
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
      {"helper/a.cpp", "models/game/record.h", false},                        // down
      {"models/providers/b.h", "backgroundaudio.h", false},                   // same layer, other folder
      {"widgets/game/c.cpp", "mapforge/map/map.h", false},                    // a screen uses the engine
      {"mapforge/map/d.h", "spritecore/sprite.h", false},                     // down inside the engine
      {"api/e.cpp", "QString", false},                                        // not a file of the tree
      {"helper/f.cpp", "api/backend.h", true},                                // up
      {"models/providers/g.cpp", "widgets/kit/list.h", true},                 // up to the screens
      {"models/providers/k.cpp", "progress_dialog.h", true},                  // state up to a widget
      {"models/l.cpp", "my_app.h", true},                                     // up to the app
      {"models/providers/h.cpp", "spritecore/sprite.h", true},                // the engine below the screens
      {"spritecore/i.cpp", "helper/guard.h", true},                           // the engine into the client
      {"loose.cpp", "helper/guard.h", true},                                  // a file outside every layer
      {"widgets/loose/q.cpp", "widgets/kit/list.h", true},                    // a widgets folder of no rank
      {"widgets/pages/r.cpp", "widgets/game/map/map.h", false},               // down the widgets
      {"widgets/kit/s.cpp", "widgets/bloc_navigation_bloc/nav.h", false},     // the kit reads the page cells
      {"widgets/kit/t.cpp", "widgets/navigation/bar.h", true},                // the kit up to the top bar
      {"widgets/common_widgets/u.cpp", "widgets/moduls/chat/cells.h", true},  // a named dialog up to a screen
      {"widgets/game/v.cpp", "widgets/moduls/inventory/list.h", true},        // sideways: game to moduls
      {"widgets/moduls/w.cpp", "widgets/game/sea_map/menus.h", true},         // and moduls to game
      {"widgets/navigation/x.cpp", "shell_hooks.h", true},                    // the wiring is the app's
  };
  include_order::expectFlagsExactlyTheFaults(cases, layerViolations, true);
}

// The folder check: a unit of the state layer kept in the api's folder lets
// the two folders include each other although no include goes up a layer.
TEST(ClientLayers, FolderCheckFindsALoopThatUnitsHide) {
  const Layers layers = {
      {"api", 2, Lane::Client, {"api/"}},
      {"state", 3, Lane::Client, {"models/providers/", "api/loader"}},
      {"widgets", 4, Lane::Client, {"widgets/"}},
      {"kit", 5, Lane::Client, {"widgets/kit/", "widgets/navigation/navigator"}},
      {"navigation", 8, Lane::Client, {"widgets/navigation/"}},
  };
  const std::vector<include_order::Case> cases = {
      {"api/loader.cpp", "models/providers/cells.h", true},  // api/ -> providers/
      {"models/providers/count.h", "api/loader.h", true},    // and back
      {"models/providers/m.cpp", "api/backend.h", true},     // another way back
      {"widgets/n.cpp", "models/providers/cells.h", false},  // down, no way back
      {"widgets/list/o.cpp", "widgets/p.h", false},          // inside one folder of the table
      // The router kept in the top bar's folder: the kit reaches navigation/
      // for it while the top bar builds on the kit.
      {"widgets/kit/route.cpp", "widgets/navigation/navigator.h", true},
      {"widgets/navigation/bar.cpp", "widgets/kit/button.h", true},
      {"widgets/navigation/pill.cpp", "widgets/n.h", false},  // down to a folder outside the loop
  };
  include_order::expectFlagsExactlyTheFaults(
      cases, [&](const fs::path& root) { return folderLoops(root, layers); }, true);
}

}  // namespace
