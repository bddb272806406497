// Last error, the event log and the reset registry: the smallest services every other part of
// the platform and the host stands on.
#include <deque>
#include <mutex>
#include <vector>
#include "win32/win32.h"
#include "win32/win32_internal.h"
#include "win32/reset_first.h"

namespace {
thread_local DWORD t_lastError = 0;
std::deque<hs::Event>& eventList() {
  static std::deque<hs::Event> list;
  return list;
}
std::vector<void (*)()>& resetList() {
  static std::vector<void (*)()> list;
  return list;
}
std::vector<void (*)()>& resetFirstList() {
  static std::vector<void (*)()> list;
  return list;
}
}  // namespace

DWORD GetLastError() { return t_lastError; }
void SetLastError(DWORD code) { t_lastError = code; }

namespace hs {

void logEvent(Event e) { eventList().push_back(std::move(e)); }
const std::deque<Event>& events() { return eventList(); }
void clearEvents() { std::deque<Event>().swap(eventList()); }   // gives its blocks back

void registerReset(void (*fn)()) { resetList().push_back(fn); }
void registerResetFirst(void (*fn)()) { resetFirstList().push_back(fn); }
void resetAll() {
  for (auto fn : resetFirstList()) fn();
  for (auto fn : resetList()) fn();
  clearEvents();
  t_lastError = 0;
}

}  // namespace hs
