// The application object of the bimequip module.
#pragma once
#include "mfc/afxwin.h"

// The module's single application object; its start only calls the base.
class CBimequipApp : public CWinApp {
 public:
  CBimequipApp();
  BOOL InitInstance() override;

 protected:
  DECLARE_MESSAGE_MAP()
};

extern CBimequipApp theBimequipApp;
