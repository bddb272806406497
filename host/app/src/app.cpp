// The host application: windows, the message loop over the posted queue, the command box and
// plug-in loading.
#include "hostapp.h"
#include <dlfcn.h>
#include <unistd.h>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include "framekit.h"
#include "framekit_internal.h"
#include "wizard.h"
#include "win32/win32_internal.h"
#include "win32/paint_record.h"

namespace {

struct Windows {
  HWND main = nullptr;
  HWND dock = nullptr;
  HWND box = nullptr;
  HWND edit = nullptr;
  HWND view = nullptr;
  HWND bar = nullptr;
};
Windows g_wnd;

void resetApp() { g_wnd = Windows{}; }

// The message a command-bar panel posts to the main window when it closes on its own.
constexpr UINT kPanelEndedMessage = 1500;
constexpr WPARAM kPanelEndedCode = 13;
constexpr WPARAM kPanelEndedWithout = 8;
const bool g_registered = (hs::registerReset(resetApp), true);

// Enter pressed in the command edit, sent rather than posted, is queued like a posted one so
// that the command starts from the message loop and never inside another command's event.
LRESULT editProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_KEYDOWN && wp == VK_RETURN) {
    PostMessageA(h, WM_KEYDOWN, VK_RETURN, lp);
    return 0;
  }
  return hs::classWindowProc(h, msg, wp, lp);
}

// The host's command that completes the pending input (a panel posts it after a click).
constexpr UINT kCompleteInputCommand = 35592;

// Whether the running command waits at an input that a panel completes (input mode bit 0x400).
bool waitsForPanel() {
  if (!hs::wizard::active()) return false;
  const tagBCD_WIZD_Save* rec = hs::wizard::currentRecord();
  const int cur = hs::wizard::currentInput();
  return rec && rec->inputDefs && cur >= 0 && cur < rec->inputCount && (rec->inputDefs[cur].mode & 0x400);
}

// The main frame: the window commands of the drawing windows (a new drawing, tiling).
LRESULT mainProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_COMMAND && hs::frame::frameCommand(LOWORD(wp))) return 0;
  return hs::classWindowProc(h, msg, wp, lp);
}

bool isNumberText(const std::string& text) {
  size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (i >= text.size() || text.size() > 12) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

void runCommandText(const std::string& text) {
  namespace wz = hs::wizard;
  if (text == "\r") {
    if (wz::active()) wz::key(wz::Key::Enter);
    return;
  }
  if (text == "\b") {
    if (wz::active()) wz::backOneInput();
    return;
  }
  // The end of a command chain: the running command and every command it runs inside end.
  if (text == "__@@cancel") {
    wz::end();
    return;
  }
  // A number typed while a command waits for an input answers that input.
  if (wz::active() && isNumberText(text)) {
    wz::value(std::strtod(text.c_str(), nullptr));
    return;
  }
  wz::start(text);
}

void runCommandBox() {
  char buf[512];
  int n = GetWindowTextA(g_wnd.edit, buf, sizeof buf);
  std::string text(buf, n > 0 ? size_t(n) : 0);
  SetWindowTextA(g_wnd.edit, "");
  if (text.empty()) {
    if (hs::wizard::active()) hs::wizard::key(hs::wizard::Key::Enter);
    return;
  }
  BGB_sCSys.execStatus.AddInputHistory(text.c_str());
  runCommandText(text);
}

std::string programDir() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string p(buf, size_t(n));
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? "." : p.substr(0, slash);
}

}  // namespace

