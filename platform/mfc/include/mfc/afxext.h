// MFC's extension controls: the bitmap button. A bitmap button shows one of four bitmaps (up,
// pressed, focused, disabled) in place of its caption. The stand-in draws nothing: the button
// keeps the bitmaps it loaded and shows its up bitmap as its image (BM_GETIMAGE), so a test
// sees which picture a user would see.
#pragma once
#include "mfc/afxwin.h"
#include "win32/ctlimage.h"

class HS_MFC_API CBitmapButton : public CButton {
  DECLARE_DYNAMIC(CBitmapButton)

 public:
  CBitmapButton() = default;
  ~CBitmapButton() override;

  // Loads the bitmaps by resource name (or number) from the current resource module, then from
  // any library that carries them; FALSE when the up bitmap is not found (the others may be
  // missing). A loaded set replaces the one before.
  BOOL LoadBitmaps(LPCTSTR up, LPCTSTR down = nullptr, LPCTSTR focus = nullptr, LPCTSTR disabled = nullptr);
  BOOL LoadBitmaps(UINT up, UINT down = 0, UINT focus = 0, UINT disabled = 0);
  // Subclasses the dialog's button of that id and loads the bitmaps its caption names: the
  // caption followed by "U" (up), "D" (pressed), "F" (focused) and "X" (disabled).
  BOOL AutoLoad(UINT id, CWnd* parent);
  // Resizes the button to its up bitmap.
  void SizeToContent();

  HBITMAP UpBitmap() const { return m_bitmap; }
  HBITMAP DownBitmap() const { return m_bitmapSel; }
  HBITMAP FocusBitmap() const { return m_bitmapFocus; }
  HBITMAP DisabledBitmap() const { return m_bitmapDisabled; }

 protected:
  HBITMAP m_bitmap = nullptr;
  HBITMAP m_bitmapSel = nullptr;
  HBITMAP m_bitmapFocus = nullptr;
  HBITMAP m_bitmapDisabled = nullptr;

 private:
  void freeBitmaps();
  void showUp();
};
