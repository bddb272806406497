// Every command's own session run on drawings of growing size: each size's drawing holds the
// session's own figures beside a background of duct runs and pipe runs far from them, so a step
// that looks only at what it works on takes as long on the large drawing as on the small one, and
// a step that walks the whole drawing shows it. For each command and step the table gives the worst
// cursor move (the step's preview) and the worst input it commits (a pick, a point, a key, a typed
// value), per size, and the ratio of the largest size to the smallest.
//
//   command_bench [--sizes 1000,100000,1000000] [--list FILE] [--only CMD,...]
//                 [--keep DIR]   (the background drawings are left in DIR)
//
// The list (tests/bench/commands/sessions.txt) names each command's session; the sessions are run
// as they stand but for these: `new` opens the background drawing of the size instead, figure ids
// are moved past the background's, and checks and file output are left out (they depend on the
// ids and say nothing of the time). A session that cannot run on the background is reported with
// its line and left out of the table.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "bziattr.h"
#include "bzicreate.h"
#include "figstore.h"
#include "hostapp.h"
#include "partengine.h"
#include "session.h"
#include "wizard.h"
#include "../../support/part_record.h"
#include "figstore_internal.h"
#include "win32/winsys_internal.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Options {
  std::vector<long> sizes{1000, 100000, 1000000};
  std::string list = "tests/bench/commands/sessions.txt";
  std::vector<std::string> only;
  std::string keep;   // a folder the background drawings are written to and left in
  fs::path source;    // the source folder (the one the bench is started in)
  fs::path build;     // the build folder (the bench's own program is in its bin folder)
};

std::vector<std::string> splitList(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream in(s);
  for (std::string w; std::getline(in, w, ',');)
    if (!w.empty()) out.push_back(w);
  return out;
}

// A straight part made by the part engine from s to e, of the given size.
B_FigNode* straight(BGB_CZum* zum, const char* code, tagRPT3 s, tagRPT3 e, uint16_t w, uint16_t h, uint8_t sysKind) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, zum->firstSheet, code, s, {e, {s.x, s.y, s.z + 1}});
  attr.sysKind = sysKind;
  for (auto& p : attr.wh) p[0] = w, p[1] = h;
  for (auto& d : attr.dia) d = w;
  for (auto& p : attr.pipe) p = w;
  return bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
}

// The background of a size: runs of five straights joined end to end, four duct runs (400 x 300)
// to one pipe run (50A), on a lattice below the sessions' working area (every session works within
// a few tens of metres of the origin). Written to a drawing file the sessions open.
struct Background {
  std::string file;
  uint32_t lastId = 0;
  double seconds = 0;
};

Background makeBackground(long n, const std::string& dir) {
  Background bg;
  bg.file = (fs::path(dir) / ("background-" + std::to_string(n) + ".drw")).string();
  const auto t0 = Clock::now();
  hs::resetAll();
  hs::app::Session session;
  std::string error;
  if (!session.runLine("new", error)) {
    std::cerr << "background: " << error << "\n";
    std::exit(2);
  }
  BGB_CZum* zum = hs::fig::currentDrawing();
  const long runs = (n + 4) / 5;
  const long side = std::max(1L, long(std::ceil(std::sqrt(double(runs)))));
  long made = 0;
  for (long r = 0; r < runs && made < n; ++r) {
    const double x0 = double(r % side) * 12000.0, y = -200000.0 - double(r / side) * 3000.0;
    const bool pipe = r % 5 == 4;
    B_FigNode* before = nullptr;
    for (int k = 0; k < 5 && made < n; ++k, ++made) {
      const tagRPT3 s{x0 + k * 2000.0, y, 2800}, e{x0 + (k + 1) * 2000.0, y, 2800};
      B_FigNode* m = pipe ? straight(zum, "PIPEPSGP", s, e, 50, 0, 2) : straight(zum, "DDCTD01STT", s, e, 400, 300, 0);
      if (!m) {
        std::cerr << "background: the part engine made no member\n";
        std::exit(2);
      }
      if (before) zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
      before = m;
    }
  }
  // The number the drawing gives its next figure, less one: a session's figure k is figure
  // lastId + k here (the members' own child figures have numbers too).
  B_FigNode* probe = hs::fig::createFigure(zum->firstSheet, FIG_KIND_MEMBER);
  bg.lastId = probe->id;
  bobjDelete(probe, 0);
  if (!session.runLine("save " + bg.file, error)) {
    std::cerr << "background: " << error << "\n";
    std::exit(2);
  }
  bg.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  return bg;
}

