// The root of the class library: CObject with its run-time class information, the
// exceptions, and the small geometry classes.
#pragma once

#include <cstddef>
#include "win32/win32.h"

// Classes of the library are visible across modules: a plug-in built with hidden symbols
// still reaches them in the platform library.
#define HS_MFC_API __attribute__((visibility("default")))
// On this platform a class exported this way gets default visibility, while AFXAPI, PASCAL,
// CALLBACK, WINAPI and afx_msg expand to nothing, so declarations written for Windows compile
// unchanged.
#define AFX_EXT_CLASS HS_MFC_API
#define AFXAPI
#define PASCAL
#define CALLBACK
#define WINAPI
#define afx_msg
#define _T(x) x
#define TEXT(x) x
typedef char TCHAR;
#ifndef ASSERT
// The argument is dropped, not evaluated, so an expression with a side effect must not stand here.
// An ASSERT defined earlier wins.
#define ASSERT(f) ((void)0)
#endif
// Unlike ASSERT, this still evaluates its argument and discards only the result.
#define VERIFY(f) ((void)(f))
#define ASSERT_VALID(p) ((void)0)
#define TRACE(...) ((void)0)
#define UNUSED_ALWAYS(x) ((void)(x))

class CObject;

// One static record describes each class that uses the macros below. The records form a chain
// through m_pfnGetBaseClass, which ends where CObject::_GetBaseClass returns null.
struct HS_MFC_API CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  // Null for a class set up with IMPLEMENT_DYNAMIC; IMPLEMENT_DYNCREATE fills it in.
  CObject* (*m_pfnCreateObject)();
  CRuntimeClass* (*m_pfnGetBaseClass)();
  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

class HS_MFC_API CObject {
 public:
  virtual ~CObject() = default;
  // A class that lacks DECLARE_DYNAMIC inherits this override from its nearest base and so reports
  // that base's record.
  virtual CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* cls) const;
  static CRuntimeClass classCObject;
  static CRuntimeClass* _GetBaseClass() { return nullptr; }

 protected:
  CObject() = default;
  // Copying is protected: derived classes may copy themselves, but a plain CObject cannot be
  // copied from outside.
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

// RUNTIME_CLASS(CWnd) becomes (&CWnd::classCWnd). The name is pasted onto "class", so it must be
// unqualified.
#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// Leaves the access at public, so members that follow it are public until the next access label.
#define DECLARE_DYNAMIC(class_name)                         \
 public:                                                    \
  static CRuntimeClass class##class_name;                   \
  static CRuntimeClass* _GetBaseClass();                    \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

// Defines static members, so it belongs in one source file per class, where the class is complete
// for sizeof.
#define HS_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, create)                                          \
  CRuntimeClass* class_name::_GetBaseClass() { return RUNTIME_CLASS(base_class_name); }                         \
  CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), 0xFFFF,      \
                                                 create, &class_name::_GetBaseClass};                           \
  CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) HS_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)
// Needs a default constructor; the created object is on the heap and belongs to the caller.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                 \
  CObject* class_name::CreateObject() { return new class_name; }         \
  HS_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, &class_name::CreateObject)

// ---- exceptions -------------------------------------------------------------------------------

class HS_MFC_API CException : public CObject {
 public:
  explicit CException(BOOL autoDelete = TRUE) : m_bAutoDelete(autoDelete) {}
  // Frees a heap exception that was thrown by pointer, as the library throws them.
  void Delete();
  virtual BOOL GetErrorMessage(LPSTR buf, UINT max, UINT* helpContext = nullptr) const;
  BOOL m_bAutoDelete;
};

// Thrown after the user was told what is wrong (a failed data exchange, for instance).
class HS_MFC_API CUserException : public CException {};
// These classes add no members, so a handler tells them apart by the pointer type it catches. A
// handler for CException* also matches them and must come after the specific ones.
class HS_MFC_API CNotSupportedException : public CException {};
class HS_MFC_API CMemoryException : public CException {};
class HS_MFC_API CInvalidArgException : public CException {};

// The library throws exceptions by pointer, as `catch (CException* e) { e->Delete(); }` expects.
[[noreturn]] HS_MFC_API void AfxThrowUserException();
[[noreturn]] HS_MFC_API void AfxThrowNotSupportedException();
[[noreturn]] HS_MFC_API void AfxThrowInvalidArgException();
[[noreturn]] HS_MFC_API void AfxThrowMemoryException();

// ---- geometry -----------------------------------------------------------------------------------

class CPoint : public POINT {
 public:
  CPoint() : POINT{0, 0} {}
  CPoint(int x0, int y0) : POINT{x0, y0} {}
  CPoint(POINT p) : POINT(p) {}
  // Unpacks a mouse message's position: the low word is x and the high word y, both signed.
  // 0xFFFF0005 gives x = 5, y = -1. Being explicit, it keeps a plain integer from turning into a
  // point.
  explicit CPoint(LPARAM lp) : POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)} {}
  bool operator==(const POINT& o) const { return x == o.x && y == o.y; }
  CPoint operator+(const POINT& o) const { return CPoint(x + o.x, y + o.y); }
  CPoint operator-(const POINT& o) const { return CPoint(x - o.x, y - o.y); }
};

class CSize : public SIZE {
 public:
  CSize() : SIZE{0, 0} {}
  CSize(int cx0, int cy0) : SIZE{cx0, cy0} {}
  bool operator==(const SIZE& o) const { return cx == o.cx && cy == o.cy; }
};

class CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& r) : RECT(r) {}
  // The far corner is the origin plus the size: point (10, 20) with size (30, 40) gives 10, 20,
  // 40, 60.
  CRect(POINT p, SIZE s) : RECT{p.x, p.y, p.x + s.cx, p.y + s.cy} {}
  // Negative when the sides are swapped; nothing here normalizes a rectangle.
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  CPoint TopLeft() const { return CPoint(left, top); }
  CPoint BottomRight() const { return CPoint(right, bottom); }
  // Integer division drops the fraction toward zero: sides 0 and 5 give 2, sides -5 and 0 give -2.
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
  // Empty means no area, null means all four sides are zero: 5, 5, 5, 9 is empty but not null.
  BOOL IsRectEmpty() const { return (right <= left || bottom <= top) ? TRUE : FALSE; }
  BOOL IsRectNull() const { return (left == 0 && right == 0 && top == 0 && bottom == 0) ? TRUE : FALSE; }
  // The leading :: is needed, since the member of the same name would otherwise hide the global
  // function.
  BOOL PtInRect(POINT p) const { return ::PtInRect(this, p); }
  void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
  void SetRectEmpty() { SetRect(0, 0, 0, 0); }
  void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
  // Moves every side, so the width grows by twice dx: 10, 10, 20, 20 inflated by (3, 2) becomes 7,
  // 8, 23, 22.
  void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
  // Deflating too far crosses the sides: a width of 4 deflated by 3 becomes -2, which IsRectEmpty
  // reports as empty.
  void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
  bool operator==(const RECT& o) const { return left == o.left && top == o.top && right == o.right && bottom == o.bottom; }
  bool operator!=(const RECT& o) const { return !(*this == o); }
  // Hands out the rectangle itself, so a function that fills an LPRECT writes straight into this
  // object.
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
};
