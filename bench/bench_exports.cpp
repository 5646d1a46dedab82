// A round trip through the shipped library's exports, opened by bare name.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

using NoArgFn = const char* (*)();

// The function-local static opens the library on the first call only and keeps the handle for the
// rest of the run; if dlopen fails, it throws with dlerror's text.
NoArgFn exportNamed(const char* name) {
  static void* handle = [] {
    void* opened = dlopen("bcr_1_0.so", RTLD_NOW | RTLD_LOCAL);
    if (!opened) throw std::runtime_error(dlerror());
    return opened;
  }();
  return reinterpret_cast<NoArgFn>(dlsym(handle, name));
}

void BM_VersionRoundTrip(benchmark::State& state) {
  NoArgFn version = exportNamed("M92");
  for (auto _ : state) {
    // Copying the returned text into a std::string makes each iteration read the whole string, not
    // just make the call.
    std::string copy(version());
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_VersionRoundTrip);

}  // namespace

BENCHMARK_MAIN();
