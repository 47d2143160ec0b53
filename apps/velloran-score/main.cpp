// velloran-score: the score web service for a shared board.
#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "apps/velloran-score/listen_address.h"
#include "services/score/catalogue.h"
#include "services/score/connection.h"
#include "services/score/score_service.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: velloran-score --db FILE|postgresql://... [--listen HOST:PORT] [--catalogue FILE]\n"
    "                      [--content-dir DIR] [--help]\n"
    "  --db         the SQLite file (made if missing) or a PostgreSQL address; PGPASSWORD and\n"
    "               PGPASSFILE are read as libpq reads them\n"
    "  --listen     where to answer, 127.0.0.1:8711 by default; port 0 takes any free port\n"
    "  --catalogue  the daily missions and challenges, by default score/daily.json of the content\n"
    "  --content-dir  the game's content (else VELLORAN_CONTENT_DIR, else the installed content)\n";

// Defaults hold until a flag overwrites them. An empty database means --db was not given, while
// the two optionals let catalogueFile tell an absent path from a given one.
struct Arguments {
  std::string database;
  ListenAddress listen{"127.0.0.1", 8711};
  std::optional<fs::path> catalogue;
  std::optional<fs::path> contentDir;
  bool help = false;
};

// Returns the exit code for a bad command line, so main can report and leave in one statement.
int usage(const std::string& problem) {
  std::fprintf(stderr, "velloran-score: %s\n%s", problem.c_str(), kUsage);
  return 2;
}

std::optional<Arguments> parse(int argc, char** argv, std::string& problem) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--help") {
      // Parsing goes on after --help, so a later unknown flag is still an error; what help lifts
      // is the demand for --db at the end.
      arguments.help = true;
      continue;
    }
    // Unknown flags are refused before the value check, so that the last branch of the chain below
    // can only mean --content-dir.
    if (flag != "--db" && flag != "--listen" && flag != "--catalogue" && flag != "--content-dir") {
      problem = "unknown flag " + flag;
      return std::nullopt;
    }
    if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
      problem = flag + " needs a value";
      return std::nullopt;
    }
    // Steps over the value so the loop does not read it as a flag. A flag given twice keeps its
    // last value.
    const std::string value = argv[++i];
    if (flag == "--db") {
      arguments.database = value;
    } else if (flag == "--listen") {
      const auto address = parseListenAddress(value);
      if (!address) {
        problem = "--listen takes HOST:PORT, not " + value;
        return std::nullopt;
      }
      arguments.listen = *address;
    } else if (flag == "--catalogue") {
      arguments.catalogue = value;
    } else {
      arguments.contentDir = value;
    }
  }
  if (!arguments.help && arguments.database.empty()) {
    problem = "--db is needed";
    return std::nullopt;
  }
  return arguments;
}

// The content the game would find: --content-dir, VELLORAN_CONTENT_DIR, else the installed copy
// beside this program (../share/velloran/content).
fs::path catalogueFile(const Arguments& arguments) {
  // An explicit catalogue is used as it stands; the content directory is not consulted at all.
  if (arguments.catalogue) return *arguments.catalogue;
  fs::path content;
  if (arguments.contentDir) {
    content = *arguments.contentDir;
  } else if (const char* env = std::getenv("VELLORAN_CONTENT_DIR"); env && *env) {
    // A variable that is set but empty counts as unset and falls through to the installed copy.
    content = env;
  } else {
    std::error_code error;
    // With the program at /opt/v/bin/velloran-score this gives
    // /opt/v/bin/../share/velloran/content. The error_code overload does not throw: if the link
    // can't be read the path is empty and the result is relative to the working directory.
    content = fs::read_symlink("/proc/self/exe", error).parent_path() / ".." / "share" / "velloran" / "content";
  }
  return content / "score" / "daily.json";
}

std::mutex gLogMutex;

void logLine(std::string_view line) {
  std::lock_guard lock(gLogMutex);
  // A string_view need not end in a null character, so the length is passed as the precision.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace

int main(int argc, char** argv) {
  std::string problem;
  const auto arguments = parse(argc, argv, problem);
  if (!arguments) return usage(problem);
  if (arguments->help) {
    std::fputs(kUsage, stdout);
    return 0;
  }

  // SIGTERM and SIGINT are taken by one thread that stops the service; the others never see them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  // Has to come before any thread is created, since a new thread inherits its creator's mask.
  // sigwait also needs the signals blocked; one that arrives before the stopper runs stays pending
  // until it is taken.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  score::ServiceSettings settings;
  settings.database = arguments->database;
  settings.catalogue = catalogueFile(*arguments);
  settings.log = logLine;
  score::ScoreService service(settings);
  int port = 0;
  try {
    service.open();
    // Keeps the port that bind returns rather than the one asked for, so that --listen with port 0
    // still prints a usable address.
    port = service.bind(arguments->listen.host, arguments->listen.port);
  } catch (const std::exception& error) {
    // The stopper thread does not exist yet, so returning here leaves nothing to join.
    logLine(std::string("velloran-score: ") + error.what());
    return 1;
  }
  logLine("velloran-score: database " + service.databaseName() + ", catalogue " + settings.catalogue.string());
  std::printf("listening on http://%s:%d\n", arguments->listen.host.c_str(), port);
  // stdout is fully buffered when it is a pipe or a file, and serve() comes next; without the
  // flush a waiting parent process might not see the address.
  std::fflush(stdout);

  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    logLine(std::string("velloran-score: ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT") + ", stopping");
    service.stop();
  });
  service.serve();
  // The thread uses main's service and stopSignals by reference, so it must finish before they are
  // destroyed; destroying an unjoined std::thread would also terminate the program.
  stopper.join();
  return 0;
}
