// Command chaining through the host's main window and command-input box.
#include "AcmdCmdLine.h"
#include "ACC_SourceInfo.h"
#include <cstring>
#include "ACC_FigNode.h"
#include "framekit.h"

// Finds the host's writable command-input box by walking window handles, then starts another
// command by typing its text there or posting it as a message. The main window's subtree is
// searched before the windows it owns, and both searches try captioned windows before accepting
// others. The panel objects build their text from a fixed command plus argText, record a
// successful send in posted, and use that flag later to take the same text out of the input
// history.
ACMD_SOURCE_INFO(".\\ACD\\AcmdCmdLine.cpp");

namespace {

const char* const kCommandCaptions[] = {"ｺﾏﾝﾄﾞ入力", "コマンド入力"};
const char kWholeView[] = "全体表示";

// One static text serves every command text sent by message: the host reads it after the post.
char s_commandText[ACMD_COMMANDTEXT_MAX];

std::string windowText(HWND w) {
  char buf[512];
  int n = GetWindowTextA(w, buf, sizeof buf);
  return std::string(buf, n > 0 ? size_t(n) : 0);
}

bool isCommandCaption(const std::string& text) {
  for (const char* c : kCommandCaptions)
    if (text == c) return true;
  return false;
}

// Whether the CP932 text holds the other text, compared at character starts only.
bool containsText(const std::string& text, const char* part) {
  size_t n = std::strlen(part);
  // A lead byte advances two bytes, because a trail byte can equal the first byte of another
  // character and give a false match. For a 10-byte text and an 8-byte part, no offset beyond 2 is
  // tried.
  for (size_t i = 0; i + n <= text.size(); i += IsDBCSLeadByte(BYTE(text[i])) ? 2 : 1)
    if (text.compare(i, n, part) == 0) return true;
  return false;
}

bool hasClass(HWND w, const char* cls) {
  char buf[64];
  if (GetClassNameA(w, buf, sizeof buf) <= 0) return false;
  return lstrcmpiA(buf, cls) == 0;
}

bool isReadOnly(HWND w) { return (GetWindowLongA(w, GWL_STYLE) & ES_READONLY) != 0; }

// The writable edit that a command-input window offers, or null.
HWND writableEdit(HWND w) {
  if (hasClass(w, "Edit")) return IsWindowEnabled(w) && !isReadOnly(w) ? w : nullptr;
  if (hasClass(w, "ComboBox")) {
    HWND inner = GetWindow(w, GW_CHILD);
    // A combo box without an edit child ends here with null.
    return inner && !isReadOnly(inner) ? inner : nullptr;
  }
  return nullptr;
}

}  // namespace

HWND acmdMainWindow() { return accMainWnd(); }

HWND acmdFindEditInWindow(HWND parent, bool captionFilter) {
  if (!parent) return nullptr;
  for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    for (HWND w2 = GetWindow(w, GW_CHILD); w2; w2 = GetWindow(w2, GW_HWNDNEXT)) {
      if (captionFilter && !isCommandCaption(windowText(w2))) continue;
      for (HWND w3 = GetWindow(w2, GW_CHILD); w3; w3 = GetWindow(w3, GW_HWNDNEXT))
        if (HWND edit = writableEdit(w3)) return edit;
    }
  }
  return nullptr;
}

HWND acmdFindEditInMainWnd() {
  HWND main = acmdMainWindow();
  if (!main) return nullptr;
  if (HWND edit = acmdFindEditInWindow(main, true)) return edit;
  return acmdFindEditInWindow(main, false);
}

HWND acmdFindEditInOwned() {
  HWND main = acmdMainWindow();
  if (!main) return nullptr;
  // Pass 0 needs a command caption on both the owned window and the middle window inside it; pass
  // 1 drops both tests. Whole-view windows are skipped in both passes.
  for (int pass = 0; pass < 2; ++pass) {
    for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
      if (GetWindow(w, GW_OWNER) != main) continue;
      std::string text = windowText(w);
      if (containsText(text, kWholeView)) continue;
      if (pass == 0 && !isCommandCaption(text)) continue;
      if (HWND edit = acmdFindEditInWindow(w, pass == 0)) return edit;
    }
  }
  return nullptr;
}

HWND acmdFindCommandEdit() {
  if (HWND edit = acmdFindEditInMainWnd()) return edit;
  return acmdFindEditInOwned();
}

bool acmdSendCommandLine(const char* text, bool byMessage) {
  HWND edit = acmdFindCommandEdit();
  if (!edit || !text) return false;
  if (byMessage) {
    // A text that does not fit would start a command other than the one meant: refuse it.
    size_t n = std::strlen(text);
    // The terminator needs the last byte: 255 bytes pass, 256 are refused.
    if (n >= sizeof s_commandText) return false;
    std::memcpy(s_commandText, text, n + 1);
    if (HWND main = acmdMainWindow())
      PostMessageA(main, ACMD_WM_COMMANDTEXT, ACMD_COMMANDTEXT_WPARAM, reinterpret_cast<LPARAM>(s_commandText));
    return true;
  }
  SetWindowTextA(edit, text);
  // SetWindowTextA has finished before this key is queued, so Enter finds the full text. Bits 16
  // to 23 of lParam carry the scan code, here 0x1C for Enter.
  PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 0x1C0000);
  return true;
}

int acmdPostMainCommand(int id) {
  HWND main = acmdMainWindow();
  if (!main) return 0;
  return PostMessageA(main, WM_COMMAND, WPARAM(id), 0) ? 1 : 0;
}

int Acd_CmdLineBase::PostCommandId() { return acmdPostMainCommand(GetCommandId()); }

bool Acd_Route_ReibaiCmdLineBase::PostCommandLine() {
  bool ok = acmdSendCommandLine(GetCommandLine(), !argText.IsEmpty());
  posted = ok ? 1 : 0;
  return ok;
}

// The text is rebuilt from argText, so argText must stay unchanged between posting and removal or
// the entry will not match.
bool Acd_Route_ReibaiCmdLineBase::DeleteFromHistory() {
  CString text = GetCommandLine();
  if (BGB_sCSys.execStatus.DeleteInputHistory(text)) return true;
  text.MakeUpper();
  return BGB_sCSys.execStatus.DeleteInputHistory(text);
}

void Acd_Route_ReibaiCmdLineBase::ClearPosted() {
  if (!posted) return;
  DeleteFromHistory();
  // Reset even when no entry was found, so the destructor does not try again.
  posted = 0;
}

namespace {
CString withArgument(const char* command, const CString& arg) {
  CString text = command;
  if (!arg.IsEmpty()) text += " " + arg;
  return text;
}
}  // namespace

CString Acd_RouteCmdLineBase::GetCommandLine() const { return withArgument("reibai 501", argText); }
CString Acd_ReibaiCmdLineBase::GetCommandLine() const { return withArgument("route 501", argText); }

// The removal sits in the derived destructors because GetCommandLine is pure virtual in the bases
// and this override is no longer reachable once their destructors run.
Acd_RouteCmdLineBase::~Acd_RouteCmdLineBase() {
  if (posted) DeleteFromHistory();
}
Acd_ReibaiCmdLineBase::~Acd_ReibaiCmdLineBase() {
  if (posted) DeleteFromHistory();
}
