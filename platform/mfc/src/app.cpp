// The application objects: one per module (the host's and each plug-in's own), kept in a
// registry in the order built; AfxGetApp answers the host's. Also the main window as a CWnd
// and AfxMessageBox.
#include <dlfcn.h>
#include <climits>
#include <cstdlib>
#include "mfc/afx.h"
#include "win32/win32_internal.h"
#include "mfc/afxwin_internal.h"
#include "mfc/afxresfind.h"
#include "win32/bitmap_internal.h"

namespace {

struct Apps {
  std::vector<hs::AppRecord> all;
  CWinApp* host = nullptr;
};

Apps& apps() {
  static Apps a;
  return a;
}

std::string moduleFile(const void* address) {
  Dl_info info;
  if (!dladdr(address, &info) || !info.dli_fname) return "";
  // The main program is named as it was started; its full path names it the same way always.
  char full[PATH_MAX];
  return realpath(info.dli_fname, full) ? std::string(full) : std::string(info.dli_fname);
}

}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR appName) {
  // The object is a global of its module: its address tells which module built it.
  std::string module = moduleFile(this);
  if (appName) {
    m_appName = appName;
  } else {
    // Without a name the application is called after its module file ("libaerolith.so": "aerolith").
    std::string base = module.substr(module.find_last_of('/') + 1);
    if (base.rfind("lib", 0) == 0) base.erase(0, 3);
    m_appName = base.substr(0, base.find('.'));
  }
  m_pszAppName = m_appName.c_str();
  apps().all.push_back({this, module});
}

CWinApp::~CWinApp() {
  auto& a = apps();
  std::erase_if(a.all, [this](const hs::AppRecord& r) { return r.app == this; });
  if (a.host == this) a.host = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }

namespace hs {
std::vector<AppRecord> applications() { return apps().all; }
void setHostApp(CWinApp* app) { apps().host = app; }
}  // namespace hs

namespace {
HINSTANCE g_resourceModule = nullptr;
const bool g_resourceReset = (hs::registerReset([] { g_resourceModule = nullptr; }), true);
}  // namespace

HINSTANCE AfxGetResourceHandle() { return g_resourceModule; }
void AfxSetResourceHandle(HINSTANCE module) { g_resourceModule = module; }

BOOL CBitmap::LoadBitmap(UINT id) {
  SIZE size{0, 0};
  if (m_loaded || !hs::findBitmapResource(g_resourceModule, static_cast<int>(id), &size)) return FALSE;
  m_loaded = true;
  m_id = id;
  m_module = g_resourceModule;
  m_size = size;
  return TRUE;
}

BOOL CBitmap::DeleteObject() {
  if (!m_loaded) return FALSE;
  *this = CBitmap();
  return TRUE;
}

CWinApp* AfxGetApp() {
  Apps& a = apps();
  if (a.host) return a.host;
  return a.all.empty() ? nullptr : a.all.front().app;
}

CWnd* AfxGetMainWnd() {
  CWinApp* app = apps().host;
  if (app && app->m_pMainWnd && ::IsWindow(app->m_pMainWnd->m_hWnd)) return app->m_pMainWnd;
  return CWnd::FromHandle(hs::mainWindow());
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
  CWinApp* app = AfxGetApp();
  CWnd* main = AfxGetMainWnd();
  return ::MessageBoxA(main ? main->m_hWnd : nullptr, text, app ? app->m_pszAppName : nullptr, type);
}

HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type) {
  if (type != RT_BITMAP || !name) return g_resourceModule;
  if (!IS_INTRESOURCE(name)) {
    if (hs::findNamedBitmapResource(g_resourceModule, name, nullptr)) return g_resourceModule;
    if (HMODULE m = hs::findNamedBitmapModule(name)) return m;
    return g_resourceModule;
  }
  const int id = static_cast<int>(reinterpret_cast<uintptr_t>(name));
  if (hs::findBitmapResource(g_resourceModule, id, nullptr)) return g_resourceModule;
  if (HMODULE m = hs::findBitmapModule(id)) return m;
  return g_resourceModule;
}
