// Two small helpers of the table and usage dialogs: the guidance line of the outlet table's step
// dialogs, drawn in red on the dialog's face, and a switch of the resource module that lasts as
// long as the switch object (child pages are made from the templates of their own module).
#pragma once

#include "mfc/afxwin.h"
#include "win32/syscolor.h"

// A static control whose text is drawn in its own colour (red unless changed) on the button-face
// colour of the dialog.
class ACD_CColorStatic : public CStatic {
 public:
  ACD_CColorStatic();
  ~ACD_CColorStatic() override;
  ACD_CColorStatic(const ACD_CColorStatic&) = delete;
  ACD_CColorStatic& operator=(const ACD_CColorStatic&) = delete;
  // The text and background colours into the device context; the background's brush.
  HBRUSH CtlColor(HDC dc, UINT ctlColor);
  // The control-colour message its dialog hands back to it (reflected) answered by CtlColor.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  COLORREF m_textColor;
  COLORREF m_backColor;

 private:
  HBRUSH m_brush;
};

// Makes the module of a file name the one resources are loaded from until the switch goes; the
// module before it comes back then (also when the work in between throws).
class ACD_CResHandleSwitch {
 public:
  explicit ACD_CResHandleSwitch(const char* moduleName);
  ~ACD_CResHandleSwitch();
  ACD_CResHandleSwitch(const ACD_CResHandleSwitch&) = delete;
  ACD_CResHandleSwitch& operator=(const ACD_CResHandleSwitch&) = delete;

 private:
  HINSTANCE m_saved;
};
