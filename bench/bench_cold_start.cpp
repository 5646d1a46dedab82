// Cold start of the client, measured from outside the process: from the
// start of a new `brinecrest` process (fresh data folder, so the first run's
// licence question comes up) to the moment its window is on the X display.
// The window maps with its first frame, and the first dialog is pushed in the
// very next step of its event loop. Needs an X display that does not start
// over when its last client leaves (run it under
// `xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bench/bench_cold_start`)
// and xwininfo.
//
// The time from the login's Enter to the main layout is measured by
// bench_login_to_main.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

fs::path clientProgram() { return fs::read_symlink("/proc/self/exe").parent_path() / ".." / "bin" / "brinecrest"; }

// Whether a top-level window whose name starts with "BrineCrest" is mapped.
bool clientWindowShown() {
  FILE* listing = popen("xwininfo -root -tree 2>/dev/null", "r");
  if (!listing) return false;
  std::array<char, 512> line{};
  bool found = false;
  while (fgets(line.data(), static_cast<int>(line.size()), listing)) {
    if (std::string(line.data()).find("\"BrineCrest") != std::string::npos) found = true;
  }
  pclose(listing);
  return found;
}

pid_t startClient(const fs::path& dataDir) {
  const pid_t child = fork();
  if (child == 0) {
    setenv("BCR_DATA_DIR", dataDir.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string program = clientProgram().string();
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

void BM_ColdStartToFirstFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs an X display: run under xvfb-run");
    return;
  }
  if (!fs::exists(clientProgram())) {
    state.SkipWithError("the client program is not built");
    return;
  }
  if (clientWindowShown()) {
    state.SkipWithError("another client window is already on this display");
    return;
  }
  for (auto _ : state) {
    const fs::path dataDir = fs::temp_directory_path() / ("brinecrest-bench-" + std::to_string(getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = startClient(dataDir);
    bool shown = false;
    for (int tries = 0; tries < 4000 && !shown; ++tries) shown = clientWindowShown();
    const auto end = std::chrono::steady_clock::now();
    kill(child, SIGKILL);  // the sound layer catches SIGTERM
    waitpid(child, nullptr, 0);
    fs::remove_all(dataDir);
    while (clientWindowShown()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!shown) {
      state.SkipWithError("the client window never appeared");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}
BENCHMARK(BM_ColdStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
