// The rise/drop panels' picture button (see ACD_CBitmapButton.h).
#include "ACD_CBitmapButton.h"

// The class name and base given here must match DECLARE_DYNAMIC in the header.
IMPLEMENT_DYNAMIC(ACD_CBitmapButton, CBitmapButton)

BEGIN_MESSAGE_MAP(ACD_CBitmapButton, CBitmapButton)
  ON_WM_KEYDOWN()
  ON_WM_KEYUP()
  ON_WM_SETFOCUS()
END_MESSAGE_MAP()

bool ACD_CBitmapButton::PassesKeyDown(UINT key) {
  switch (key) {
    case VK_TAB: case VK_RETURN: case VK_ESCAPE: case VK_SPACE:
    case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
    case VK_F1: return true;
    default: return false;
  }
}

// The arrow keys are missing here although PassesKeyDown lets them through, so the release of an
// arrow key never reaches the base class.
bool ACD_CBitmapButton::PassesKeyUp(UINT key) {
  switch (key) {
    case VK_TAB: case VK_RETURN: case VK_ESCAPE: case VK_SPACE: case VK_F1: return true;
    default: return false;
  }
}

void ACD_CBitmapButton::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (PassesKeyDown(key)) CBitmapButton::OnKeyDown(key, repeat, flags);
}

void ACD_CBitmapButton::OnKeyUp(UINT key, UINT repeat, UINT flags) {
  if (PassesKeyUp(key)) CBitmapButton::OnKeyUp(key, repeat, flags);
}

void ACD_CBitmapButton::OnSetFocus(CWnd* old) {
  // The pushed bit is read before the base handler runs, because that call may change it. A button
  // that was down is put down again afterwards; one that was up stays as the base handler leaves
  // it.
  const bool pressed = (GetState() & BST_PUSHED) != 0;
  CBitmapButton::OnSetFocus(old);
  if (pressed) SetState(TRUE);
}
