// hostsim: the host for a person or a test. It runs session scripts against the plug-ins and
// writes the drawing out. `hostsim --help` tells how.
// Exit status: 0 when every step passed, 1 when a step failed, 2 for a wrong command line.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>
#include "figstore.h"
#include "framekit.h"
#include "hostapp.h"
#include "session.h"
#include "wizard.h"
#include "figstore_internal.h"
#include "win32/winsys_internal.h"

namespace {

const char kUsage[] =
    "usage: hostsim [OPTION...] SESSION...\n"
    "       hostsim --list-commands [--reached DIR] PLUGIN...\n"
    "       hostsim --help | --version\n";

const char kOptions[] =
    "Runs each SESSION (a file of session verbs, or - for standard input) against the host and its\n"
    "plug-ins, then writes the drawing out. A failing step is reported as FILE:LINE: REASON and ends\n"
    "the run with exit status 1; a wrong command line ends it with 2.\n"
    "\n"
    "Options:\n"
    "  --data DIR        folder of the common data (master files) and program files\n"
    "  --open FILE       open this drawing before the first session\n"
    "  --save FILE       save the drawing after the last session\n"
    "  --json FILE       write the drawing and the session's log as JSON\n"
    "  --svg FILE        write the drawing as an SVG picture\n"
    "  --pretty          indent the JSON (also that of the json verb)\n"
    "  --trace           print each step: the line, the prompts, the messages and the status words\n"
    "  --list-commands   load each PLUGIN and tell for each of its commands whether it runs or\n"
    "                    stops at a step that is not built yet; with --reached, also its steps\n"
    "                    and whether a session reached each\n"
    "  --reached DIR     folder of the steps sessions reached: a run writes the steps its\n"
    "                    commands reached into a file there (without the option: into the\n"
    "                    folder HS_REACHED_STEPS names, if set), --list-commands reads them all\n"
    "  --help            this text and the verb reference\n"
    "  --version         the version of hostsim\n"
    "\n"
    "Plug-ins: `load NAME` loads libNAME.so from $HS_LIB_DIR when it is set, else from ../lib beside\n"
    "the hostsim program; NAME.commands beside it lists its command names.\n"
    "\n";

int usage(const std::string& why) {
  std::cerr << "hostsim: " << why << "\n" << kUsage << "Try hostsim --help for more.\n";
  return 2;
}

// Starts every command of each plug-in in a fresh host and tells how far it gets.
// The probes start commands, and a command may write below its data folder (a unit library, a
// settings file): they run in a scratch folder of their own, removed afterwards, so that listing
// leaves nothing behind in the folder it was started from.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "hostsim_probe_XXXXXX").string();
    if (mkdtemp(tmpl.data())) path = tmpl;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::string path;
};

// The steps sessions reached, from the files of a reached-steps folder: "NAME STEP" a line.
std::set<std::pair<std::string, int>> readReached(const std::string& dir) {
  std::set<std::pair<std::string, int>> out;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() != ".steps") continue;
    std::ifstream in(entry.path());
    std::string name;
    int step = 0;
    while (in >> name >> step) out.insert({name, step});
  }
  return out;
}

// Writes the steps this run reached into a file of the folder, one file for each command line
// (a rerun of the same sessions replaces its file, so the folder does not grow run by run).
bool writeReached(const std::string& dir, int argc, char** argv, const std::set<std::pair<std::string, int>>& steps) {
  std::string key;
  for (int i = 1; i < argc; ++i) key += std::string(argv[i]) + '\n';
  std::error_code ec;
  key += std::filesystem::current_path(ec).string();
  std::set<std::pair<std::string, int>> named;
  for (const auto& [command, step] : steps) named.insert({hs::cp932ToUtf8(command), step});
  return hs::app::writeReachedSteps(dir, "", key, named);
}

