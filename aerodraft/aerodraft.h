// The application object of the drawing command library: CAerodraftApp in the
// air-conditioning product, CHydrodraftApp in the sanitary one (ADFT_APP_CLASS names the one
// of the build).
#pragma once
#include "mfc/afxwin.h"
#include "ACC_DraftProfile.h"
#include "ACC_Locale.h"

// The module's single application object, built at load and destroyed at unload; it only sets
// the locale.
#if defined(ADFT_SANITARY)
class CHydrodraftApp : public CWinApp {
 public:
  CHydrodraftApp();
  BOOL InitInstance() override;

 protected:
  DECLARE_MESSAGE_MAP()
};
#else
class CAerodraftApp : public CWinApp {
 public:
  CAerodraftApp();
  BOOL InitInstance() override;

 protected:
  DECLARE_MESSAGE_MAP()
};
#endif

extern ADFT_APP_CLASS theApp;
