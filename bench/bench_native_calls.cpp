// The library's hot calls through the shipped exports: the loop answer, the
// world view and a resource read, for a fresh account in a temporary folder.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using NoArgFn = const char* (*)();
using OneArgFn = const char* (*)(const char*);
using TwoArgFn = const char* (*)(const char*, const char*);

// Opens the shared library once and returns the same handle on every later call. A function-local
// static's initialiser runs only once, so the first caller pays for the folder, the environment,
// dlopen and the login.
void* library() {
  static void* handle = [] {
    // The library reads its data folder when it first starts.
    static const std::filesystem::path dir = [] {
      // mkdtemp overwrites the XXXXXX in place, so the pattern has to be a writable array and not
      // a string literal.
      char pattern[] = "/tmp/brinecrest-bench-XXXXXX";
      const char* made = mkdtemp(pattern);
      if (!made) throw std::runtime_error("no temporary folder");
      return std::filesystem::path(made);
    }();
    // Both variables are set before dlopen, with overwrite on, so the library sees them from its
    // first start.
    setenv("BCR_DATA_DIR", dir.c_str(), 1);
    setenv("BCR_AUDIO", "null", 1);
    void* opened = dlopen("bcr_1_0.so", RTLD_NOW | RTLD_LOCAL);
    if (!opened) throw std::runtime_error(dlerror());
    // Logs in through M14. The answer is accepted only if it holds an empty errorDescription, and
    // otherwise the whole answer becomes the exception text.
    const std::string login = reinterpret_cast<TwoArgFn>(dlsym(opened, "M14"))("bench passphrase", "BenchPlayer");
    if (login.find("\"errorDescription\":\"\"") == std::string::npos) throw std::runtime_error(login);
    // Removal of the folder is registered only after the login has succeeded.
    std::atexit([] { std::filesystem::remove_all(dir); });
    return opened;
  }();
  return handle;
}

template <typename Fn>
Fn exportNamed(const char* name) {
  // Every benchmark calls this before its loop, so opening the library and logging in stay outside
  // the timed part.
  return reinterpret_cast<Fn>(dlsym(library(), name));
}

void BM_LoopAnswer(benchmark::State& state) {
  auto loop = exportNamed<NoArgFn>("M15");
  for (auto _ : state) {
    // Copying into a std::string reads the returned text in full on every iteration, and
    // DoNotOptimize keeps the copy from being dropped.
    std::string copy(loop());
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_LoopAnswer);

void BM_WorldView(benchmark::State& state) {
  auto world = exportNamed<NoArgFn>("M58");
  for (auto _ : state) {
    std::string copy(world());
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_WorldView);

void BM_ResourceRead(benchmark::State& state) {
  auto resource = exportNamed<OneArgFn>("M91");
  for (auto _ : state) {
    std::string copy(resource("strings/app_strings.json"));
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_ResourceRead);

void BM_InventoryView(benchmark::State& state) {
  auto inventory = exportNamed<OneArgFn>("M28");
  for (auto _ : state) {
    std::string copy(inventory(""));
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_InventoryView);

}  // namespace

BENCHMARK_MAIN();
