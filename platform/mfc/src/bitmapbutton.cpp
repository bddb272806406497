// MFC's bitmap button over the platform's button control (see afxext.h).
#include "mfc/afxext.h"

#include <string>

#include "mfc/afx.h"
#include "mfc/afxresfind.h"

// The stand-in's CButton keeps no run-time class of its own: a bitmap button is a kind of window.
IMPLEMENT_DYNAMIC(CBitmapButton, CWnd)

namespace {
// A bitmap from the current resource module, else from the first library that carries it.
HBITMAP loadFromModules(LPCTSTR name) { return name ? LoadBitmapA(AfxFindResourceHandle(name, RT_BITMAP), name) : nullptr; }
}  // namespace

CBitmapButton::~CBitmapButton() { freeBitmaps(); }

void CBitmapButton::freeBitmaps() {
  for (HBITMAP* b : {&m_bitmap, &m_bitmapSel, &m_bitmapFocus, &m_bitmapDisabled}) {
    if (*b) ::DeleteObject(*b);
    *b = nullptr;
  }
}

void CBitmapButton::showUp() {
  if (m_hWnd) SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_bitmap));
}

BOOL CBitmapButton::LoadBitmaps(LPCTSTR up, LPCTSTR down, LPCTSTR focus, LPCTSTR disabled) {
  freeBitmaps();
  m_bitmap = loadFromModules(up);
  if (!m_bitmap) {
    showUp();
    return FALSE;
  }
  m_bitmapSel = loadFromModules(down);
  m_bitmapFocus = loadFromModules(focus);
  m_bitmapDisabled = loadFromModules(disabled);
  showUp();
  return TRUE;
}

BOOL CBitmapButton::LoadBitmaps(UINT up, UINT down, UINT focus, UINT disabled) {
  auto id = [](UINT n) { return n ? MAKEINTRESOURCEA(n) : static_cast<LPCSTR>(nullptr); };
  return LoadBitmaps(id(up), id(down), id(focus), id(disabled));
}

BOOL CBitmapButton::AutoLoad(UINT id, CWnd* parent) {
  if (!parent || !SubclassDlgItem(id, parent)) return FALSE;
  CString caption;
  GetWindowText(caption);
  const std::string base = static_cast<const char*>(caption);
  if (base.empty()) return FALSE;
  const std::string up = base + "U", down = base + "D", focus = base + "F", disabled = base + "X";
  if (!LoadBitmaps(up.c_str(), down.c_str(), focus.c_str(), disabled.c_str())) return FALSE;
  SizeToContent();
  return TRUE;
}

void CBitmapButton::SizeToContent() {
  if (!m_hWnd || !m_bitmap) return;
  BITMAP bm{};
  if (!::GetObjectA(m_bitmap, sizeof bm, &bm)) return;
  SetWindowPos(nullptr, 0, 0, bm.bmWidth, bm.bmHeight, SWP_NOMOVE | SWP_NOZORDER);
}
