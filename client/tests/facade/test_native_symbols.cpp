// The facade's table of library functions against the library's own lists:
// its export list (which the shipped library is checked against), its header,
// and the library the tests load.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "api/native_library.h"

namespace {

std::vector<std::string> facadeNames() { return {native::symbolNames.begin(), native::symbolNames.end()}; }

std::vector<std::string> lines(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

// The functions the header declares, leaving out the test build's own.
std::vector<std::string> headerNames(const std::string& path) {
  const std::string declaration = "BCR_API const char* ";
  std::vector<std::string> out;
  bool testOnly = false;
  for (const std::string& line : lines(path)) {
    if (line.rfind("#ifdef BCR_TEST_CONTROL", 0) == 0) testOnly = true;
    if (line.rfind("#endif", 0) == 0) testOnly = false;
    if (testOnly || line.rfind(declaration, 0) != 0) continue;
    const std::size_t open = line.find('(');
    EXPECT_NE(open, std::string::npos) << line;
    out.push_back(line.substr(declaration.size(), open - declaration.size()));
  }
  return out;
}

TEST(NativeSymbols, FacadeTableIsTheExportList) {
  EXPECT_EQ(facadeNames(), lines(BCR_NATIVE_SOURCE_DIR "/exports.txt"));
}

TEST(NativeSymbols, FacadeTableIsTheHeadersDeclarations) {
  EXPECT_EQ(facadeNames(), headerNames(BCR_NATIVE_SOURCE_DIR "/include/bcr_1_0.h"));
}

TEST(NativeSymbols, LibraryExportsEveryName) {
  void* library = native::openLibrary();
  for (std::string_view name : native::symbolNames)
    EXPECT_NE(dlsym(library, std::string(name).c_str()), nullptr) << name;
}

}  // namespace
