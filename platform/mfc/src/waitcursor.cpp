// The wait cursor: a count of the waits that run, the wait cursor while there is one, and the
// cursor from before the first wait brought back after the last.
#include "mfc/afxwin.h"
#include "win32/cursor.h"
#include "win32/win32_internal.h"

namespace {

struct Waits {
  int count = 0;
  HCURSOR restore = nullptr;
};

Waits& waits() {
  static Waits w;
  return w;
}

void resetWaits() { waits() = Waits{}; }
[[maybe_unused]] const bool g_registered = (hs::registerReset(resetWaits), true);

void doWaitCursor(int code) {
  Waits& w = waits();
  w.count += code > 0 ? 1 : code < 0 ? -1 : 0;
  if (w.count > 0) {
    HCURSOR before = ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
    if (code > 0 && w.count == 1) w.restore = before;
    return;
  }
  // An End without its Begin, or the last End: the cursor from before.
  const bool wasWaiting = code < 0 && w.count == 0;
  w.count = 0;
  if (wasWaiting) ::SetCursor(w.restore ? w.restore : ::LoadCursorA(nullptr, IDC_ARROW));
}

void appWait(int code) {
  if (CWinApp* app = AfxGetApp())
    app->DoWaitCursor(code);
  else
    doWaitCursor(code);
}

}  // namespace

void CWinApp::DoWaitCursor(int code) { doWaitCursor(code); }

void CCmdTarget::BeginWaitCursor() { appWait(1); }
void CCmdTarget::EndWaitCursor() { appWait(-1); }
void CCmdTarget::RestoreWaitCursor() { appWait(0); }

CWaitCursor::CWaitCursor() { appWait(1); }
CWaitCursor::~CWaitCursor() { appWait(-1); }
void CWaitCursor::Restore() { appWait(0); }
