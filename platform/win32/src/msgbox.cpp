// Message boxes and beeps: answered by the session that drives the host, or by the box's
// default button when nobody answers; every box and beep goes into the event log.
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace hs {
namespace {
UiSession* g_session = nullptr;
void resetSession() { g_session = nullptr; }
[[maybe_unused]] const bool registered = (registerReset(resetSession), true);

struct ButtonName { int id; const char* name; };
const ButtonName kNames[] = {
    {IDOK, "ok"},         {IDCANCEL, "cancel"}, {IDABORT, "abort"}, {IDRETRY, "retry"},
    {IDIGNORE, "ignore"}, {IDYES, "yes"},       {IDNO, "no"},       {IDCLOSE, "close"},
    {IDHELP, "help"},
};
}  // namespace

void setUiSession(UiSession* s) { g_session = s; }
UiSession* uiSession() { return g_session; }

std::vector<int> messageBoxButtons(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
  }
  return {IDOK};
}

int messageBoxDefault(UINT type) {
  std::vector<int> b = messageBoxButtons(type);
  size_t i = (type & MB_DEFMASK) >> 8;
  return i < b.size() ? b[i] : b.front();
}

const char* buttonName(int id) {
  for (const ButtonName& n : kNames)
    if (n.id == id) return n.name;
  return "";
}

int buttonFromName(std::string_view name) {
  for (const ButtonName& n : kNames)
    if (compareNoCase(name, n.name) == 0) return n.id;
  return 0;
}

}  // namespace hs

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type) {
  std::string t = text ? text : "";
  std::string c = caption ? caption : "Error";   // the caption Windows gives a box without one
  int answer = hs::g_session ? hs::g_session->answerMessageBox(t, c, type) : 0;
  std::vector<int> offered = hs::messageBoxButtons(type);
  bool byDefault = true;
  for (int b : offered)
    if (b == answer) byDefault = false;
  if (byDefault && answer != 0) {
    // An answer the box does not offer cannot be given; the box keeps its default.
    hs::logEvent({"note", answer, "answer not offered by the message box", hs::buttonName(answer), c});
  }
  if (byDefault) answer = hs::messageBoxDefault(type);
  hs::Event e;
  e.kind = "msgbox";
  e.code = type;
  e.text = std::move(t);
  e.answer = hs::buttonName(answer);
  e.detail = std::move(c);
  e.byDefault = byDefault;
  hs::logEvent(std::move(e));
  return answer;
}

BOOL MessageBeep(UINT type) {
  hs::Event e;
  e.kind = "beep";
  e.code = type;
  hs::logEvent(std::move(e));
  return TRUE;
}
