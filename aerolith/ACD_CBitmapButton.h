// The picture button of the rise/drop marker panels: a bitmap button (its four pictures named
// after its caption) that lets through only the keys of dialog navigation, so a letter typed on
// a direction button does nothing, and that stays shown pressed when it takes the focus (the
// pressed button is the direction chosen).
#pragma once
#include "mfc/afxext.h"

class ACD_CBitmapButton : public CBitmapButton {
  DECLARE_DYNAMIC(ACD_CBitmapButton)

 public:
  ACD_CBitmapButton() = default;
  ~ACD_CBitmapButton() override = default;

  // The keys whose key-down and key-up go on to the button's default handling.
  static bool PassesKeyDown(UINT key);
  static bool PassesKeyUp(UINT key);

 protected:
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg void OnKeyUp(UINT key, UINT repeat, UINT flags);
  afx_msg void OnSetFocus(CWnd* old);
  DECLARE_MESSAGE_MAP()
};
