// The application object of the drawing command library (CAerodraftApp, in hydrodraft
// CHydrodraftApp).
#pragma once
#include "mfc/afxwin.h"
#include "ACC_DraftProfile.h"
#include "ACC_Locale.h"

// The module's single application object, built at load and destroyed at unload; it only sets
// the locale.
class ADFT_APP_CLASS : public CWinApp {
 public:
  ADFT_APP_CLASS();
  BOOL InitInstance() override;

 protected:
  DECLARE_MESSAGE_MAP()
};

extern ADFT_APP_CLASS theApp;
