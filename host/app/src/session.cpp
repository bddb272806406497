// The session engine: the verbs of session scripts over the host application and the wizard.
#include "session.h"
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "figstore.h"
#include "framekit.h"
#include "syskit.h"
#include "hostapp.h"
#include "wizard.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace hs::app {
namespace {

namespace wz = hs::wizard;

// Splits a line into words; double quotes keep blanks, "#" outside quotes starts a comment.
bool tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    std::string word;
    if (c == '"') {
      size_t end = line.find('"', i + 1);
      if (end == std::string::npos) {
        error = "unterminated quoted text";
        return false;
      }
      word = line.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    out.push_back(word);
  }
  return true;
}

bool toNumber(const std::string& s, double& v) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    v = double(std::strtoull(s.c_str(), &end, 16));
  } else {
    v = std::strtod(s.c_str(), &end);
  }
  // "nan", "inf" and values past a double's range are no numbers of a drawing
  return errno == 0 && end && *end == '\0' && std::isfinite(v);
}

// A whole number within +-2^53 (a double holds these exactly; the conversion cannot overflow).
bool toInt(const std::string& s, int64_t& v) {
  double d = 0;
  constexpr double kLimit = 9007199254740992.0;
  if (!toNumber(s, d) || d < -kLimit || d > kLimit || d != std::trunc(d)) return false;
  v = int64_t(d);
  return true;
}

std::string hex(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "0x%08llX", static_cast<unsigned long long>(uint64_t(v) & 0xFFFFFFFFull));
  return buf;
}

// An expectation's actual value, for the message of a failure.
bool expectCount(const char* what, size_t actual, int64_t wanted, std::string& error) {
  if (int64_t(actual) == wanted) return true;
  error = std::string("expected ") + std::to_string(wanted) + " " + what + ", found " + std::to_string(actual);
  return false;
}

const hs::Event* lastOfKinds(std::initializer_list<const char*> kinds) {
  const auto& ev = hs::events();
  for (size_t i = ev.size(); i-- > 0;)
    for (const char* k : kinds)
      if (ev[i].kind == k) return &ev[i];
  return nullptr;
}

// A whole number within [lo, hi].
bool toIntIn(const std::string& s, int64_t lo, int64_t hi, int64_t& v) {
  return toInt(s, v) && v >= lo && v <= hi;
}

constexpr int64_t kInt16Min = -32768, kInt16Max = 32767;
constexpr int64_t kInt32Min = -2147483648ll, kInt32Max = 2147483647ll, kUint32Max = 0xFFFFFFFFll;

// The host values a session may set; whole-number values must fit their field.
struct SetName {
  const char* name;
  bool whole;
  int64_t lo, hi;
  void (*apply)(double v);
};
const SetName kSetNames[] = {
    {"curZid", true, kInt16Min, kInt16Max, [](double v) { BGB_sCSys.curZid = int16_t(v); }},
    {"curEquip", true, kInt32Min, kInt32Max, [](double v) { BGB_sCSys.curEquip = int32_t(v); }},
    {"levelStep", false, 0, 0, [](double v) { BGB_sCSys.levelStep = v; }},
    {"coordAngle", false, 0, 0,
     [](double v) {
       BGB_sCSys.coordAngle = v;
       BGB_sCSys.coordAngleOn = v != 0;
     }},
    {"settingsLock", true, kInt32Min, kInt32Max, [](double v) { BGB_sCSys.settingsLock = int32_t(v); }},
    {"machineRoom", true, kInt32Min, kInt32Max, [](double v) { CGB_CSys::SetKikaishitsuOption(int(int64_t(v))); }},
    {"stepRefusal", true, 0, kUint32Max, [](double v) { wz::refuseMatrix(DWORD(int64_t(v))); }},
    {"startAnswer", true, kInt32Min, kInt32Max, [](double v) { wz::queueStartAnswer(int(int64_t(v))); }},
};

}  // namespace

namespace {
// A missing folder of an output file is made; failing that, the write itself says why.
void makeFolderOf(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
}
}  // namespace

bool saveDrawingFile(const std::string& path, std::string& error) {
  makeFolderOf(path);
  return hs::fig::saveDrawing(path, &error);
}

