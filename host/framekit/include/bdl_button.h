// framekit's picture button: a bitmap button whose focus is drawn flat (a thin dotted frame
// inside the face, no raised edge) when the dialog asks for it. The stand-in keeps the drawing
// choice; the face is the bitmap the button shows.
#pragma once
#include "mfc/afxext.h"

class BDL_CButton : public CBitmapButton {
 public:
  // Flat face (no raised edge) and the focus frame drawn inside it.
  void DrawFlatFocus(bool flat, bool focusFrame) {
    m_flat = flat;
    m_focusFrame = focusFrame;
  }
  bool IsFlat() const { return m_flat; }
  bool DrawsFocusFrame() const { return m_focusFrame; }

 private:
  bool m_flat = false;
  bool m_focusFrame = false;
};
