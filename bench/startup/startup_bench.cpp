// Start-up of the viewer as main() runs it, in the offscreen platform on a
// copy of the sample program folder: from the start of ViewerApp::Start()
// (the window shown, settings, discovery, the loading dialog with its worker)
// to the first moment the main event loop has nothing left to do. Each
// start-up runs in a fresh process; the parent runs them in turn and prints
// the median of each figure. "--nationwide" puts 4,400 new-frame and 4,400
// old-frame sheets into the program folder's basic management files. A bare
// main window, shown and idle, is the floor measured in the same run.
//
//   startup_bench [--runs N] [--nationwide]   the medians (default 21 runs)
//   startup_bench --once [--nationwide|--bare]  one start-up, its figures
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/nationwide_files.h"
#include "viewer/shell/viewer_app.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The basic management files of a nationwide 1:25,000 catalogue: 4,400
// sheets of the sample's 1:25,000 parameter file, which lists every sheet
// of the country as a real one does.
void WriteNationwideFiles(const fs::path& program) {
  std::ifstream prm(program / "tbl" / "25_2000.prm", std::ios::binary);
  std::vector<std::string> codes;
  std::string line;
  for (int row = 0; std::getline(prm, line) && codes.size() < 4400; ++row) {
    const std::string code = line.substr(0, line.find(','));
    if (row >= 2 && code.size() == 6) codes.push_back(code);
  }
  velmor::bench::WriteNationwideBasicFiles(program, codes);
}

constexpr int kFigures = 7;
const char* const kFigureNames[kFigures] = {
    "app+window",     // QApplication and the main window made
    "start->idle",    // ViewerApp::Start() to the idle main loop: the goal
    "app->idle",      // QApplication made to the idle main loop
    "start->dialog",  // the loading dialog shown
    "start->loaded",  // the load seen done (at the next event after it)
    "start->closed",  // the loading dialog hidden
    "start->return",  // Start() returned
};

// Times when the loading dialog is shown and hidden and when the load is
// first seen done, from the events of the application.
class PhaseWatch : public QObject {
 public:
  std::function<bool()> loaded;
  Clock::time_point shown, done, hidden;

  bool eventFilter(QObject* object, QEvent* event) override {
    if (done == Clock::time_point{} && loaded && loaded()) done = Clock::now();
    if (object->isWidgetType() &&
        std::string_view(object->metaObject()->className()) == "velmor::Progress2Dialog") {
      if (event->type() == QEvent::Show && shown == Clock::time_point{}) shown = Clock::now();
      if (event->type() == QEvent::Hide && hidden == Clock::time_point{}) hidden = Clock::now();
    }
    return false;
  }
};

// One start-up; prints its kFigures figures in ms.
int RunOnce(int argc, char** argv, bool bare, bool nationwide) {
  char pattern[] = "/tmp/startup_bench_XXXXXX";
  const fs::path root = ::mkdtemp(pattern);
  const fs::path program = root / "program";
  fs::copy(fs::path(VELMOR_BENCH_SAMPLE_DIR) / "program", program, fs::copy_options::recursive);
  if (nationwide) WriteNationwideFiles(program);
  ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  fs::current_path(program);

  int result = 0;
  {
    const Clock::time_point beforeApp = Clock::now();
    QApplication app(argc, argv);
    PhaseWatch watch;
    app.installEventFilter(&watch);
    Clock::time_point constructed, started, returned, idle;
    QMainWindow bareWindow;
    std::unique_ptr<velmor::ViewerApp> viewer;
    if (bare) {
      constructed = started = Clock::now();
      bareWindow.show();
    } else {
      viewer = std::make_unique<velmor::ViewerApp>();
      watch.loaded = [&viewer] { return viewer->catalogues().basicLoadDone(); };
      constructed = started = Clock::now();
      viewer->Start();
    }
    returned = Clock::now();
    // Ready: the main loop about to wait with nothing left to do.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &app, [&] {
                       if (idle == Clock::time_point{}) {
                         idle = Clock::now();
                         QCoreApplication::quit();
                       }
                     });
    QTimer::singleShot(10000, &app, [] {
      std::fputs("startup_bench: no idle main loop within 10 s\n", stderr);
      std::exit(2);
    });
    result = QApplication::exec();
    // For lining the figures up with a profile taken with -k CLOCK_MONOTONIC.
    std::fprintf(stderr, "startup_bench: Start() at %.6f s (steady clock)\n",
                 std::chrono::duration<double>(started.time_since_epoch()).count());
    auto since = [&started](Clock::time_point t) {
      return t == Clock::time_point{} ? 0.0 : Ms(t - started);
    };
    const double figures[kFigures] = {
        Ms(constructed - beforeApp), Ms(idle - started),  Ms(idle - beforeApp), since(watch.shown),
        since(watch.done),           since(watch.hidden), since(returned)};
    for (double f : figures) std::printf("%.3f ", f);
    std::printf("\n");
    std::fflush(stdout);
    app.removeEventFilter(&watch);
  }
  std::error_code error;
  fs::remove_all(root, error);
  return result;
}

// Runs this program with `args` and reads its figures.
bool RunChild(const char* self, std::vector<std::string> args, double figures[kFigures]) {
  int fds[2];
  if (::pipe(fds) != 0) return false;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 1);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, 2);
    ::close(fds[0]);
    ::close(fds[1]);
    std::vector<char*> argv{const_cast<char*>(self)};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(self, argv.data());
    std::_Exit(127);
  }
  ::close(fds[1]);
  std::string out;
  char buffer[256];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  const char* at = out.c_str();
  for (int k = 0; k < kFigures; ++k) {
    char* end = nullptr;
    figures[k] = std::strtod(at, &end);
    if (end == at) return false;
    at = end;
  }
  return true;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  bool once = false, bare = false, nationwide = false;
  int runs = 21;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--once") once = true;
    if (a == "--bare") bare = true;
    if (a == "--nationwide") nationwide = true;
    if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
  }
  if (once) {
    int qtArgc = 1;
    return RunOnce(qtArgc, argv, bare, nationwide);
  }
  // The runs of the viewer and of the bare window in turn, so that a change
  // of the machine's speed falls on both.
  struct Series {
    const char* name;
    std::vector<std::string> args;
    std::vector<double> figures[kFigures];
  };
  std::vector<Series> series;
  series.push_back({"bare window", {"--once", "--bare"}, {}});
  series.push_back({"sample", {"--once"}, {}});
  if (nationwide) series.push_back({"nationwide", {"--once", "--nationwide"}, {}});
  for (int run = 0; run < runs; ++run) {
    for (Series& s : series) {
      double f[kFigures];
      if (!RunChild(argv[0], s.args, f)) {
        std::fprintf(stderr, "startup_bench: a %s run failed\n", s.name);
        return 1;
      }
      for (int k = 0; k < kFigures; ++k) s.figures[k].push_back(f[k]);
    }
  }
  std::printf("medians of %d fresh processes, ms:\n%-12s", runs, "");
  for (const char* name : kFigureNames) std::printf(" %14s", name);
  std::printf("\n");
  for (const Series& s : series) {
    std::printf("%-12s", s.name);
    for (const auto& figure : s.figures) std::printf(" %14.1f", Median(figure));
    std::printf("\n");
  }
  return 0;
}
