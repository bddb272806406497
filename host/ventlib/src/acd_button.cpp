// The command library's picture buttons (see acd_button.h).
#include "acd_button.h"

#include "win32/ctlimage.h"
#include "win32/winsys.h"

bool ACD_CButton::Attach(int id, CWnd* dialog, const char* bitmapName, uint32_t transparent) {
  m_transparent = transparent;
  m_name = bitmapName ? bitmapName : "";
  if (!dialog || (!m_hWnd && !SubclassDlgItem(static_cast<UINT>(id), dialog))) return false;
  return !m_name.empty() && LoadBitmaps(m_name.c_str());
}

bool ACD_CImage::Attach(int id, CWnd* dialog, int bitmapId, uint32_t transparent) {
  m_bitmapId = bitmapId;
  m_transparent = transparent;
  if (!dialog || (!m_hWnd && !SubclassDlgItem(static_cast<UINT>(id), dialog))) return false;
  HMODULE module = ModuleName().empty() ? AfxGetResourceHandle() : ::GetModuleHandleA(ModuleName().c_str());
  HBITMAP picture = module ? ::LoadBitmapA(module, MAKEINTRESOURCEA(bitmapId)) : nullptr;
  if (!picture) return false;
  if (m_bitmap) ::DeleteObject(m_bitmap);
  // The picture is the button's face: freed with the button like the bitmaps it loads.
  m_bitmap = picture;
  SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
  return true;
}
