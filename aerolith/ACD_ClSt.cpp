// The red guidance line of the step dialogs and the resource-module switch.
#include "ACD_ClSt.h"

#include "win32/winsys.h"

// Colours a static control red on the button-face background by answering its parent's reflected
// colour message, and lets a scope load resources from another module, restoring the previous
// handle at its end.
ACD_CColorStatic::ACD_CColorStatic()
    : m_textColor(RGB(255, 0, 0)), m_backColor(GetSysColor(COLOR_BTNFACE)), m_brush(CreateSolidBrush(m_backColor)) {}

ACD_CColorStatic::~ACD_CColorStatic() {
  if (m_brush) DeleteObject(m_brush);
}

HBRUSH ACD_CColorStatic::CtlColor(HDC dc, UINT) {
  SetTextColor(dc, m_textColor);
  SetBkColor(dc, m_backColor);
  // The brush stays owned by this object, which deletes it in its destructor.
  return m_brush;
}

BOOL ACD_CColorStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message != WM_CTLCOLORSTATIC) return CStatic::OnChildNotify(message, wParam, lParam, result);
  HBRUSH brush = CtlColor(reinterpret_cast<HDC>(wParam), CTLCOLOR_STATIC);
  if (result) *result = reinterpret_cast<LRESULT>(brush);
  return TRUE;
}

ACD_CResHandleSwitch::ACD_CResHandleSwitch(const char* moduleName) : m_saved(AfxGetResourceHandle()) {
  AfxSetResourceHandle(GetModuleHandleA(moduleName));
}

ACD_CResHandleSwitch::~ACD_CResHandleSwitch() { AfxSetResourceHandle(m_saved); }