// The words of a session line (texts in double quotes kept whole, quotes and all).
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> w;
  std::string cur;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == ' ' || c == '\t')) {
      if (!cur.empty()) w.push_back(cur), cur.clear();
      continue;
    }
    cur += c;
  }
  if (!cur.empty()) w.push_back(cur);
  return w;
}

bool isId(const std::string& w, std::string* prefix, uint32_t* id) {
  std::string s = w;
  *prefix = "";
  if (s.rfind("fig#", 0) == 0) *prefix = "fig#", s = s.substr(4);
  else if (!s.empty() && s[0] == '#') *prefix = "#", s = s.substr(1);
  if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  *id = uint32_t(std::stoul(s));
  return *id > 0;
}

std::string shifted(const std::string& w, uint32_t base) {
  std::string prefix;
  uint32_t id = 0;
  if (!isId(w, &prefix, &id)) return w;
  return prefix + std::to_string(id + base);
}

// The line as it runs on the background: figure ids moved by `base`; "" for a line left out.
std::string rewrite(const std::string& line, const std::string& background, uint32_t base) {
  std::vector<std::string> w = words(line);
  if (w.empty() || w[0][0] == '#') return "";
  const std::string& v = w[0];
  if (v == "expect" || v == "json" || v == "svg" || v == "save") return "";
  if (v == "dialog" && w.size() > 2 && w[2] == "json") return "";
  if (v == "new") return "open " + background;
  size_t from = w.size(), to = w.size();   // the words that are figure ids
  if (v == "pick" && (w.size() == 2 || w.size() == 4)) from = 1, to = 2;
  else if (v == "attr" && w.size() > 1) from = 1, to = 2;
  else if (v == "omit") from = 1;
  else if (v == "group") from = 2;
  else if (v == "sheet" && w.size() > 3 && w[1] == "move") from = 3;
  for (size_t i = from; i < to; ++i) w[i] = shifted(w[i], base);
  std::string out;
  for (const std::string& s : w) out += (out.empty() ? "" : " ") + s;
  return out;
}

enum class Kind { Setup, Preview, Commit };

Kind kindOf(const std::string& verb) {
  if (verb == "move") return Kind::Preview;
  if (verb == "point" || verb == "pick" || verb == "key" || verb == "value" || verb == "event" || verb == "panel" ||
      verb == "window")
    return Kind::Commit;
  return Kind::Setup;   // load, open, run, set, queued dialog actions and answers, sheets ...
}

// Worst times of one command's step at one size, in milliseconds.
struct Worst {
  double preview = -1, commit = -1;
};
using Table = std::map<std::pair<std::string, int>, std::map<long, Worst>>;

std::string commandAndStep(int* step) {
  if (!hs::wizard::active()) return "";
  *step = hs::wizard::currentStep();
  return hs::cp932ToUtf8(hs::wizard::commandName());
}

