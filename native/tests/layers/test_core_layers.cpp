// The native core's layer order, bottom up (the same order core/core.h
// describes): base utilities and wallet keys; the model; the store; the
// simulation; the records the answers carry; the lock facade core.h; the
// services; audio; the rules of each domain; the views of each domain; the
// test control. The exports sit above the whole core. A file may include its
// own layer and those below it, never one above; this test reads every
// `#include "..."` line of native/src/core and native/src/exports and fails on
// an include that goes up, and on a file outside every layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "include_order.h"

namespace {

namespace fs = std::filesystem;

// Bottom up; the folders of one row form one layer. "core" stands for the
// facade files core/core.h and core/core.cpp.
const std::vector<std::vector<std::string>> kLayers = {
    {"base", "keys"}, {"model"}, {"store"}, {"sim"},   {"records"}, {"core"},
    {"services"},     {"audio"}, {"rules"}, {"views"}, {"testing"}, {"exports"},
};

// The layer of a path relative to native/src, or nothing for a path outside
// the core and the exports (a system or generated header).
std::optional<std::string> unitOf(const std::string& path) {
  const auto slash = path.find('/');
  if (slash == std::string::npos) return std::nullopt;
  const std::string top = path.substr(0, slash);
  if (top == "exports") return top;
  if (top != "core") return std::nullopt;
  const std::string rest = path.substr(slash + 1);
  const auto next = rest.find('/');
  if (next != std::string::npos) return rest.substr(0, next);
  if (rest == "core.h" || rest == "core.cpp") return std::string("core");
  return rest;  // a loose file at the core's top: no layer
}

std::optional<std::size_t> rankOf(const std::string& unit) {
  for (std::size_t rank = 0; rank < kLayers.size(); ++rank) {
    for (const std::string& name : kLayers[rank]) {
      if (name == unit) return rank;
    }
  }
  return std::nullopt;
}

// Every include under `srcRoot`/core and `srcRoot`/exports that goes up a
// layer, and every file or included path that has no layer, one line each.
std::vector<std::string> layerViolations(const fs::path& srcRoot) {
  std::vector<std::string> found;
  for (const char* top : {"core", "exports"}) {
    if (!fs::exists(srcRoot / top)) continue;
    std::optional<std::size_t> fromRank;
    include_order::scan(
        srcRoot / top,
        [&](const std::string& inTop) {
          const std::string file = std::string(top) + "/" + inTop;
          fromRank = rankOf(unitOf(file).value_or(""));
          if (!fromRank) found.push_back(file + ": outside every layer");
          return fromRank.has_value();
        },
        [&](const std::string& inTop, const std::string& included) {
          const std::string file = std::string(top) + "/" + inTop;
          const auto unit = unitOf(included);
          if (!unit) return;
          const auto toRank = rankOf(*unit);
          if (!toRank) {
            found.push_back(file + " -> " + included + ": outside every layer");
          } else if (*toRank > *fromRank) {
            found.push_back(file + " -> " + included + ": goes up a layer");
          }
        });
  }
  return found;
}

TEST(CoreLayers, NoIncludeGoesUpALayer) {
  const fs::path srcRoot = BCR_NATIVE_SRC_DIR;
  ASSERT_TRUE(fs::exists(srcRoot / "core" / "core.h")) << srcRoot;
  const auto found = layerViolations(srcRoot);
  EXPECT_TRUE(found.empty()) << found.size() << " include(s) against the layer order:\n"
                             << include_order::joined(found);
}

// The check itself: a small tree with one include of each kind.
TEST(CoreLayers, CheckFindsEveryKindOfFault) {
  const std::vector<include_order::Case> cases = {
      {"core/model/a.h", "core/base/errors.h", false},       // down
      {"core/model/b.h", "core/model/a.h", false},           // same layer
      {"core/base/c.h", "nlohmann/json.hpp", false},         // a library header
      {"core/base/d.cpp", "resource_table.h", false},        // generated, outside the core
      {"exports/e.cpp", "core/views/x.h", false},            // exports over the core
      {"core/model/f.h", "core/sim/context.h", true},        // up
      {"core/store/g.h", "core/core.h", true},               // up to the facade
      {"core/views/h.h", "exports/export_barrier.h", true},  // up to the exports
      {"core/rules/i.h", "core/frame/old.h", true},          // unknown folder
      {"core/loose.h", "core/base/errors.h", true},          // file outside every layer
  };
  include_order::expectFlagsExactlyTheFaults(cases, layerViolations);
}

}  // namespace
