// The application object of the aerolith module.
#pragma once
#include "mfc/afxwin.h"
#include "ACC_Locale.h"

// The module's single application object, built at load and destroyed at unload; it only sets
// the locale.
class CAerolithApp : public CWinApp {
 public:
  CAerolithApp();

 protected:
  DECLARE_MESSAGE_MAP()
};

extern CAerolithApp theApp;
