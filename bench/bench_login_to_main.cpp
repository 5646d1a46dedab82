// A returning player's login as the player sees it, measured from outside the
// process: from the Enter key on the passphrase to the main layout on the
// screen. The program runs its own X server (Xvfb, writing its screen to a
// file that is read here), starts `brinecrest` on it with a data folder that
// already holds an account, types the passphrase with xdotool and watches the
// screen until the top bar of the main layout is drawn. A run that fails
// names the stage and how the client stood then: still running, or ended
// with its exit code or signal, with the last lines it printed.
//
// Needs Xvfb and xdotool (scripts/install-deps.sh installs both). A second
// benchmark times the library's part alone: the passphrase check and the
// login, which each derive the passphrase's slow hash.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  for (std::size_t from = 0; from <= folders.size();) {
    const std::size_t to = std::min(folders.find(':', from), folders.size());
    if (access((folders.substr(from, to - from) + "/" + program).c_str(), X_OK) == 0) return true;
    from = to + 1;
  }
  return false;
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
        // -noreset: by default the server starts over whenever its last
        // client leaves, and drops whatever connection is still being set
        // up then; each probe below is such a last client, so a client
        // starting meanwhile would lose its display and end.
        execlp("Xvfb", "Xvfb", m_name.c_str(), "-screen", "0", screen.c_str(), "-fbdir", folder.c_str(), "-nolisten",
               "tcp", "-noreset", static_cast<char*>(nullptr));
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

// Runs the library in a process of its own on `dataDir`: with `create`, makes
// the account as a first run would; else logs in as the client does (the
// passphrase check, then the login) and answers the seconds those two took.
std::optional<double> inLibraryProcess(const fs::path& dataDir, bool create) {
  std::array<int, 2> pipeEnds{};
  if (pipe(pipeEnds.data()) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    setenv("BCR_DATA_DIR", dataDir.c_str(), 1);
    setenv("BCR_AUDIO", "null", 1);
    void* library = dlopen((binFolder() / "bcr_1_0.so").c_str(), RTLD_NOW);
    if (!library) _exit(2);
    using Check = const char* (*)(const char*);
    using Initialize = const char* (*)(const char*, const char*);
    auto check = reinterpret_cast<Check>(dlsym(library, "M13"));
    auto initialize = reinterpret_cast<Initialize>(dlsym(library, "M14"));
    if (!check || !initialize) _exit(3);
    auto succeeded = [](const std::string& answer) {
      return answer.find("\"errorDescription\":\"\"") != std::string::npos;
    };
    const auto start = Clock::now();
    const bool good = create ? succeeded(initialize(passphrase, "benchcaptain"))
                             : succeeded(check(passphrase)) && succeeded(initialize(passphrase, ""));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (write(pipeEnds[1], &seconds, sizeof seconds) != sizeof seconds) _exit(5);
    _exit(good ? 0 : 4);
  }
  close(pipeEnds[1]);
  double seconds = 0;
  const bool read = ::read(pipeEnds[0], &seconds, sizeof seconds) == sizeof seconds;
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return seconds;
}

