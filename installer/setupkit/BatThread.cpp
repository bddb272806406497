// The worker thread and the progress window (see BatThread.h). The machine is headless: the
// window's two one-second timers (start the work, end the window) are run in order while the
// window is open, so the action continues only after the work has ended.
#include "BatThread.h"

HS_DIALOG_TEMPLATE({3003, "", WS_POPUP | WS_CAPTION, {
    {3003, WC_STATICA, "", SS_LEFT, false, {}, {5, 5, 199, 12}},
    {3002, "msctls_progress32", "", 0, false, {}, {5, 20, 199, 14}},
}, {0, 0, 211, 38}});

namespace {
constexpr UINT_PTR kStartTimer = 1000;
constexpr UINT_PTR kEndTimer = 1001;
#define PBM_SETRANGE (WM_USER + 1)
#define PBM_SETPOS (WM_USER + 2)
#define PBM_SETMARQUEE (WM_USER + 10)
#define PBS_MARQUEE 0x08

std::string narrow(const LString& text) { return ToCodePage(text); }
}  // namespace

int CBatThread::Run() {
  int result = DoWork();
  if (m_progress) m_progress->WorkEnded();
  return result;
}

void* CBatThread::ThreadMain(void* self) {
  auto* t = static_cast<CBatThread*>(self);
  t->m_exitCode = t->InitInstance() ? t->Run() : t->ExitInstance();
  return nullptr;
}

int CBatThread::StartAndWait(void* argument) {
  SetThreadParam(argument);
  pthread_t thread;
  if (pthread_create(&thread, nullptr, &CBatThread::ThreadMain, this) != 0) return -1;
  pthread_join(thread, nullptr);
  return m_exitCode;
}

ProgressMsg::ProgressMsg(const ProgressParam& param, CBatThread* worker, CWnd* parent)
    : CDialog(3003, parent), m_param(param), m_worker(worker) {}

BOOL ProgressMsg::OnInitDialog() {
  CDialog::OnInitDialog();
  ::SetWindowTextA(m_hWnd, narrow(m_param.caption).c_str());
  ::SetDlgItemTextA(m_hWnd, 3003, narrow(m_param.message).c_str());
  HWND bar = ::GetDlgItem(m_hWnd, 3002);
  if (m_param.marquee) {
    ::SetWindowLongA(bar, GWL_STYLE, ::GetWindowLongA(bar, GWL_STYLE) | PBS_MARQUEE);
    ::SendMessageA(bar, PBM_SETMARQUEE, TRUE, m_param.marqueeInterval);
  } else {
    ::SendMessageA(bar, PBM_SETRANGE, 0, MAKELPARAM(m_param.rangeLow, m_param.rangeHigh));
    ::SendMessageA(bar, PBM_SETPOS, 0, 0);
  }
  OnTimer(kStartTimer);
  Sleep(1000);
  OnTimer(kEndTimer);
  return TRUE;
}

void ProgressMsg::OnTimer(UINT_PTR id) {
  if (id == kStartTimer) {
    Sleep(1000);
    m_worker->m_progress = this;
    m_worker->StartAndWait(m_param.threadArgument);
  } else if (id == kEndTimer) {
    EndDialog(IDOK);
  }
}

// Called on the worker thread as its work ends: the window's end timer follows on the window's
// own thread once the worker has been joined.
void ProgressMsg::WorkEnded() {}

void RunBatThread(const ProgressParam& param, CBatThread* worker, int uiLevel, CWnd* parent) {
  if (!worker) return;
  if (uiLevel > 2) {
    ProgressMsg dialog(param, worker, parent);
    dialog.DoModal();
  } else {
    worker->m_bAutoDelete = false;
    worker->StartAndWait(param.threadArgument);
  }
  delete worker;
}