// Runs one session on the background; false with the failing line when it cannot run there.
// Runs one session on the background in this process; false with the failing line when it
// cannot run there.
bool runSessionHere(const std::string& path, const std::string& data, const Background& bg, long size, Table* table,
                    std::string* failure) {
  std::ifstream in(fs::absolute(path));
  if (!in) {
    *failure = "cannot read " + path;
    return false;
  }
  hs::resetAll();
  // Files a session names (models, drawings) lie beside it: it runs in a scratch folder that
  // shows them, so that what it writes does not land among the sources.
  const fs::path scratch = fs::path(bg.file).parent_path() / ("run-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(fs::absolute(path).parent_path(), ec))
    fs::create_symlink(e.path(), scratch / e.path().filename(), ec);
  fs::current_path(scratch);
  hs::setProgramRunner([](const hs::ProgramRun&) { return std::optional<int>(0); });
  hs::app::Session session;
  if (!data.empty()) session.setDataDir(data);
  if (std::getenv("COMMAND_BENCH_TRACE")) session.setTrace(&std::cerr);
  int no = 0;
  for (std::string line; std::getline(in, line);) {
    ++no;
    const std::string run = rewrite(line, bg.file, bg.lastId);
    if (run.empty()) continue;
    const Kind kind = kindOf(words(run)[0]);
    int step = 0;
    std::string name = commandAndStep(&step);
    std::string error;
    const auto t0 = Clock::now();
    const bool ok = session.runLine(run, error);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (!ok) {
      *failure = path + ":" + std::to_string(no) + ": " + error;
      return false;
    }
    if (name.empty()) name = commandAndStep(&step);   // the command the line started
    if (kind == Kind::Setup || name.empty()) continue;
    Worst& w = (*table)[{name, step}][size];
    double& slot = kind == Kind::Preview ? w.preview : w.commit;
    slot = std::max(slot, ms);
  }
  std::ostringstream note;
  session.finish(path, note);
  return true;
}

// The session of a list entry ("PATH" or "PATH@DATA") run in a process of its own, so that what
// one session's plug-ins read and keep (their tables, their data folder) is not the next one's.
bool runSession(const std::string& entry, const Background& bg, long size, const Options& opt, Table* table,
                std::string* failure) {
  std::string path = entry, data;
  if (const size_t at = entry.find('@'); at != std::string::npos) {
    path = entry.substr(0, at);
    data = entry.substr(at + 1);
    data = data.rfind("src:", 0) == 0 ? (opt.source / data.substr(4)).string() : (opt.build / data).string();
  }
  path = (opt.source / path).string();
  int fds[2];
  if (pipe(fds) != 0) return false;
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    close(fds[0]);
    Table mine;
    std::string why;
    std::ostringstream out;
    if (!runSessionHere(path, data, bg, size, &mine, &why)) out << "!" << why << "\n";
    for (const auto& [key, bySize] : mine)
      for (const auto& [n, w] : bySize) out << key.first << "\t" << key.second << "\t" << w.preview << "\t" << w.commit << "\n";
    const std::string text = out.str();
    for (size_t done = 0; done < text.size();) {
      const ssize_t k = write(fds[1], text.data() + done, text.size() - done);
      if (k <= 0) break;
      done += size_t(k);
    }
    _exit(0);
  }
  close(fds[1]);
  std::string text;
  char buf[4096];
  for (ssize_t k; (k = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(k));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  std::error_code ec;
  fs::remove_all(fs::path(bg.file).parent_path() / ("run-" + std::to_string(child)), ec);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    *failure = entry + ": the session's process ended abnormally";
    return false;
  }
  std::istringstream in(text);
  bool ok = true;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '!') {
      *failure = line.substr(1);
      ok = false;
      continue;
    }
    std::istringstream row(line);
    std::string name;
    int step = 0;
    double preview = -1, commit = -1;
    if (std::getline(row, name, '\t') && row >> step >> preview >> commit) (*table)[{name, step}][size] = {preview, commit};
  }
  return ok;
}

std::string cell(double ms) {
  if (ms < 0) return "-";
  char b[32];
  std::snprintf(b, sizeof b, ms < 10 ? "%.2f" : "%.1f", ms);
  return b;
}