int listCommands(const std::vector<std::string>& plugins, const std::string& reachedDir) {
  const bool withSteps = !reachedDir.empty();
  const std::set<std::pair<std::string, int>> reached = withSteps ? readReached(reachedDir) : decltype(reached){};
  ScratchFolder scratch;
  auto probeSession = [&](hs::app::Session& s) {
    if (!scratch.path.empty()) s.setDataDir(scratch.path);
  };
  bool ok = true;
  for (const std::string& plugin : plugins) {
    hs::resetAll();
    std::vector<std::string> names;
    {
      hs::app::Session session;
      std::string error;
      if (!session.runLine("load " + plugin, error)) {
        std::cerr << "hostsim: " << error << "\n";
        ok = false;
        continue;
      }
      names = hs::app::pluginCommands(plugin);
    }
    if (names.empty()) {
      std::cout << plugin << ": no command list (" << plugin << ".commands) beside the library\n";
      continue;
    }
    size_t runs = 0;
    std::string lines;
    for (const std::string& name : names) {
      hs::resetAll();
      hs::app::Session session;
      probeSession(session);
      std::string error;
      session.runLine("load " + plugin, error);
      bool started = session.runLine("new", error) && session.runLine("run " + name, error);
      std::string state;
      if (started) {
        state = "runs";
        ++runs;
      } else {
        const size_t at = error.find("is not built yet");
        const std::string prefix = "command \"" + name + "\" ";
        if (at != std::string::npos) state = error.substr(at + 3);   // "not built yet (step N)"
        else state = error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : "does not start: " + error;
        // A command whose first step is missing or empty may still have later steps that another
        // command or a posted text starts ("subset 502", "bfukaset 502"): name the ones that start.
        size_t stepAt = error.find("(step ");
        int first = stepAt == std::string::npos ? 0 : std::atoi(error.c_str() + stepAt + 6);
        std::string later;
        for (int step = first + 1; first > 0 && step < first + 12; ++step) {
          hs::wizard::end();
          hs::resetAll();
          hs::app::Session probe;
          probeSession(probe);
          std::string probeError;
          probe.runLine("load " + plugin, probeError);
          if (probe.runLine("new", probeError) && probe.runLine("run " + name + " " + std::to_string(step), probeError))
            later += (later.empty() ? "" : ", ") + std::to_string(step);
        }
        if (!later.empty()) state += "; step" + std::string(later.find(',') == std::string::npos ? " " : "s ") + later + " run";
      }
      hs::wizard::end();
      std::string padded = name;
      padded.resize(std::max<size_t>(padded.size() + 2, 12), ' ');
      lines += "  " + padded + state + "\n";
      if (withSteps) {
        // Its steps: those a probe starts in an empty drawing and those a session reached.
        std::set<int> steps;
        for (int step = 501; step <= 512; ++step) {
          hs::wizard::end();
          hs::resetAll();
          hs::app::Session probe;
          probeSession(probe);
          std::string probeError;
          probe.runLine("load " + plugin, probeError);
          if (probe.runLine("new", probeError) && probe.runLine("run " + name + " " + std::to_string(step), probeError))
            steps.insert(step);
          hs::wizard::end();
        }
        for (const auto& [command, step] : reached)
          if (command == hs::utf8ToCp932(name)) steps.insert(step);
        std::string yes, no;
        for (int step : steps)
          (reached.count({hs::utf8ToCp932(name), step}) ? yes : no) += " " + std::to_string(step);
        lines += "  " + std::string(padded.size(), ' ') + "steps reached:" + (yes.empty() ? " none" : yes) +
                 "; not reached:" + (no.empty() ? " none" : no) + "\n";
      }
    }
    std::cout << plugin << ": " << names.size() << (names.size() == 1 ? " command, " : " commands, ") << runs
              << " run\n" << lines;
  }
  hs::resetAll();
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data, open, save, json, svg, reachedDir;
  std::vector<std::string> sessions;
  bool trace = false, pretty = false, list = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string* target = nullptr;
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage << "\n" << kOptions << hs::app::Session::reference();
      return 0;
    }
    if (arg == "--version") {
      std::cout << "hostsim " HS_VERSION "\n";
      return 0;
    }
    if (arg == "--trace") trace = true;
    else if (arg == "--pretty") pretty = true;
    else if (arg == "--list-commands") list = true;
    else if (arg == "--data") target = &data;
    else if (arg == "--open") target = &open;
    else if (arg == "--save") target = &save;
    else if (arg == "--json") target = &json;
    else if (arg == "--svg") target = &svg;
    else if (arg == "--reached") target = &reachedDir;
    else if (arg.size() > 1 && arg[0] == '-') return usage("unknown option " + arg);
    else sessions.push_back(arg);
    if (!target) continue;
    if (i + 1 >= argc) return usage(arg + " needs a value");
    *target = argv[++i];
  }
  if (list) {
    if (sessions.empty()) return usage("--list-commands needs a plug-in name");
    return listCommands(sessions, reachedDir);   // only with --reached: the list stays as it is
  }
  // A run records its steps into the folder --reached names, else into HS_REACHED_STEPS.
  if (reachedDir.empty()) {
    if (const char* env = std::getenv("HS_REACHED_STEPS")) reachedDir = env;
  }
  if (sessions.empty()) return usage("no session given");
  std::error_code ec;
  if (!data.empty() && !std::filesystem::is_directory(data, ec)) return usage("--data " + data + " is no folder");

  // The outside programs the commands start (calculation programs, the pipe-quantity program)
  // are not on this machine: a program the command finds is handed over, recorded in the JSON,
  // and never run; a session's data folder cannot make hostsim run a program of its choosing.
  hs::setProgramRunner([](const hs::ProgramRun&) { return std::optional<int>(0); });
  hs::app::Session session;
  if (trace) session.setTrace(&std::cout);
  session.setPrettyJson(pretty);
  if (!data.empty()) session.setDataDir(data);
  if (!open.empty()) {
    std::string why;
    if (!hs::fig::openDrawing(open, &why)) {
      std::cerr << "hostsim: cannot open " << open << ": " << why << "\n";
      return 1;
    }
  }
  BGB_sCSys.curZid = hs::fig::currentDrawing()->zid;

  bool ok = true;
  for (const std::string& s : sessions) {
    if (!session.runFile(s, std::cerr)) {
      ok = false;
      break;
    }
  }
  // A script that leaves its command waiting ends cleanly: the command is ended and this is said.
  if (ok && !session.finish(sessions.back() == "-" ? "<stdin>" : sessions.back(), std::cerr)) ok = false;
  // The steps the sessions reached, for --list-commands (also after a failure: they were reached).
  if (!reachedDir.empty() && !writeReached(reachedDir, argc, argv, session.reachedSteps()))
    std::cerr << "hostsim: cannot write the reached steps into " << reachedDir << "\n";
  // The outputs are written also after a failure, so that the state can be looked at.
  std::string why;
  if (!save.empty() && !hs::app::saveDrawingFile(save, why)) {
    std::cerr << "hostsim: cannot save " << save << ": " << why << "\n";
    ok = false;
  }
  if (!json.empty() && !hs::app::writeTextFile(json, hs::app::sessionJson(pretty), why)) {
    std::cerr << "hostsim: " << why << "\n";
    ok = false;
  }
  if (!svg.empty() && !hs::app::writeTextFile(svg, hs::app::drawingSvg(), why)) {
    std::cerr << "hostsim: " << why << "\n";
    ok = false;
  }
  return ok ? 0 : 1;
}
