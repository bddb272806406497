// framekit's push button that paints itself: its face is filled and framed by the framework, and
// a derived button draws what it shows over it by overriding OnDrawBorder (a picture button of
// a panel, for one). It is a bitmap button too, so a picture button may show pictures loaded by
// name; and a dialog may ask for a flat face, framed only while the button is checked or pushed.
#pragma once
#include <string>

#include "mfc/afxext.h"
#include "mfc/afxgdi.h"
#include "mfc/afxwin.h"

class BDL_CButton : public CBitmapButton {
 public:
  // The module whose resources the button belongs to (kept for the callers).
  explicit BDL_CButton(const char* moduleName = nullptr) : m_module(moduleName ? moduleName : "") {}
  const std::string& ModuleName() const { return m_module; }

  // The framework's own border: a one-pixel frame in the button-text colour round the face,
  // and inside it a second frame, sunk (shadow top and left) while the button is checked or
  // pushed, else raised (shadow bottom and right); a flat button has no raised frame.
  virtual void OnDrawBorder(CDC* dc, const RECT& rect);

  // Flat face (no raised edge) and the focus frame drawn inside it.
  void DrawFlatFocus(bool flat, bool focusFrame) {
    m_flat = flat;
    m_focusFrame = focusFrame;
  }
  bool IsFlat() const { return m_flat; }
  bool DrawsFocusFrame() const { return m_focusFrame; }

  // Shows a bitmap resource as the button's picture, loaded as a bitmap button loads its
  // pictures (the current resource module, then any library that carries it); `down` and
  // `disabled` are the pictures of the pushed and the disabled button (0: none of their own).
  // `transparent` is the picture's colour through which the face shows (the stand-in draws no
  // picture and keeps it). FALSE when the up picture is found nowhere: the button shows none.
  BOOL SetBitmaps(UINT up, COLORREF transparent, UINT down = 0, UINT disabled = 0);
  COLORREF TransparentColour() const { return m_transparent; }

 protected:
  // A one-pixel frame `in` pixels inside the rectangle: its left and top sides in one colour, its
  // right and bottom sides in the other (nothing when the rectangle leaves no room).
  static void DrawFrame(CDC* dc, const RECT& rect, int in, COLORREF topLeft, COLORREF bottomRight);
  // The face filled in the button-face colour, then OnDrawBorder over the client area.
  void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  std::string m_module;
  bool m_flat = false;
  bool m_focusFrame = false;
  COLORREF m_transparent = 0;
};