bool writeTextFile(const std::string& path, const std::string& text, std::string& error) {
  makeFolderOf(path);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  out << text;
  out.close();
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

Session::Session() {
  hs::setUiSession(this);
  ensureWindows();
}

Session::~Session() {
  if (hs::uiSession() == this) hs::setUiSession(nullptr);
}

int Session::answerMessageBox(const std::string&, const std::string&, UINT) {
  if (m_answers.empty()) return 0;
  int a = m_answers.front();
  m_answers.pop_front();
  return a;
}

bool Session::nextDialogAction(int templateId, hs::DialogAction& out) {
  auto it = m_dialogs.find(templateId);
  if (it == m_dialogs.end() || it->second.empty()) return false;
  out = it->second.front();
  it->second.pop_front();
  return true;
}

void Session::setDataDir(const std::string& dir) {
  std::string d = dir;
  if (!d.empty() && d.back() != '/' && d.back() != '\\') d += '\\';
  BGB_sCSys.pathData.SetDirs(d, d);
}

bool Session::runLine(const std::string& line, std::string& error) {
  std::vector<std::string> args;
  if (!tokenize(line, args, error)) return false;
  if (args.empty()) return true;
  // Words reach the host as CP932, as a user types them; the file names of open, save, json and
  // svg are this machine's own names and stay as written.
  const bool fileVerb = args[0] == "open" || args[0] == "save" || args[0] == "json" || args[0] == "svg";
  for (size_t i = 0; i < args.size(); ++i)
    if (!(fileVerb && i == 1)) args[i] = hs::utf8ToCp932(args[i]);
  size_t firstEvent = hs::events().size();
  wz::takeErrors();
  bool ok = step(args, error);
  deliverPosted();
  std::string hostError;
  bool hostOk = checkHost(firstEvent, hostError);
  if (!ok && error.empty()) error = hostOk ? args[0] + ": failed" : hostError;
  if (ok && !hostOk) {
    error = hostError;
    ok = false;
  }
  return ok;
}

bool Session::checkHost(size_t firstEvent, std::string& error) {
  auto errors = wz::takeErrors();
  if (!errors.empty()) {
    error = hs::cp932ToUtf8(errors.front());
    return false;
  }
  const auto& ev = hs::events();
  for (size_t i = firstEvent; i < ev.size(); ++i) {
    if (ev[i].kind == "diag" && ev[i].detail == "unknown message") {
      error = "figure message " + hex(ev[i].code) + " has no handler";
      return false;
    }
    if (ev[i].kind == "wizard" && ev[i].text == kQueueDoesNotSettle) {
      error = kQueueDoesNotSettle;
      return false;
    }
  }
  return true;
}

bool Session::step(const std::vector<std::string>& a, std::string& error) {
  const std::string& verb = a[0];
  size_t n = a.size();
  auto need = [&](size_t lo, size_t hi) {
    if (n - 1 >= lo && n - 1 <= hi) return true;
    error = verb + ": wrong number of arguments";
    return false;
  };
  auto number = [&](size_t i, double& v) {
    if (toNumber(a[i], v)) return true;
    error = verb + ": \"" + hs::cp932ToUtf8(a[i]) + "\" is not a number";
    return false;
  };

  if (verb == "load") {
    if (!need(1, 1)) return false;
    return loadPlugin(a[1], error);
  }
  if (verb == "new") {
    if (!need(0, 0)) return false;
    BGB_CZum* zum = hs::fig::newDrawing();
    BGB_sCSys.curZid = zum->zid;
    return true;
  }
  if (verb == "open" || verb == "save") {
    if (!need(1, 1)) return false;
    std::string why;
    bool ok = verb == "open" ? hs::fig::openDrawing(a[1], &why) : saveDrawingFile(a[1], why);
    if (!ok) {
      error = verb + " " + a[1] + ": " + why;
      return false;
    }
    if (verb == "open") BGB_sCSys.curZid = hs::fig::currentDrawing()->zid;
    return true;
  }
  if (verb == "run") {
    if (n < 2) return need(1, 1);
    std::string text = a[1];
    for (size_t i = 2; i < n; ++i) text += " " + a[i];
    typeCommand(text);
    return true;
  }
  if (verb == "point" || verb == "move") {
    if (!need(2, verb == "point" ? 3 : 2)) return false;
    tagRPT3 p;
    if (!number(1, p.x) || !number(2, p.y) || (n > 3 && !number(3, p.z))) return false;
    return verb == "point" ? wz::point(p) : wz::move(p);
  }
  if (verb == "value") {
    if (!need(1, 1)) return false;
    double v = 0;
    if (toNumber(a[1], v)) return wz::value(v);
    return wz::text(a[1]);
  }
  if (verb == "pick") {
    if (!need(1, 2)) return false;
    if (n == 2) {
      std::string id = a[1];
      if (id.rfind("fig#", 0) == 0) id = id.substr(4);
      if (!id.empty() && id[0] == '#') id = id.substr(1);
      int64_t v = 0;
      if (!toIntIn(id, 1, kUint32Max, v)) {
        error = "pick: \"" + hs::cp932ToUtf8(a[1]) + "\" is not a figure id";
        return false;
      }
      return wz::pickId(uint32_t(v));
    }
    tagRPT3 p;
    if (!number(1, p.x) || !number(2, p.y)) return false;
    return wz::pickAt(p);
  }
  if (verb == "key") {
    if (!need(1, 1)) return false;
    static const std::pair<const char*, wz::Key> keys[] = {
        {"enter", wz::Key::Enter},     {"escape", wz::Key::Escape}, {"back", wz::Key::Back},
        {"pattern", wz::Key::Pattern}, {"choice", wz::Key::Choice}, {"annotation", wz::Key::Annotation},
    };
    for (auto& k : keys)
      if (a[1] == k.first) return wz::key(k.second);
    error = "key: unknown key \"" + hs::cp932ToUtf8(a[1]) + "\"";
    return false;
  }
  if (verb == "event") {
    if (!need(1, 1)) return false;
    int64_t w = 0;
    if (!toIntIn(a[1], 0, kUint32Max, w)) {
      error = "event: \"" + hs::cp932ToUtf8(a[1]) + "\" is not an event word";
      return false;
    }
    return wz::event(uint32_t(w));
  }
  if (verb == "suspend" || verb == "resume") {
    if (!need(0, 0)) return false;
    return verb == "suspend" ? wz::suspend() : wz::resume();
  }
  if (verb == "panel") {
    if (!need(2, 2)) return false;
    int64_t id = 0;
    if (!toIntIn(a[1], kInt32Min, kInt32Max, id)) {
      error = "panel: \"" + hs::cp932ToUtf8(a[1]) + "\" is not a control id";
      return false;
    }
    HWND panel = openPanel();
    if (!panel) {
      error = "panel: no panel is open";
      return false;
    }
    HWND ctl = hs::findControl(panel, int(id));
    if (!ctl) {
      error = "panel: the open panel has no control " + a[1];
      return false;
    }
    if (!hs::setControlValue(ctl, a[2])) {
      error = "panel: control " + a[1] + " does not take \"" + hs::cp932ToUtf8(a[2]) + "\"";
      return false;
    }
    return true;
  }
  if (verb == "dialog") {
    int64_t id = 0;
    if (n < 3 || !toIntIn(a[1], kInt32Min, kInt32Max, id)) {
      error = "dialog: expected dialog ID set|press|ok|cancel ...";
      return false;
    }
    hs::DialogAction act;
    int64_t ctl = 0;
    if (a[2] == "ok" && n == 3) {
      act.kind = hs::DialogAction::Ok;
    } else if (a[2] == "cancel" && n == 3) {
      act.kind = hs::DialogAction::Cancel;
    } else if (a[2] == "press" && n == 4 && toIntIn(a[3], kInt32Min, kInt32Max, ctl)) {
      act.kind = hs::DialogAction::Press;
      act.control = int(ctl);
    } else if (a[2] == "set" && n == 5 && toIntIn(a[3], kInt32Min, kInt32Max, ctl)) {
      act.kind = hs::DialogAction::Set;
      act.control = int(ctl);
      act.value = a[4];
    } else {
      error = "dialog: expected dialog ID set CONTROL VALUE | press CONTROL | ok | cancel";
      return false;
    }
    m_dialogs[int(id)].push_back(act);
    return true;
  }
  if (verb == "answer") {
    if (!need(1, 1)) return false;
    int b = hs::buttonFromName(a[1]);
    if (b == 0) {
      error = "answer: unknown answer \"" + hs::cp932ToUtf8(a[1]) + "\"";
      return false;
    }
    m_answers.push_back(b);
    return true;
  }
  if (verb == "set") {
    if (!need(2, 2)) return false;
    double v = 0;
    if (!number(2, v)) return false;
    for (const SetName& s : kSetNames)
      if (a[1] == s.name) {
        int64_t w = 0;
        if (s.whole && !toIntIn(a[2], s.lo, s.hi, w)) {
          error = "set: " + a[1] + " takes a whole number from " + std::to_string(s.lo) + " to " +
                  std::to_string(s.hi);
          return false;
        }
        s.apply(v);
        return true;
      }
    error = "set: unknown name \"" + hs::cp932ToUtf8(a[1]) + "\"";
    return false;
  }
  if (verb == "json" || verb == "svg") {
    if (!need(1, 1)) return false;
    return writeTextFile(a[1], verb == "json" ? hs::fig::drawingJson() : hs::fig::drawingSvg(), error);
  }
  if (verb == "expect") return expect(a, error);
  error = "unknown verb \"" + hs::cp932ToUtf8(verb) + "\"";
  return false;
}

bool Session::expect(const std::vector<std::string>& a, std::string& error) {
  size_t n = a.size();
  std::string what = n > 1 ? a[1] : "";
  auto bad = [&]() {
    error = "expect: bad arguments";
    return false;
  };
  if (what == "figures") {
    int64_t count = 0;
    std::vector<B_FigNode*> figs = hs::fig::figures(hs::fig::currentDrawing());
    if (n == 3 && toInt(a[2], count)) return expectCount("figures", figs.size(), count, error);
    if (n != 5 || !toInt(a[4], count)) return bad();
    size_t found = 0;
    if (a[2] == "kind") {
      int64_t kind = 0;
      if (!toInt(a[3], kind)) return bad();
      for (B_FigNode* f : figs) found += (f->kind & 0xFFFF) == uint32_t(kind);
      return expectCount(("figures of kind " + a[3]).c_str(), found, count, error);
    }
    if (a[2] == "code") {
      for (B_FigNode* f : figs) found += f->data && f->data->code == a[3];
      return expectCount(("figures of code " + hs::cp932ToUtf8(a[3])).c_str(), found, count, error);
    }
    return bad();
  }
  if (what == "message") {
    int64_t code = 0;
    if (n < 3 || n > 4 || !toInt(a[2], code)) return bad();
    const hs::Event* e = lastOfKinds({"keyed", "statusbar"});
    if (!e) {
      error = "expected message " + a[2] + ", none was shown";
      return false;
    }
    if ((e->code & 0xFFFFFFFF) != (code & 0xFFFFFFFF)) {
      error = "expected message " + hex(code) + ", the last was " + hex(e->code);
      return false;
    }
    if (n == 4 && e->answer != a[3]) {
      error = "expected message " + hex(code) + " answered " + hs::cp932ToUtf8(a[3]) + ", it was answered " + e->answer;
      return false;
    }
    return true;
  }
  if (what == "posted" || what == "log") {
    if (n != 3) return bad();
    for (const hs::Event& e : hs::events()) {
      if (what == "posted" && e.kind == "posted" && e.text == a[2]) return true;
      if (what == "log" && (e.text.find(a[2]) != std::string::npos || e.detail.find(a[2]) != std::string::npos))
        return true;
    }
    error = "expected " + what + " \"" + hs::cp932ToUtf8(a[2]) + "\", not found";
    return false;
  }
  if (what == "diag") {
    int64_t code = 0;
    if (n != 3 || !toInt(a[2], code)) return bad();
    for (const hs::Event& e : hs::events())
      if (e.kind == "diag" && (e.code & 0xFFFFFFFF) == (code & 0xFFFFFFFF)) return true;
    error = "expected diagnostic " + hex(code) + ", not logged";
    return false;
  }
  if (what == "status") {
    int64_t word = 0;
    if (n != 3 || !toInt(a[2], word)) return bad();
    if (uint32_t(wz::lastStatus()) == uint32_t(word)) return true;
    error = "expected status " + hex(word) + ", the last was " + hex(wz::lastStatus());
    return false;
  }
  if (what == "command") {
    if (n != 3) return bad();
    if (wz::active() && wz::commandName() == a[2]) return true;
    error = "expected command \"" + hs::cp932ToUtf8(a[2]) + "\" to run, " +
            (wz::active() ? "\"" + hs::cp932ToUtf8(wz::commandName()) + "\" runs" : "none runs");
    return false;
  }
  if (what == "idle") {
    if (n != 2) return bad();
    if (!wz::active()) return true;
    error = "expected no command to run, \"" + hs::cp932ToUtf8(wz::commandName()) + "\" runs";
    return false;
  }
  error = "expect: unknown check \"" + hs::cp932ToUtf8(what) + "\"";
  return false;
}

bool Session::runText(const std::string& name, const std::string& text, std::ostream& err) {
  // a byte-order mark that an editor put before the first line is no part of the script
  const bool bom = text.rfind("\xEF\xBB\xBF", 0) == 0;
  std::istringstream in(bom ? text.substr(3) : text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    std::string error;
    if (!runLine(line, error)) {
      err << name << ":" << lineNo << ": " << error << "\n";
      return false;
    }
  }
  return true;
}

bool Session::finish(const std::string& lastScript, std::ostream& note) {
  if (!wz::active()) return true;
  note << lastScript << ": end of the session while command \"" << hs::cp932ToUtf8(wz::commandName())
       << "\" waits at step " << wz::currentStep() << "; the command is ended\n";
  size_t firstEvent = hs::events().size();
  wz::takeErrors();
  bool ok = wz::end();
  deliverPosted();
  std::string error;
  if (!checkHost(firstEvent, error) || !ok) {
    note << lastScript << ": ending the command failed" << (error.empty() ? "" : ": " + error) << "\n";
    return false;
  }
  return true;
}

bool Session::runFile(const std::string& path, std::ostream& err) {
  std::error_code ec;
  std::ifstream in(path, std::ios::binary);
  if (!std::filesystem::is_regular_file(path, ec) || !in) {
    err << path << ": cannot read the session\n";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return runText(path, ss.str(), err);
}

}  // namespace hs::app
