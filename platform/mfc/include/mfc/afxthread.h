// The class library's thread objects: the thread a piece of code runs on, and the main window
// that thread works for. The user-interface thread (the one the application objects are built
// on) has one from the start, working for the host's main window; another thread has one only
// while a CWinThread built on it lives.
#pragma once
#include "mfc/afxwin.h"

class HS_MFC_API CWinThread : public CCmdTarget {
 public:
  // The object becomes the calling thread's (until it is destroyed).
  CWinThread();
  ~CWinThread() override;
  CWinThread(const CWinThread&) = delete;
  CWinThread& operator=(const CWinThread&) = delete;
  // The thread's main window: m_pMainWnd when set; the user-interface thread's own object
  // answers the host's main window (AfxGetMainWnd) while none is set.
  virtual CWnd* GetMainWnd();
  CWnd* m_pMainWnd = nullptr;

 protected:
  // The user-interface thread's object is built without taking the calling thread.
  explicit CWinThread(int uiThread);

 private:
  bool m_own = true;
};

// The thread object of the calling thread: the one built on it, the user-interface thread's own
// object on that thread, else null (a worker thread without one).
HS_MFC_API CWinThread* AfxGetThread();
