// The application object of the module, built when the module loads.
#include "bimport.h"

BEGIN_MESSAGE_MAP(CBimportApp, CWinApp)
END_MESSAGE_MAP()

CBimportApp::CBimportApp() : CWinApp(nullptr) {}

BOOL CBimportApp::InitInstance() {
  CWinApp::InitInstance();
  return TRUE;
}

CBimportApp theApp;
