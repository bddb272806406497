// The class library's drawing objects over the platform's painting: pens, brushes and fonts
// that own their handles, and the device context with its client-area and painting forms.
#pragma once

#include <deque>
#include <memory>
#include "mfc/afxstr.h"
#include "win32/gdi.h"

class CWnd;

// A drawing object; the object deletes the handle it owns when it goes.
class HS_MFC_API CGdiObject : public CObject {
 public:
  CGdiObject() = default;
  ~CGdiObject() override { DeleteObject(); }
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;
  HGDIOBJ m_hObject = nullptr;
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  operator HGDIOBJ() const { return m_hObject; }
  BOOL Attach(HGDIOBJ h);
  HGDIOBJ Detach();
  BOOL DeleteObject();
};

class HS_MFC_API CPen : public CGdiObject {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  BOOL CreatePen(int style, int width, COLORREF color);
  operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};

class HS_MFC_API CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  BOOL CreateSolidBrush(COLORREF color);
  operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};

class HS_MFC_API CFont : public CGdiObject {
 public:
  BOOL CreateFontIndirect(const LOGFONT* font);
  // A font of the face at a size in tenths of a point (90: 9 points).
  BOOL CreatePointFont(int pointSize, LPCTSTR face, class CDC* dc = nullptr);
  // The LOGFONT's height taken in tenths of a point.
  BOOL CreatePointFontIndirect(const LOGFONT* font, class CDC* dc = nullptr);
  int GetLogFont(LOGFONT* out) const;
  operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};

// A device context. SelectObject answers the object selected before (a wrapper the context
// keeps until it goes, when the object is not one of the program's own).
class HS_MFC_API CDC : public CObject {
 public:
  CDC() = default;
  ~CDC() override;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  HDC m_hDC = nullptr;
  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }
  BOOL Attach(HDC h);
  HDC Detach();

  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CGdiObject* SelectStockObject(int which);
  COLORREF SetTextColor(COLORREF c) { return ::SetTextColor(m_hDC, c); }
  COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
  COLORREF SetBkColor(COLORREF c) { return ::SetBkColor(m_hDC, c); }
  int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
  UINT SetTextAlign(UINT align) { return ::SetTextAlign(m_hDC, align); }
  int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
  CSize GetTextExtent(LPCTSTR text, int length) const;
  CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }

  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
  BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
  BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
  BOOL TextOut(int x, int y, LPCTSTR text, int length) { return ::TextOutA(m_hDC, x, y, text, length); }
  BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
  void FillRect(LPCRECT r, CBrush* brush) { ::FillRect(m_hDC, r, brush ? static_cast<HBRUSH>(*brush) : nullptr); }
  void FillSolidRect(LPCRECT r, COLORREF color);
  BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
  BOOL Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
  BOOL Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }

 private:
  template <class T>
  T* Wrap(HGDIOBJ h);
  std::deque<std::unique_ptr<CGdiObject>> m_temps;
};

// The client area of a window (GetDC, ReleaseDC).
class HS_MFC_API CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* wnd);
  ~CClientDC() override;

 protected:
  HWND m_hWnd = nullptr;
};

// The painting of a window's WM_PAINT (BeginPaint, EndPaint).
class HS_MFC_API CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;
  PAINTSTRUCT m_ps{};

 protected:
  HWND m_hWnd = nullptr;
};