std::string ratio(double big, double small) {
  if (big < 0 || small < 0) return "-";
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", big / std::max(small, 0.05));
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool more = i + 1 < argc;
    if (a == "--gtest_list_tests") return 0;   // a test discovery run: the bench holds no tests
    if (a == "--sizes" && more) {
      opt.sizes.clear();
      for (const std::string& s : splitList(argv[++i])) opt.sizes.push_back(std::stol(s));
    } else if (a == "--list" && more) opt.list = argv[++i];
    else if (a == "--only" && more) opt.only = splitList(argv[++i]);
    else if (a == "--keep" && more) opt.keep = fs::absolute(argv[++i]).string();
    else {
      std::cerr << "usage: command_bench [--sizes N,...] [--list FILE] [--only CMD,...] [--keep DIR]\n";
      return 2;
    }
  }
  std::sort(opt.sizes.begin(), opt.sizes.end());
  opt.source = fs::current_path();
  opt.build = fs::canonical("/proc/self/exe").parent_path().parent_path();
  if (opt.sizes.empty()) return 2;
  // Each command with its sessions in the order they are tried.
  std::vector<std::pair<std::string, std::vector<std::string>>> sessions;
  {
    std::ifstream list(opt.list);
    if (!list) {
      std::cerr << "command_bench: cannot read " << opt.list << "\n";
      return 2;
    }
    for (std::string line; std::getline(list, line);) {
      std::vector<std::string> w = words(line);
      if (w.size() < 2 || w[0][0] == '#') continue;
      if (!opt.only.empty() && std::find(opt.only.begin(), opt.only.end(), w[0]) == opt.only.end()) continue;
      sessions.push_back({w[0], std::vector<std::string>(w.begin() + 1, w.end())});
    }
  }
  const fs::path dir = !opt.keep.empty() ? fs::path(opt.keep)
                                         : fs::absolute(fs::temp_directory_path()) / ("command-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  Table table;
  std::map<std::string, std::string> failures, used;
  for (long size : opt.sizes) {
    const Background bg = makeBackground(size, dir.string());
    std::printf("background of %ld members: made and saved in %.1f s\n", size, bg.seconds);
    std::fflush(stdout);
    for (auto& [command, paths] : sessions) {
      // At the first size the command's sessions are tried in turn; the first that runs is the
      // one timed at every size.
      while (!paths.empty()) {
        std::string failure;
        Table one;
        if (runSession(paths.front(), bg, size, opt, &one, &failure)) {
          for (auto& [key, bySize] : one)
            for (auto& [n, w] : bySize) {
              Worst& t = table[key][n];
              t.preview = std::max(t.preview, w.preview);
              t.commit = std::max(t.commit, w.commit);
            }
          if (size == opt.sizes.front()) used[command] = paths.front();
          paths.resize(1);
          break;
        }
        failures[command] += (failures[command].empty() ? "" : "; ") + failure;
        if (size != opt.sizes.front()) {
          paths.clear();
          break;
        }
        paths.erase(paths.begin());
      }
    }
  }
  hs::resetAll();
  if (opt.keep.empty()) fs::remove_all(dir);

  const long small = opt.sizes.front(), big = opt.sizes.back();
  std::printf("\nworst preview (cursor move) and worst commit per command and step, in ms\n");
  std::printf("%-10s %5s", "command", "step");
  for (long s : opt.sizes) std::printf(" %9s", ("pv " + std::to_string(s / 1000) + "k").c_str());
  for (long s : opt.sizes) std::printf(" %9s", ("cm " + std::to_string(s / 1000) + "k").c_str());
  std::printf(" %8s %8s\n", "pv ratio", "cm ratio");
  int slowPreview = 0, slowCommit = 0, growing = 0;
  for (const auto& [key, bySize] : table) {
    std::printf("%-10s %5d", key.first.c_str(), key.second);
    auto at = [&](long s) {
      auto it = bySize.find(s);
      return it == bySize.end() ? Worst{} : it->second;
    };
    for (long s : opt.sizes) std::printf(" %9s", cell(at(s).preview).c_str());
    for (long s : opt.sizes) std::printf(" %9s", cell(at(s).commit).c_str());
    const Worst a = at(small), b = at(big);
    std::printf(" %8s %8s\n", ratio(b.preview, a.preview).c_str(), ratio(b.commit, a.commit).c_str());
    if (b.preview > 16) ++slowPreview;
    if (b.commit > 100) ++slowCommit;
    if ((b.preview >= 0 && a.preview >= 0 && b.preview > 1.5 * std::max(a.preview, 0.05) && b.preview > 1) ||
        (b.commit >= 0 && a.commit >= 0 && b.commit > 1.5 * std::max(a.commit, 0.05) && b.commit > 1))
      ++growing;
  }
  std::printf("\nat %ld members: %d steps with a preview over 16 ms, %d with a commit over 100 ms; %d steps whose "
              "time grows more than 1.5 times from %ld members (over 1 ms)\n",
              big, slowPreview, slowCommit, growing, small);
  std::printf("\nsessions timed:\n");
  for (const auto& [command, path] : used) std::printf("  %-10s %s\n", command.c_str(), path.c_str());
  for (const auto& [command, why] : failures)
    if (!used.count(command)) std::printf("not timed: %s (%s)\n", command.c_str(), why.c_str());
  return 0;
}
