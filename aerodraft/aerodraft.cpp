// The application object of the module: built when the module loads, it sets the locale.
#include "aerodraft.h"
#include "ACC_SourceInfo.h"

ACMD_SOURCE_INFO(ADFT_MAIN_SOURCE);

BEGIN_MESSAGE_MAP(ADFT_APP_CLASS, CWinApp)
END_MESSAGE_MAP()

ADFT_APP_CLASS::ADFT_APP_CLASS() : CWinApp(nullptr) { acmdSetJapaneseLocale(); }

BOOL ADFT_APP_CLASS::InitInstance() {
  CWinApp::InitInstance();
  return 1;
}

ADFT_APP_CLASS theApp;
