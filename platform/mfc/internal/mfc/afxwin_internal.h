// The class library stand-in's own services beside afxwin.h: finding dialog templates and open
// dialogs, the application objects of the loaded modules, and the host loop's pre-translation.
// The host, hostsim and the tests use them; a deliverable sees only afxwin.h.
#pragma once
#include <string>
#include <vector>
#include "mfc/afxwin.h"
#include "win32/win32_internal.h"

namespace hs {

// The template of this id: the one of the anchor's module first, then any module's; null when
// none is registered.
HS_MFC_API const DialogTemplate* findDialogTemplate(int id, const void* moduleAnchor);
// The window of the open dialog (modal or modeless) built from this template; the latest
// when several are open, null when none is.
HS_MFC_API HWND openDialog(int templateId);

// Every application object built, in the order built, with the file of its module.
struct AppRecord {
  CWinApp* app;
  std::string module;
};
HS_MFC_API std::vector<AppRecord> applications();
// The host application's own object: what AfxGetApp answers in every module.
HS_MFC_API void setHostApp(CWinApp* app);
// Delivers a message through the PreTranslateMessage of the window's objects (the window and
// those above it) as the host's message loop does; true when one of them took it.
HS_MFC_API bool preTranslate(MSG* msg);
// Gives a window just created the behaviour of its common-control class (the tab control); any
// other window is left as it is.
HS_MFC_API void installCommonControl(HWND h);
// The same for the toolbar control (afxtoolbar.h); false for a window of another class.
bool installToolbarControl(HWND h);
}  // namespace hs

