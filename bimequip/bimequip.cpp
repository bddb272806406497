// The application object of the module, built when the module loads.
#include "bimequip.h"

BEGIN_MESSAGE_MAP(CBimequipApp, CWinApp)
END_MESSAGE_MAP()

CBimequipApp::CBimequipApp() : CWinApp(nullptr) {}

BOOL CBimequipApp::InitInstance() {
  CWinApp::InitInstance();
  return TRUE;
}

CBimequipApp theBimequipApp;
