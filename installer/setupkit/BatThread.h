// Long work of a custom action on a worker thread, behind a small modal progress window when
// the installation has a user interface.
#pragma once

#include <pthread.h>
#include "ActionFrame.h"
#include "mfc/afxwin.h"

struct ProgressParam {
  LString caption;
  LString message;
  void* threadArgument = nullptr;
  bool marquee = true;
  int marqueeInterval = 50;
  int rangeLow = 0, rangeHigh = 0;
};

class ProgressMsg;

// A worker: subclasses store their argument in SetThreadParam and do their work in DoWork, on the
// worker thread; DoWork must not touch the progress window.
class CBatThread {
 public:
  virtual ~CBatThread() = default;
  virtual bool InitInstance() { return true; }
  virtual int Run();
  virtual int ExitInstance() { return 0; }
  virtual void SetThreadParam(void*) {}
  virtual int DoWork() { return 0; }

  // Starts the thread (SetThreadParam first) and waits for its end; the exit code, or -1 when
  // no thread could be made.
  int StartAndWait(void* argument);

  ProgressMsg* m_progress = nullptr;   // the window told about the end; none without a window
  bool m_bAutoDelete = true;
  int m_exitCode = 0;

 private:
  static void* ThreadMain(void* self);
};

// The progress window, template 3003: a line of text (3003) and a moving bar (3002). It has no
// buttons and no close box and ignores Enter and Esc: it ends when the work has ended.
class ProgressMsg : public CDialog {
 public:
  ProgressMsg(const ProgressParam& param, CBatThread* worker, CWnd* parent);
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  void OnTimer(UINT_PTR id);
  // The worker's end: the window ends about a second later.
  void WorkEnded();

 private:
  ProgressParam m_param;
  CBatThread* m_worker;
};

// Runs the worker: behind the progress window when uiLevel is above 2, else without one. Returns
// when the work has ended; the worker object is deleted.
void RunBatThread(const ProgressParam& param, CBatThread* worker, int uiLevel, CWnd* parent);
