// The theme requests of dialog windows, kept per window (see bli_themeutil.h).
#include "bli_themeutil.h"

#include <map>

namespace {
struct Request {
  uint32_t flags = 0;
};
std::map<HWND, Request>& requests() {
  static std::map<HWND, Request> r;
  return r;
}
}  // namespace

bool BLI_CThemeUtility::EnableThemeDialogTexture(HWND wnd, uint32_t flags) {
  if (!wnd || !::IsWindow(wnd)) return false;
  requests()[wnd].flags = flags;
  return true;
}

uint32_t BLI_CThemeUtility::ThemeDialogTexture(HWND wnd) {
  auto it = requests().find(wnd);
  if (it == requests().end()) return 0;
  // A window that is gone does not keep its request.
  if (!::IsWindow(wnd)) {
    requests().erase(it);
    return 0;
  }
  return it->second.flags;
}
