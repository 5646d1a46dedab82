#pragma once

// The shared part of the include-order checks (the client's layers, the
// native core's layers): reading every `#include "..."` line of a source tree,
// and a small temporary tree that shows a check flags exactly its faults.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

namespace include_order {

namespace fs = std::filesystem;

// Calls `onFile(file)` for every .h and .cpp under `root` (a path relative to
// `root`); when it answers true, calls `onInclude(file, included)` for each of
// the file's quoted includes, as written.
inline void scan(const fs::path& root, const std::function<bool(const std::string& file)>& onFile,
                 const std::function<void(const std::string& file, const std::string& included)>& onInclude) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string file = fs::relative(entry.path(), root).generic_string();
    if (!onFile(file)) continue;
    std::ifstream in(entry.path());
    std::string line;
    std::smatch match;
    while (std::getline(in, line))
      if (std::regex_search(line, match, kInclude)) onInclude(file, match[1].str());
  }
}

inline std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// One file of a trial tree with the one include it holds, and whether the
// check must flag it.
struct Case {
  const char* file;
  const char* include;
  bool fault;
};

// Writes `cases` into a fresh temporary tree, runs `check` over it, removes
// the tree and expects `check` to name exactly the faulty files (as "file:"
// or "file -> "). With `withIncluded`, every included path that has a file
// extension is written too, for checks that skip includes naming no file.
inline void expectFlagsExactlyTheFaults(const std::vector<Case>& cases,
                                        const std::function<std::vector<std::string>(const fs::path&)>& check,
                                        bool withIncluded = false) {
  const fs::path root = fs::temp_directory_path() / ("bcr_include_order_" + std::to_string(::getpid()));
  fs::remove_all(root);
  for (const Case& c : cases) {
    fs::create_directories((root / c.file).parent_path());
    const std::string included = c.include;
    if (withIncluded && included.find('.') != std::string::npos && !fs::exists(root / included)) {
      fs::create_directories((root / included).parent_path());
      std::ofstream(root / included) << "#pragma once\n";
    }
  }
  for (const Case& c : cases) std::ofstream(root / c.file, std::ios::app) << "#include \"" << c.include << "\"\n";
  const std::vector<std::string> found = check(root);
  fs::remove_all(root);
  int faults = 0;
  for (const Case& c : cases) faults += c.fault ? 1 : 0;
  const std::string report = joined(found);
  EXPECT_EQ(found.size(), static_cast<std::size_t>(faults)) << report;
  for (const Case& c : cases) {
    const bool flagged = report.find(std::string(c.file) + ":") != std::string::npos ||
                         report.find(std::string(c.file) + " -> ") != std::string::npos;
    EXPECT_EQ(flagged, c.fault) << c.file << " -> " << c.include;
  }
}

}  // namespace include_order
