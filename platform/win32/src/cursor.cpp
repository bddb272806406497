// The current cursor and its record.
#include <algorithm>
#include <cstdint>
#include <map>
#include "win32/cursor_log.h"
#include "win32/win32_internal.h"

namespace {

struct System {
  uintptr_t id;
  const char* name;
};
constexpr System kSystem[] = {{32512, "arrow"}, {32513, "ibeam"}, {32514, "wait"}, {32515, "cross"},
                              {32646, "sizeall"}, {32648, "no"}, {32649, "hand"}, {32650, "appstarting"}};

// A system cursor's handle is its number above this base; a module's resources get handles of
// their own.
constexpr uintptr_t kSystemBase = 0x60000;

struct State {
  HCURSOR current = nullptr;
  bool started = false;
  int shown = 0;
  std::vector<std::string> changes;
  size_t mark = 0;
  std::map<uintptr_t, std::string> resources;   // handle -> "module:ID"
  std::map<std::string, uintptr_t> byName;
  uintptr_t next = 0x68000;
};

State& state() {
  static State s;
  if (!s.started) {
    s.started = true;
    s.current = reinterpret_cast<HCURSOR>(kSystemBase + 32512);
  }
  return s;
}

void resetCursor() { state() = State{}; }
[[maybe_unused]] const bool g_registered = (hs::registerReset(resetCursor), true);

}  // namespace

HCURSOR LoadCursorA(HINSTANCE module, LPCSTR name) {
  if (!IS_INTRESOURCE(name)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  const uintptr_t id = reinterpret_cast<uintptr_t>(name);
  if (!module) {
    for (const System& c : kSystem)
      if (c.id == id) return reinterpret_cast<HCURSOR>(kSystemBase + id);
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  if (!hs::findCursorResource(module, static_cast<int>(id))) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  State& s = state();
  const std::string key = hs::resourceModuleName(module) + ":" + std::to_string(id);
  auto it = s.byName.find(key);
  if (it != s.byName.end()) return reinterpret_cast<HCURSOR>(it->second);
  const uintptr_t h = s.next;
  s.next += 4;
  s.byName[key] = h;
  s.resources[h] = key;
  return reinterpret_cast<HCURSOR>(h);
}

HCURSOR SetCursor(HCURSOR cursor) {
  State& s = state();
  HCURSOR before = s.current;
  if (cursor != before) {
    s.current = cursor;
    s.changes.push_back(hs::cursorName(cursor));
  }
  return before;
}

HCURSOR GetCursor() { return state().current; }

int ShowCursor(BOOL show) { return show ? ++state().shown : --state().shown; }

namespace hs {

std::string cursorName(HCURSOR c) {
  if (!c) return "none";
  const uintptr_t h = reinterpret_cast<uintptr_t>(c);
  for (const System& k : kSystem)
    if (h == kSystemBase + k.id) return k.name;
  State& s = state();
  auto it = s.resources.find(h);
  return it == s.resources.end() ? "unknown" : it->second;
}

std::string currentCursor() { return cursorName(state().current); }
const std::vector<std::string>& cursorChanges() { return state().changes; }
void markCursorChanges() { state().mark = state().changes.size(); }
std::vector<std::string> cursorChangesSinceMark() {
  State& s = state();
  return std::vector<std::string>(s.changes.begin() + static_cast<std::ptrdiff_t>(std::min(s.mark, s.changes.size())),
                                  s.changes.end());
}

}  // namespace hs
