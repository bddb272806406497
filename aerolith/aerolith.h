// The application object of the aerolith module.
#pragma once
#include "mfc/afxwin.h"

// Sets the process locale to Japanese (code page 932). "Japanese" is the name the run-time of
// the original platform knows; where it is unknown a Japanese locale in a CP932 (Shift_JIS)
// coding is taken instead, and without one the C locale stays. Returns the locale now set.
const char* acmdSetJapaneseLocale();

// The module's single application object, built at load and destroyed at unload; it only sets
// the locale.
class CAerolithApp : public CWinApp {
 public:
  CAerolithApp();

 protected:
  DECLARE_MESSAGE_MAP()
};

extern CAerolithApp theApp;
