// The application object of the bimport module.
#pragma once
#include "mfc/afxwin.h"

// The module's single application object, built at load without an application name. It sets
// no locale and holds nothing: bimport's state lives in its import handles and log manager.
class CBimportApp : public CWinApp {
 public:
  CBimportApp();
  BOOL InitInstance() override;

 protected:
  DECLARE_MESSAGE_MAP()
};

extern CBimportApp theApp;
