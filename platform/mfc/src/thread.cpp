// The thread objects of the class library (afxthread.h): one per thread that built one, and the
// user-interface thread's own, which works for the host's main window.
#include "mfc/afxthread.h"

#include <thread>

namespace {

thread_local CWinThread* t_current = nullptr;

// The user-interface thread: the thread the module's statics are built on (the host's, before
// any plug-in code runs).
const std::thread::id g_uiThread = std::this_thread::get_id();

class UiThread : public CWinThread {
 public:
  UiThread() : CWinThread(1) {}
  CWnd* GetMainWnd() override { return m_pMainWnd ? m_pMainWnd : AfxGetMainWnd(); }
};

}  // namespace

CWinThread::CWinThread() { t_current = this; }

CWinThread::CWinThread(int) : m_own(false) {}

CWinThread::~CWinThread() {
  if (m_own && t_current == this) t_current = nullptr;
}

CWnd* CWinThread::GetMainWnd() { return m_pMainWnd; }

CWinThread* AfxGetThread() {
  if (t_current) return t_current;
  if (std::this_thread::get_id() != g_uiThread) return nullptr;
  static UiThread ui;
  return &ui;
}
