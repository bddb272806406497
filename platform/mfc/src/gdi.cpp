// The class library's drawing objects and device contexts over the platform's painting.
#include <cstring>
#include "mfc/afxwin.h"

// Holds raw GDI handles in thin objects. The Create functions pass a new handle to Attach, which
// accepts it only while the object is empty, and Detach gives it up again. CDC's selection methods
// return the previous object in a temporary wrapper that the CDC keeps until it is destroyed.
// CClientDC and CPaintDC acquire their context on construction and give it back on destruction.
BOOL CGdiObject::Attach(HGDIOBJ h) {
  if (m_hObject || !h) return FALSE;
  m_hObject = h;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  m_hObject = nullptr;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  // Detached first, so the wrapper ends up empty whether or not the deletion succeeds.
  HGDIOBJ h = Detach();
  return ::DeleteObject(h);
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }

BOOL CBrush::CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }

BOOL CFont::CreateFontIndirect(const LOGFONT* font) { return Attach(::CreateFontIndirectA(font)); }

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR face, CDC* dc) {
  LOGFONT f{};
  f.lfCharSet = DEFAULT_CHARSET;
  f.lfWeight = FW_NORMAL;
  // Still in tenths of a point; CreatePointFontIndirect converts it.
  f.lfHeight = pointSize;
  if (face) {
    std::strncpy(f.lfFaceName, face, LF_FACESIZE - 1);
    f.lfFaceName[LF_FACESIZE - 1] = 0;
  }
  return CreatePointFontIndirect(&f, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* font, CDC*) {
  if (!font) return FALSE;
  // The caller's structure keeps its own units because the conversion is done on a copy: a height
  // of 90 becomes -12.
  LOGFONT f = *font;
  // tenths of a point to pixels at 96 pixels an inch: the character height
  f.lfHeight = -::MulDiv(font->lfHeight, 96, 720);
  return CreateFontIndirect(&f);
}

int CFont::GetLogFont(LOGFONT* out) const { return ::GetObjectA(m_hObject, sizeof(LOGFONT), out); }

// ---- device contexts ------------------------------------------------------------------------------

CDC::~CDC() {
  // the wrappers of objects that are not the program's own never delete their handles
  for (auto& t : m_temps) t->Detach();
}

BOOL CDC::Attach(HDC h) {
  if (m_hDC || !h) return FALSE;
  m_hDC = h;
  return TRUE;
}

HDC CDC::Detach() {
  HDC h = m_hDC;
  m_hDC = nullptr;
  return h;
}

template <class T>
T* CDC::Wrap(HGDIOBJ h) {
  if (!h) return nullptr;
  auto w = std::make_unique<T>();
  w->Attach(h);
  T* out = w.get();
  // Moving the unique_ptr leaves the object where it is, so the pointer taken above stays valid.
  // Wrappers add up with each selection until the CDC goes.
  m_temps.push_back(std::move(w));
  return out;
}

CPen* CDC::SelectObject(CPen* pen) { return Wrap<CPen>(::SelectObject(m_hDC, pen ? pen->m_hObject : nullptr)); }
CBrush* CDC::SelectObject(CBrush* brush) {
  return Wrap<CBrush>(::SelectObject(m_hDC, brush ? brush->m_hObject : nullptr));
}
CFont* CDC::SelectObject(CFont* font) { return Wrap<CFont>(::SelectObject(m_hDC, font ? font->m_hObject : nullptr)); }
CGdiObject* CDC::SelectStockObject(int which) {
  return Wrap<CGdiObject>(::SelectObject(m_hDC, ::GetStockObject(which)));
}

CSize CDC::GetTextExtent(LPCTSTR text, int length) const {
  SIZE s{0, 0};
  ::GetTextExtentPoint32A(m_hDC, text, length, &s);
  return CSize(s.cx, s.cy);
}

CPoint CDC::MoveTo(int x, int y) {
  POINT before{0, 0};
  ::MoveToEx(m_hDC, x, y, &before);
  return CPoint(before);
}

void CDC::FillSolidRect(LPCRECT r, COLORREF color) {
  HBRUSH b = ::CreateSolidBrush(color);
  ::FillRect(m_hDC, r, b);
  ::DeleteObject(b);
}

// A null window gives a null handle, for which GetDC returns the context of the whole screen.
CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) { Attach(::GetDC(m_hWnd)); }

CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) { Attach(::BeginPaint(m_hWnd, &m_ps)); }

CPaintDC::~CPaintDC() {
  ::EndPaint(m_hWnd, &m_ps);
  Detach();
}

// The caller must give the result to ReleaseDC, which also deletes the CDC; the pointer is dead
// afterwards.
CDC* CWnd::GetDC() {
  HDC h = ::GetDC(m_hWnd);
  if (!h) return nullptr;
  auto* dc = new CDC;
  dc->Attach(h);
  return dc;
}

int CWnd::ReleaseDC(CDC* dc) {
  if (!dc) return 0;
  const int released = ::ReleaseDC(m_hWnd, dc->Detach());
  delete dc;
  return released;
}
