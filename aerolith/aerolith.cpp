// The application object of the module: built when the module loads, it sets the locale.
#include "aerolith.h"
#include "ACC_SourceInfo.h"

ACMD_SOURCE_INFO(".\\aerolith.cpp");

BEGIN_MESSAGE_MAP(CAerolithApp, CWinApp)
END_MESSAGE_MAP()

CAerolithApp::CAerolithApp() : CWinApp(nullptr) { acmdSetJapaneseLocale(); }

CAerolithApp theApp;