// The client under measure: started on the display with its output kept in
// a file, so that a run that fails can say how the client ended and what it
// printed on its way.
class ClientProcess {
 public:
  ClientProcess(const OwnDisplay& display, const fs::path& dataDir, fs::path output)
      : m_output(std::move(output)), m_started(Clock::now()) {
    m_pid = fork();
    if (m_pid == 0) {
      setenv("DISPLAY", display.name().c_str(), 1);
      setenv("BCR_DATA_DIR", dataDir.c_str(), 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("BCR_AUDIO", "null", 1);
      setenv("QT_QPA_PLATFORM", "xcb", 1);
      const int kept = open(m_output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int quiet = kept >= 0 ? kept : open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      const std::string program = (binFolder() / "brinecrest").string();
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~ClientProcess() {
    if (m_pid <= 0 || ended()) return;
    kill(m_pid, SIGKILL);  // the sound layer catches SIGTERM
    waitpid(m_pid, nullptr, 0);
  }
  ClientProcess(const ClientProcess&) = delete;
  ClientProcess& operator=(const ClientProcess&) = delete;

  // Whether the client has ended by itself (it is then reaped here).
  bool ended() {
    if (m_status) return true;
    if (m_pid <= 0) return true;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) != m_pid) return false;
    m_status = status;
    m_ended = Clock::now();
    return true;
  }

  // How the client stands, with the end of what it printed: the cause of a
  // failed run when the client is at fault.
  std::string account() {
    std::string text;
    if (m_pid <= 0) {
      text = "the client could not be started";
    } else if (!ended()) {
      text = "the client was still running " + seconds(Clock::now() - m_started);
    } else if (WIFEXITED(*m_status)) {
      text = "the client had exited with code " + std::to_string(WEXITSTATUS(*m_status)) + " " +
             seconds(m_ended - m_started);
    } else if (WIFSIGNALED(*m_status)) {
      const int signal = WTERMSIG(*m_status);
      const char* name = strsignal(signal);
      text = "the client was killed by signal " + std::to_string(signal) + " (" + (name ? name : "?") + ") " +
             seconds(m_ended - m_started);
    } else {
      text = "the client ended " + seconds(m_ended - m_started);
    }
    const std::string printed = lastLines(4);
    return text + (printed.empty() ? "; it printed nothing" : "; it printed: " + printed);
  }

 private:
  static std::string seconds(Clock::duration span) {
    const auto tenths = std::chrono::duration_cast<std::chrono::milliseconds>(span).count() / 100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s after it started";
  }
  // The last `count` lines of the client's output, joined by " | ".
  std::string lastLines(std::size_t count) const {
    std::vector<std::string> lines;
    if (FILE* file = std::fopen(m_output.c_str(), "r")) {
      std::array<char, 512> line{};
      while (std::fgets(line.data(), static_cast<int>(line.size()), file)) {
        std::string text = line.data();
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (text.empty()) continue;
        lines.push_back(std::move(text));
        if (lines.size() > count) lines.erase(lines.begin());
      }
      std::fclose(file);
    }
    std::string joined;
    for (const std::string& text : lines) joined += (joined.empty() ? "" : " | ") + text;
    return joined;
  }

  fs::path m_output;
  Clock::time_point m_started;
  Clock::time_point m_ended;
  pid_t m_pid = -1;
  std::optional<int> m_status;
};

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
  if (!onPath("Xvfb") || !onPath("xdotool")) {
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
  if (!inLibraryProcess(dataDir, true)) {
    state.SkipWithError("the account could not be made");
    return;
  }
  int run = 0;
  for (auto _ : state) {
    ClientProcess client(display, dataDir, display.folder() / ("client-" + std::to_string(++run) + ".log"));
    std::string id;
    std::optional<Rect> window;
    ScreenFile screen(display.screenFile());
    const char* failure = nullptr;
    Clock::time_point start;
    Clock::time_point end;
    // Each wait ends early when the client has ended by itself.
    const auto waitForClient = [&](const auto& condition) {
      return waitFor([&] { return client.ended() || condition(); }, 60s) && !client.ended();
    };
    if (!screen.valid()) {
      failure = "the screen file cannot be read";
    } else if (!waitForClient([&] { return (window = clientWindow(display, id)).has_value(); })) {
      failure = "the client window never showed";
    } else if (!waitForClient([&] { return loginDialogShown(screen, *window); })) {
      failure = "the login dialog never showed";
    } else if (!display.run("xdotool windowfocus --sync " + id + " type --delay 2 " + passphrase)) {
      failure = "the passphrase could not be typed";
    } else {
      start = Clock::now();
      display.run("xdotool key Return");
      if (!waitForClient([&] { return mainLayoutShown(screen, *window); })) failure = "the main layout never showed";
      end = Clock::now();
    }
    if (failure) {
      const std::string cause = std::string(failure) + " (run " + std::to_string(run) + "): " + client.account();
      state.SkipWithError(cause.c_str());
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}
BENCHMARK(BM_LoginEnterToMainLayout)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The library's own share of that time, on the same machine in the same run:
// the passphrase check and the login, called directly, one after the other.
void BM_LibraryCheckAndLogin(benchmark::State& state) {
  if (!fs::exists(binFolder() / "bcr_1_0.so")) {
    state.SkipWithError("the library is not built");
    return;
  }
  const fs::path dataDir = fs::temp_directory_path() / ("brinecrest-login-library-" + std::to_string(getpid()));
  fs::create_directories(dataDir);
  if (!inLibraryProcess(dataDir, true)) state.SkipWithError("the account could not be made");
  for (auto _ : state) {
    const std::optional<double> seconds = inLibraryProcess(dataDir, false);
    if (!seconds) {
      state.SkipWithError("the login failed");
      break;
    }
    state.SetIterationTime(*seconds);
  }
  fs::remove_all(dataDir);
}
BENCHMARK(BM_LibraryCheckAndLogin)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
