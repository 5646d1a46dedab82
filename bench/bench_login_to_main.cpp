// A returning player's login as the player sees it, measured from outside the
// process: from the Enter key on the passphrase to the main layout on the
// screen. The program runs its own X server (Xvfb, writing its screen to a
// file that is read here), starts `brinecrest` on it with a data folder that
// already holds an account, types the passphrase with xdotool and watches the
// screen until the top bar of the main layout is drawn.
//
// Needs Xvfb and xdotool (scripts/install-deps.sh installs both).
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* passphrase = "bench-secret";
constexpr int screenWidth = 1280;
constexpr int screenHeight = 800;

fs::path binFolder() { return fs::read_symlink("/proc/self/exe").parent_path() / ".." / "bin"; }

// The output of a shell command (its first line), or nothing when it failed.
std::optional<std::string> commandOutput(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::array<char, 256> line{};
  std::string text;
  if (fgets(line.data(), static_cast<int>(line.size()), pipe)) text = line.data();
  if (pclose(pipe) != 0) return std::nullopt;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

bool waitFor(const auto& condition, std::chrono::milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  while (Clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(2ms);
  }
  return condition();
}

// The screen of an Xvfb started with -fbdir: an XWD file the server keeps
// current, read pixel by pixel (32 bits per pixel, blue first).
class ScreenFile {
 public:
  explicit ScreenFile(const fs::path& path) : m_fd(open(path.c_str(), O_RDONLY)) {
    std::array<std::uint32_t, 25> header{};
    if (m_fd < 0 || pread(m_fd, header.data(), sizeof header, 0) != sizeof header) return;
    auto field = [&](int index) { return __builtin_bswap32(header[static_cast<std::size_t>(index)]); };
    m_bytesPerLine = field(12);
    m_pixels = field(0) + field(19) * 12;  // after the header and the colour map
    m_valid = field(11) == 32;
  }
  ~ScreenFile() {
    if (m_fd >= 0) close(m_fd);
  }
  ScreenFile(const ScreenFile&) = delete;
  ScreenFile& operator=(const ScreenFile&) = delete;

  bool valid() const { return m_valid; }
  // The pixel at (x, y) as 0xRRGGBB.
  std::uint32_t pixel(int x, int y) const {
    std::array<unsigned char, 4> bgrx{};
    const off_t at = static_cast<off_t>(m_pixels + static_cast<std::uint32_t>(y) * m_bytesPerLine +
                                        static_cast<std::uint32_t>(x) * 4);
    if (pread(m_fd, bgrx.data(), bgrx.size(), at) != 4) return 0;
    return (std::uint32_t{bgrx[2]} << 16) | (std::uint32_t{bgrx[1]} << 8) | bgrx[0];
  }

 private:
  int m_fd;
  std::uint32_t m_bytesPerLine = 0;
  std::uint32_t m_pixels = 0;
  bool m_valid = false;
};

// One X server of our own for the whole run.
class OwnDisplay {
 public:
  OwnDisplay() : m_folder(fs::temp_directory_path() / ("brinecrest-login-bench-" + std::to_string(getpid()))) {
    fs::create_directories(m_folder / "screen");
    for (int number = 140; number < 200 && m_server <= 0; ++number) {
      if (fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) continue;
      m_name = ":" + std::to_string(number);
      m_server = fork();
      if (m_server == 0) {
        const std::string screen = std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24";
        const std::string folder = (m_folder / "screen").string();
        execlp("Xvfb", "Xvfb", m_name.c_str(), "-screen", "0", screen.c_str(), "-fbdir", folder.c_str(), "-nolisten",
               "tcp", static_cast<char*>(nullptr));
        _exit(127);
      }
      const bool up = waitFor(
          [&] { return commandOutput("DISPLAY=" + m_name + " xwininfo -root >/dev/null 2>&1 && echo up").has_value(); },
          10s);
      if (!up) stopServer();
    }
  }
  ~OwnDisplay() {
    stopServer();
    fs::remove_all(m_folder);
  }
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;

  bool up() const { return m_server > 0; }
  const std::string& name() const { return m_name; }
  fs::path screenFile() const { return m_folder / "screen" / "Xvfb_screen0"; }
  fs::path folder() const { return m_folder; }
  std::optional<std::string> run(const std::string& command) const {
    return commandOutput("DISPLAY=" + m_name + " " + command + " 2>/dev/null");
  }

 private:
  void stopServer() {
    if (m_server <= 0) return;
    kill(m_server, SIGTERM);
    waitpid(m_server, nullptr, 0);
    m_server = -1;
  }
  fs::path m_folder;
  std::string m_name;
  pid_t m_server = -1;
};

// Creates the account in `dataDir` in a process of its own, as a first run would.
bool makeAccount(const fs::path& dataDir) {
  const pid_t child = fork();
  if (child == 0) {
    setenv("BCR_DATA_DIR", dataDir.c_str(), 1);
    setenv("BCR_AUDIO", "null", 1);
    void* library = dlopen((binFolder() / "bcr_1_0.so").c_str(), RTLD_NOW);
    if (!library) _exit(2);
    using Initialize = const char* (*)(const char*, const char*);
    auto initialize = reinterpret_cast<Initialize>(dlsym(library, "M14"));
    if (!initialize) _exit(3);
    const std::string answer = initialize(passphrase, "benchcaptain");
    _exit(answer.find("\"errorDescription\":\"\"") != std::string::npos ? 0 : 4);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

pid_t startClient(const OwnDisplay& display, const fs::path& dataDir) {
  const pid_t child = fork();
  if (child == 0) {
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("BCR_DATA_DIR", dataDir.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("BCR_AUDIO", "null", 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    const std::string program = (binFolder() / "brinecrest").string();
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

std::optional<Rect> clientWindow(const OwnDisplay& display, std::string& id) {
  const auto found = display.run("xdotool search --onlyvisible --name '^BrineCrest [0-9]'");
  if (!found || found->empty()) return std::nullopt;
  id = *found;
  const auto shape = display.run("xdotool getwindowgeometry --shell " + id + " | tr '\\n' ' '");
  if (!shape) return std::nullopt;
  Rect rect;
  if (std::sscanf(shape->c_str(), "WINDOW=%*s X=%d Y=%d WIDTH=%d HEIGHT=%d", &rect.x, &rect.y, &rect.width,
                  &rect.height) != 4) {
    return std::nullopt;
  }
  return rect;
}

bool near(std::uint32_t colour, std::uint32_t wanted) {
  for (int shift : {0, 8, 16}) {
    const int a = static_cast<int>((colour >> shift) & 0xFF);
    const int b = static_cast<int>((wanted >> shift) & 0xFF);
    if (std::abs(a - b) > 6) return false;
  }
  return true;
}

// The passphrase dialog's card (fill 0x8FE8F7) left of its field, halfway down the window.
bool loginDialogShown(const ScreenFile& screen, const Rect& window) {
  return near(screen.pixel(window.x + window.width / 2 - 180, window.y + window.height / 2), 0x8FE8F7);
}

// The main layout: the top bar's pale fill (0xE6F7FA) runs unbroken across
// the window just above its lower edge (140 px), which nothing of the
// splash screen or the login dialogs draws.
bool mainLayoutShown(const ScreenFile& screen, const Rect& window) {
  for (int step = 0; step < 16; ++step) {
    if (!near(screen.pixel(window.x + 8 + (window.width - 16) * step / 15, window.y + 136), 0xE6F7FA)) return false;
  }
  return true;
}

void BM_LoginEnterToMainLayout(benchmark::State& state) {
  if (!commandOutput("command -v Xvfb && command -v xdotool")) {
    state.SkipWithError("needs Xvfb and xdotool");
    return;
  }
  if (!fs::exists(binFolder() / "brinecrest")) {
    state.SkipWithError("the client program is not built");
    return;
  }
  OwnDisplay display;
  if (!display.up()) {
    state.SkipWithError("no X server could be started");
    return;
  }
  const fs::path dataDir = display.folder() / "data";
  fs::create_directories(dataDir);
  if (!makeAccount(dataDir)) {
    state.SkipWithError("the account could not be made");
    return;
  }
  for (auto _ : state) {
    const pid_t client = startClient(display, dataDir);
    std::string id;
    std::optional<Rect> window;
    ScreenFile screen(display.screenFile());
    const bool ready = screen.valid() &&
                       waitFor([&] { return (window = clientWindow(display, id)).has_value(); }, 20s) &&
                       waitFor([&] { return loginDialogShown(screen, *window); }, 20s) &&
                       display.run("xdotool windowfocus --sync " + id + " type --delay 2 " + passphrase).has_value();
    bool shown = false;
    Clock::time_point start;
    Clock::time_point end;
    if (ready) {
      start = Clock::now();
      display.run("xdotool key --window " + id + " Return");
      shown = waitFor([&] { return mainLayoutShown(screen, *window); }, 30s);
      end = Clock::now();
    }
    kill(client, SIGKILL);  // the sound layer catches SIGTERM
    waitpid(client, nullptr, 0);
    if (!shown) {
      state.SkipWithError(ready ? "the main layout never showed" : "the login dialog never showed");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}
BENCHMARK(BM_LoginEnterToMainLayout)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
