// The fuzz harness without libFuzzer: feeds every file of the given files and
// folders to the harness's entry point, whole and cut short (at half its
// length and before its last byte, where a parser meets an unfinished text).
// A foreign error stops the run; an empty corpus is a fault too, so the test
// cannot pass by reading nothing.
//   fuzz_records_replay <file or folder>...
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsOf(const fs::path& argument) {
  std::vector<fs::path> files;
  if (fs::is_directory(argument)) {
    for (const auto& entry : fs::directory_iterator(argument)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
  } else if (fs::is_regular_file(argument)) {
    files.push_back(argument);
  }
  return files;
}

void replay(const std::string& bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  LLVMFuzzerTestOneInput(data, bytes.size());
  if (bytes.size() > 1) {
    LLVMFuzzerTestOneInput(data, bytes.size() / 2);
    LLVMFuzzerTestOneInput(data, bytes.size() - 1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t replayed = 0;
  for (int i = 1; i < argc; ++i) {
    for (const fs::path& file : inputsOf(argv[i])) {
      std::ifstream in(file, std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      replay(bytes);
      ++replayed;
    }
  }
  std::printf("%zu corpus inputs replayed\n", replayed);
  if (replayed == 0) {
    std::fprintf(stderr, "no corpus input found: give files or folders of seeds\n");
    return 1;
  }
  return 0;
}