namespace hs::app {

void ensureWindows() {
  if (g_wnd.main && IsWindow(g_wnd.main)) return;
  g_wnd.main = hs::createWindow("HostMainFrame", "aerosuite", WS_VISIBLE | WS_CAPTION, nullptr, 0);
  hs::setMainWindow(g_wnd.main);
  hs::setWindowProc(g_wnd.main, mainProc);
  g_wnd.dock = hs::createWindow("HostDockBar", "", WS_CHILD | WS_VISIBLE, g_wnd.main, 0xE81B);
  g_wnd.box = hs::createWindow(WC_DIALOGA, "ｺﾏﾝﾄﾞ入力", WS_CHILD | WS_VISIBLE, g_wnd.dock, 0xE81C);
  g_wnd.edit = hs::createWindow(WC_EDITA, "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, g_wnd.box, kCommandEditId);
  hs::setWindowProc(g_wnd.edit, editProc);
  g_wnd.view = hs::createWindow("HostView", "", WS_CHILD | WS_VISIBLE, g_wnd.main, 0xE900);
  g_wnd.bar = hs::createWindow("HostCommandBar", "", WS_CHILD | WS_VISIBLE, g_wnd.main, 0xE81D);
  BGB_sCSys.viewWnd = g_wnd.view;
}

HWND mainFrame() {
  ensureWindows();
  return g_wnd.main;
}
HWND commandBox() {
  ensureWindows();
  return g_wnd.box;
}
HWND commandEdit() {
  ensureWindows();
  return g_wnd.edit;
}
HWND commandBar() {
  ensureWindows();
  return g_wnd.bar;
}
HWND viewWindow() {
  ensureWindows();
  return g_wnd.view;
}

int deliverPosted() {
  ensureWindows();
  int delivered = 0;
  hs::PostedMessage m;
  while (hs::popPostedMessage(m)) {
    if (++delivered > 10000) {
      hs::logEvent({"wizard", 0, kQueueDoesNotSettle, "", "error"});
      break;
    }
    bool toMain = m.wnd == nullptr || m.wnd == g_wnd.main;
    if (m.msg == hs::kCommandTextMessage && m.wp == 2 && toMain) {
      runCommandText(m.text);
    } else if (m.msg == kPanelEndedMessage && m.wp == kPanelEndedCode && toMain) {
      // A command-bar panel closed on its own: the running step is called again with the
      // panel-ended flag.
      if (hs::wizard::active()) hs::wizard::event(hs::wizard::EV_CONFIRM);
    } else if (m.msg == kPanelEndedMessage && m.wp == kPanelEndedWithout && toMain) {
      // A panel ended the input without what it asks for (its own marks tell why): the running
      // step is called again with the input ended as a cancel ends it.
      if (hs::wizard::active()) hs::wizard::event(hs::wizard::EV_CANCEL);
    } else if (m.msg == WM_COMMAND && toMain) {
      hs::logEvent({"menu", int64_t(LOWORD(m.wp)), "", "", ""});
      if (!hs::frame::frameCommand(LOWORD(m.wp)) && LOWORD(m.wp) == kCompleteInputCommand && waitsForPanel())
        hs::wizard::event(hs::wizard::EV_CONFIRM);
    } else if (m.msg == WM_KEYDOWN && m.wp == VK_RETURN && m.wnd == g_wnd.edit) {
      runCommandBox();
    } else if (m.wnd && IsWindow(m.wnd)) {
      SendMessageA(m.wnd, m.msg, m.wp, m.lp);
    }
  }
  // With the queue empty the windows that need it are painted, as the message loop does.
  hs::paintInvalidWindows();
  return delivered;
}

void typeCommand(const std::string& cp932) {
  ensureWindows();
  SetWindowTextA(g_wnd.edit, cp932.c_str());
  PostMessageA(g_wnd.edit, WM_KEYDOWN, VK_RETURN, 0x1C0000);
  deliverPosted();
}

HWND openPanel() {
  ensureWindows();
  // A panel lives in the command bar, directly under the main frame, or as a popup that the
  // main frame owns (a modeless dialog made with the main window as its parent). Handles grow
  // with creation, so the highest visible one is the panel opened last.
  std::vector<HWND> candidates = hs::childWindows(g_wnd.main);
  for (HWND c : hs::childWindows(g_wnd.bar)) candidates.push_back(c);
  for (HWND c : hs::ownedWindows(g_wnd.main)) candidates.push_back(c);
  HWND found = nullptr;
  for (HWND c : candidates) {
    if (c == g_wnd.dock || c == g_wnd.view || c == g_wnd.bar || !IsWindowVisible(c)) continue;
    if (!found || reinterpret_cast<uintptr_t>(c) > reinterpret_cast<uintptr_t>(found)) found = c;
  }
  return found;
}

namespace {
// Modules stay loaded for the process; their command lists are read once.
struct Loaded {
  BCD_SearchFunc search = nullptr;
  std::vector<std::string> commands;
};
std::map<std::string, Loaded>& loadedPlugins() {
  static std::map<std::string, Loaded> loaded;
  return loaded;
}

std::vector<std::string> readCommandList(const std::string& file) {
  std::vector<std::string> names;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    names.push_back(line.substr(start));
  }
  return names;
}
}  // namespace

std::string pluginDir() {
  const char* env = std::getenv("HS_LIB_DIR");
  return env && *env ? env : programDir() + "/../lib";
}

std::vector<std::string> pluginCommands(const std::string& name) {
  auto it = loadedPlugins().find(name);
  return it == loadedPlugins().end() ? std::vector<std::string>{} : it->second.commands;
}

std::vector<std::string> commandNames() {
  std::vector<std::string> all;
  for (auto& [name, plugin] : loadedPlugins()) all.insert(all.end(), plugin.commands.begin(), plugin.commands.end());
  return all;
}

bool loadPlugin(const std::string& name, std::string& error) {
  auto& loaded = loadedPlugins();
  if (name.empty()) {
    error = "load: no plug-in name";
    return false;
  }
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') {
      error = "load: bad plug-in name \"" + name + "\"";
      return false;
    }
  auto it = loaded.find(name);
  if (it == loaded.end()) {
    std::string dir = pluginDir();
    std::string path = dir + "/lib" + name + ".so";
    if (access(path.c_str(), R_OK) != 0) {
      error = "plug-in library " + path + " not found";
      return false;
    }
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
      const char* why = dlerror();
      error = "cannot load " + path + ": " + (why ? why : "unknown reason");
      return false;
    }
    std::string symbol = name;
    symbol[0] = char(std::toupper(static_cast<unsigned char>(symbol[0])));
    symbol += "_Search";
    void* fn = dlsym(h, symbol.c_str());
    if (!fn) {
      error = path + " has no export " + symbol;
      return false;
    }
    Loaded l{reinterpret_cast<BCD_SearchFunc>(fn), readCommandList(dir + "/" + name + ".commands")};
    it = loaded.emplace(name, std::move(l)).first;
  }
  hs::wizard::addLookup(name, it->second.search, it->second.commands);
  return true;
}

}  // namespace hs::app

HWND bwndGetMainFrame(void* /*reserved*/) { return hs::app::mainFrame(); }
