// The thread objects: the user-interface thread's works for the host's main window, a worker
// thread has one only while a CWinThread built on it lives.
#include <gtest/gtest.h>
#include <thread>
#include "mfc/afxthread.h"
#include "session.h"
#include "win32/win32_internal.h"

namespace {

TEST(Thread, TheUserInterfaceThreadWorksForTheHostsMainWindowAndAWorkerOnlyForItsOwn) {
  HWND main = hs::createWindow("HostFrame", "host", WS_POPUP | WS_VISIBLE, nullptr, 0);
  hs::setMainWindow(main);
  CWinThread* ui = AfxGetThread();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(AfxGetThread(), ui);   // the same object each time
  ASSERT_NE(ui->GetMainWnd(), nullptr);
  EXPECT_EQ(ui->GetMainWnd()->m_hWnd, main);

  CWinThread* bare = reinterpret_cast<CWinThread*>(1);
  CWnd* ownWindow = nullptr;
  CWinThread* inside = nullptr;
  CWinThread* after = reinterpret_cast<CWinThread*>(1);
  CWnd worker;
  std::thread t([&] {
    bare = AfxGetThread();
    {
      CWinThread own;
      own.m_pMainWnd = &worker;
      inside = AfxGetThread();
      ownWindow = inside ? inside->GetMainWnd() : nullptr;
    }
    after = AfxGetThread();
  });
  t.join();
  EXPECT_EQ(bare, nullptr);
  EXPECT_NE(inside, nullptr);
  EXPECT_NE(inside, ui);
  EXPECT_EQ(ownWindow, &worker);
  EXPECT_EQ(after, nullptr);   // gone with the object
  EXPECT_EQ(AfxGetThread(), ui);   // the worker's object never was this thread's
  hs::setMainWindow(nullptr);
  DestroyWindow(main);
}

}  // namespace
