// The application objects of the modules and the host's main window as a CWnd.
#include <gtest/gtest.h>
#include <unistd.h>
#include "mfc/afx.h"
#include "session.h"
#include "win32/win32_internal.h"
#include "mfc/afxwin_internal.h"

namespace {

class ModuleApp : public CWinApp {
 public:
  ModuleApp() : CWinApp() {}
};
ModuleApp theModuleApp;   // built when this module loads, as a plug-in's own object is

std::string selfPath() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return std::string(buf, n > 0 ? static_cast<size_t>(n) : 0);
}

TEST(Application, EachModulesObjectIsRegisteredWithItsModule) {
  auto apps = hs::applications();
  auto it = std::find_if(apps.begin(), apps.end(), [](const hs::AppRecord& r) { return r.app == &theModuleApp; });
  ASSERT_NE(it, apps.end());
  EXPECT_EQ(it->module, selfPath());
  EXPECT_STREQ(theModuleApp.m_pszAppName, "platform_mfc_tests");   // named after its module
}

TEST(Application, AfxGetAppAnswersTheHostsObject) {
  EXPECT_EQ(AfxGetApp(), &theModuleApp);   // the only one so far
  {
    CWinApp host("hostsim");
    hs::setHostApp(&host);
    EXPECT_EQ(AfxGetApp(), &host);
    EXPECT_STREQ(AfxGetApp()->m_pszAppName, "hostsim");
  }
  EXPECT_EQ(AfxGetApp(), &theModuleApp);   // a destroyed host object is forgotten
}

TEST(Application, MainWindowAndMessageBoxes) {
  hs::resetAll();
  EXPECT_EQ(AfxGetMainWnd(), nullptr);
  HWND main = hs::createWindow("HostFrame", "host", WS_VISIBLE, nullptr, 0);
  hs::setMainWindow(main);
  ASSERT_NE(AfxGetMainWnd(), nullptr);
  EXPECT_EQ(AfxGetMainWnd()->m_hWnd, main);

  FakeSession s;
  s.answers = {IDNO};
  hs::setUiSession(&s);
  EXPECT_EQ(AfxMessageBox("処理を中止しますか？", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(AfxMessageBox("完了"), IDOK);
  hs::setUiSession(nullptr);
  auto boxes = eventsOf("msgbox");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].detail, "platform_mfc_tests");
  EXPECT_EQ(boxes[0].answer, "no");
  EXPECT_TRUE(boxes[1].byDefault);
}

TEST(Application, RuntimeClassesKnowTheirBases) {
  CDialog dlg(1);
  EXPECT_TRUE(dlg.IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_TRUE(dlg.IsKindOf(RUNTIME_CLASS(CObject)));
  CWnd w;
  EXPECT_FALSE(w.IsKindOf(RUNTIME_CLASS(CDialog)));
  EXPECT_STREQ(dlg.GetRuntimeClass()->m_lpszClassName, "CDialog");
}

}  // namespace
