// Painting over the headless window tree: device contexts with their selected objects and text
// settings, pens, brushes and fonts, the invalid marks of the windows with the painting
// messages, and the record of every drawing call.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include "win32/gdi.h"
#include "win32/bitmap_internal.h"
#include "win32/paint_record.h"
#include "win32/win32_internal.h"

namespace {

enum class ObjKind { Pen, Brush, Font, Bitmap };

struct GdiObj {
  ObjKind kind = ObjKind::Pen;
  bool stock = false;
  // pen and brush
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
  bool null = false;
  // font
  LOGFONTA font{};
  // bitmap: its module, resource number and size
  HMODULE module = nullptr;
  int resource = 0;
  std::string resourceName;   // a bitmap loaded by name (resource 0 then)
  SIZE size{0, 0};
};

struct Dc {
  HWND wnd = nullptr;
  int pass = 0;
  uintptr_t pen = 0, brush = 0, font = 0;
  COLORREF text = RGB(0, 0, 0);
  COLORREF bk = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  UINT align = TA_LEFT | TA_TOP;
  POINT pos{0, 0};
};

constexpr uintptr_t kStockBase = 0x7000;
constexpr size_t kRecordBound = 200000;

struct State {
  std::map<uintptr_t, GdiObj> objects;
  uintptr_t nextObject = 0x21000;
  std::map<uintptr_t, Dc> dcs;
  uintptr_t nextDc = 0x31000;
  std::set<uintptr_t> invalid;
  std::set<uintptr_t> erase;
  std::map<uintptr_t, int> passes;   // per window
  int nextPass = 0;
  std::vector<hs::PaintCall> record;
};

State& state() {
  static State s;
  return s;
}

uintptr_t key(const void* p) { return reinterpret_cast<uintptr_t>(p); }

void setFace(LOGFONTA& f, const char* face) {
  std::strncpy(f.lfFaceName, face, LF_FACESIZE - 1);
  f.lfFaceName[LF_FACESIZE - 1] = 0;
}

GdiObj stockObject(int which) {
  GdiObj o;
  o.stock = true;
  switch (which) {
    case WHITE_BRUSH: o.kind = ObjKind::Brush; o.color = RGB(255, 255, 255); break;
    case LTGRAY_BRUSH: o.kind = ObjKind::Brush; o.color = RGB(192, 192, 192); break;
    case GRAY_BRUSH: o.kind = ObjKind::Brush; o.color = RGB(128, 128, 128); break;
    case DKGRAY_BRUSH: o.kind = ObjKind::Brush; o.color = RGB(64, 64, 64); break;
    case BLACK_BRUSH: o.kind = ObjKind::Brush; o.color = RGB(0, 0, 0); break;
    case NULL_BRUSH: o.kind = ObjKind::Brush; o.null = true; break;
    case WHITE_PEN: o.kind = ObjKind::Pen; o.color = RGB(255, 255, 255); break;
    case BLACK_PEN: o.kind = ObjKind::Pen; o.color = RGB(0, 0, 0); break;
    case NULL_PEN: o.kind = ObjKind::Pen; o.style = PS_NULL; o.null = true; break;
    case SYSTEM_FONT:
      o.kind = ObjKind::Font;
      o.font.lfHeight = -16;
      o.font.lfWeight = FW_BOLD;
      o.font.lfCharSet = SHIFTJIS_CHARSET;
      setFace(o.font, "System");
      break;
    case DEFAULT_GUI_FONT:
      o.kind = ObjKind::Font;
      o.font.lfHeight = -12;
      o.font.lfWeight = FW_NORMAL;
      o.font.lfCharSet = SHIFTJIS_CHARSET;
      setFace(o.font, "\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e");   // ＭＳ Ｐゴシック
      break;
    default: o.kind = ObjKind::Pen; o.null = true; o.stock = false; break;
  }
  return o;
}

const GdiObj* object(uintptr_t h) {
  State& s = state();
  auto it = s.objects.find(h);
  if (it != s.objects.end()) return &it->second;
  if (h >= kStockBase && h <= kStockBase + DEFAULT_GUI_FONT) {
    GdiObj o = stockObject(static_cast<int>(h - kStockBase));
    if (!o.stock) return nullptr;
    return &s.objects.emplace(h, o).first->second;
  }
  return nullptr;
}

Dc* dc(HDC h) {
  auto& m = state().dcs;
  auto it = m.find(key(h));
  if (it == m.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return &it->second;
}

HDC newDc(HWND w) {
  State& s = state();
  Dc d;
  d.wnd = w;
  d.pass = ++s.nextPass;
  d.pen = kStockBase + BLACK_PEN;
  d.brush = kStockBase + WHITE_BRUSH;
  d.font = kStockBase + SYSTEM_FONT;
  ++s.passes[key(w)];
  const uintptr_t h = s.nextDc;
  s.nextDc += 4;
  s.dcs.emplace(h, d);
  return reinterpret_cast<HDC>(h);
}

int fontPixels(const LOGFONTA& f) {
  // A negative height is the character height; a positive one is the cell height, of which the
  // character takes three quarters.
  return f.lfHeight < 0 ? -f.lfHeight : (f.lfHeight * 3 + 2) / 4;
}

hs::PaintCall call(const Dc& d, hs::PaintCall::Kind kind) {
  hs::PaintCall c;
  c.kind = kind;
  c.wnd = d.wnd;
  c.ctlId = GetDlgCtrlID(d.wnd);
  c.pass = d.pass;
  if (const GdiObj* pen = object(d.pen)) {
    c.color = pen->color;
    c.noPen = pen->null;
    c.penWidth = pen->width;
  }
  if (kind == hs::PaintCall::Rect || kind == hs::PaintCall::Polygon) {
    if (const GdiObj* brush = object(d.brush)) {
      c.brush = brush->color;
      c.hollow = brush->null;
    }
  }
  return c;
}

void keep(hs::PaintCall c) {
  auto& r = state().record;
  if (r.size() >= kRecordBound) r.erase(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(kRecordBound / 2));
  r.push_back(std::move(c));
}

bool selectedSomewhere(uintptr_t h) {
  for (const auto& [_, d] : state().dcs)
    if (d.pen == h || d.brush == h || d.font == h) return true;
  return false;
}

void resetGdi() {
  State& s = state();
  s.objects.clear();
  s.dcs.clear();
  s.invalid.clear();
  s.erase.clear();
  s.passes.clear();
  s.record.clear();
}

[[maybe_unused]] const bool g_registered = (hs::registerReset(resetGdi), true);

void markTree(HWND h, bool mark, bool children, bool eraseToo) {
  State& s = state();
  if (mark) {
    s.invalid.insert(key(h));
    if (eraseToo) s.erase.insert(key(h));
  } else {
    s.invalid.erase(key(h));
    s.erase.erase(key(h));
  }
  if (children)
    for (HWND c : hs::childWindows(h)) markTree(c, mark, true, eraseToo);
}

void paintNow(HWND h) {
  State& s = state();
  if (!s.invalid.count(key(h))) return;
  if (!IsWindowVisible(h)) return;
  s.invalid.erase(key(h));
  SendMessageA(h, WM_PAINT, 0, 0);
}

void paintTree(HWND h, bool children) {
  paintNow(h);
  if (children)
    for (HWND c : hs::childWindows(h)) paintTree(c, true);
}

}  // namespace

// ---- the painting messages ---------------------------------------------------------------------

HDC BeginPaint(HWND h, LPPAINTSTRUCT ps) {
  if (!IsWindow(h) || !ps) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  State& s = state();
  std::memset(ps, 0, sizeof *ps);
  ps->fErase = s.erase.count(key(h)) ? TRUE : FALSE;
  s.invalid.erase(key(h));
  s.erase.erase(key(h));
  GetClientRect(h, &ps->rcPaint);
  ps->hdc = newDc(h);
  return ps->hdc;
}

BOOL EndPaint(HWND h, const PAINTSTRUCT* ps) {
  if (!ps) return FALSE;
  return ReleaseDC(h, ps->hdc) ? TRUE : FALSE;
}

BOOL InvalidateRect(HWND h, const RECT*, BOOL eraseToo) {
  if (!h) return FALSE;   // the whole screen: nothing of the stand-in's to mark
  if (!IsWindow(h)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  markTree(h, true, false, eraseToo != 0);
  return TRUE;
}

BOOL ValidateRect(HWND h, const RECT*) {
  if (!IsWindow(h)) return FALSE;
  markTree(h, false, false, false);
  return TRUE;
}

BOOL UpdateWindow(HWND h) {
  if (!IsWindow(h)) return FALSE;
  paintNow(h);
  return TRUE;
}

BOOL GetUpdateRect(HWND h, LPRECT r, BOOL) {
  const bool needs = IsWindow(h) && state().invalid.count(key(h));
  if (r) {
    if (needs)
      GetClientRect(h, r);
    else
      *r = RECT{0, 0, 0, 0};
  }
  return needs ? TRUE : FALSE;
}

BOOL RedrawWindow(HWND h, const RECT*, HRGN, UINT flags) {
  if (!h) h = GetDesktopWindow();
  if (!IsWindow(h)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  const bool children = (flags & RDW_ALLCHILDREN) && !(flags & RDW_NOCHILDREN);
  if (flags & RDW_VALIDATE) markTree(h, false, children, false);
  if (flags & RDW_INVALIDATE) markTree(h, true, children, (flags & RDW_ERASE) != 0);
  if (flags & RDW_UPDATENOW) paintTree(h, children);
  return TRUE;
}

// ---- device contexts -----------------------------------------------------------------------------

HDC GetDC(HWND h) {
  if (!h) h = GetDesktopWindow();
  if (!IsWindow(h)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  return newDc(h);
}

int ReleaseDC(HWND, HDC h) {
  auto& m = state().dcs;
  return m.erase(key(h)) ? 1 : 0;
}

HWND WindowFromDC(HDC h) {
  Dc* d = dc(h);
  return d ? d->wnd : nullptr;
}

// ---- objects -------------------------------------------------------------------------------------

namespace {
HGDIOBJ addObject(const GdiObj& o) {
  State& s = state();
  const uintptr_t h = s.nextObject;
  s.nextObject += 4;
  s.objects.emplace(h, o);
  return reinterpret_cast<HGDIOBJ>(h);
}
}  // namespace

HPEN CreatePen(int style, int width, COLORREF color) {
  GdiObj o;
  o.kind = ObjKind::Pen;
  o.style = style;
  o.width = width < 1 ? 1 : width;
  o.color = color;
  o.null = style == PS_NULL;
  return static_cast<HPEN>(addObject(o));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  GdiObj o;
  o.kind = ObjKind::Brush;
  o.color = color;
  return static_cast<HBRUSH>(addObject(o));
}

HGDIOBJ GetStockObject(int which) {
  const uintptr_t h = kStockBase + static_cast<uintptr_t>(which);
  if (which < 0 || !object(h)) return nullptr;
  return reinterpret_cast<HGDIOBJ>(h);
}

HFONT CreateFontIndirectA(const LOGFONTA* f) {
  if (!f) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  GdiObj o;
  o.kind = ObjKind::Font;
  o.font = *f;
  o.font.lfFaceName[LF_FACESIZE - 1] = 0;
  return static_cast<HFONT>(addObject(o));
}

int GetObjectA(HGDIOBJ h, int size, void* out) {
  const GdiObj* o = object(key(h));
  if (o && o->kind == ObjKind::Bitmap) {
    if (!out) return static_cast<int>(sizeof(BITMAP));
    if (size < static_cast<int>(sizeof(BITMAP))) return 0;
    BITMAP b{0, o->size.cx, o->size.cy, ((o->size.cx * 24 + 15) / 16) * 2, 1, 24, nullptr};
    std::memcpy(out, &b, sizeof b);
    return static_cast<int>(sizeof(BITMAP));
  }
  if (!o || o->kind != ObjKind::Font) return 0;
  if (!out) return static_cast<int>(sizeof(LOGFONTA));
  if (size < static_cast<int>(sizeof(LOGFONTA))) return 0;
  std::memcpy(out, &o->font, sizeof(LOGFONTA));
  return static_cast<int>(sizeof(LOGFONTA));
}

HBITMAP LoadBitmapA(HINSTANCE module, LPCSTR name) {
  SIZE size{0, 0};
  const bool byNumber = IS_INTRESOURCE(name);
  const bool found = byNumber ? hs::findBitmapResource(module, static_cast<int>(reinterpret_cast<uintptr_t>(name)), &size)
                              : name && hs::findNamedBitmapResource(module, name, &size);
  if (!found) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  GdiObj o;
  o.kind = ObjKind::Bitmap;
  o.module = module;
  if (byNumber) o.resource = static_cast<int>(reinterpret_cast<uintptr_t>(name));
  else o.resourceName = name;
  o.size = size;
  return static_cast<HBITMAP>(addObject(o));
}

namespace hs {
int bitmapResourceId(HBITMAP bitmap) {
  const GdiObj* o = object(key(bitmap));
  return o && o->kind == ObjKind::Bitmap ? o->resource : 0;
}
std::string bitmapResourceName(HBITMAP bitmap) {
  const GdiObj* o = object(key(bitmap));
  return o && o->kind == ObjKind::Bitmap ? o->resourceName : std::string();
}
HMODULE bitmapModule(HBITMAP bitmap) {
  const GdiObj* o = object(key(bitmap));
  return o && o->kind == ObjKind::Bitmap ? o->module : nullptr;
}
}  // namespace hs

BOOL DeleteObject(HGDIOBJ h) {
  State& s = state();
  auto it = s.objects.find(key(h));
  if (it == s.objects.end() || it->second.stock || selectedSomewhere(key(h))) return FALSE;
  s.objects.erase(it);
  return TRUE;
}

HGDIOBJ SelectObject(HDC h, HGDIOBJ obj) {
  Dc* d = dc(h);
  const GdiObj* o = object(key(obj));
  if (!d || !o) return nullptr;
  uintptr_t* slot = o->kind == ObjKind::Pen ? &d->pen : o->kind == ObjKind::Brush ? &d->brush : &d->font;
  const uintptr_t before = *slot;
  *slot = key(obj);
  return reinterpret_cast<HGDIOBJ>(before);
}

int GetDeviceCaps(HDC, int index) { return index == LOGPIXELSX || index == LOGPIXELSY ? 96 : 0; }

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const double q = static_cast<double>(static_cast<long long>(number) * numerator) / denominator;
  return static_cast<int>(std::llround(q));   // halves away from zero
}

// ---- text and colours ----------------------------------------------------------------------------

COLORREF SetTextColor(HDC h, COLORREF c) {
  Dc* d = dc(h);
  if (!d) return CLR_INVALID;
  const COLORREF before = d->text;
  d->text = c;
  return before;
}
COLORREF GetTextColor(HDC h) {
  Dc* d = dc(h);
  return d ? d->text : CLR_INVALID;
}
COLORREF SetBkColor(HDC h, COLORREF c) {
  Dc* d = dc(h);
  if (!d) return CLR_INVALID;
  const COLORREF before = d->bk;
  d->bk = c;
  return before;
}
int SetBkMode(HDC h, int mode) {
  Dc* d = dc(h);
  if (!d || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  const int before = d->bkMode;
  d->bkMode = mode;
  return before;
}
int GetBkMode(HDC h) {
  Dc* d = dc(h);
  return d ? d->bkMode : 0;
}
UINT SetTextAlign(HDC h, UINT a) {
  Dc* d = dc(h);
  if (!d) return 0xFFFFFFFF;
  const UINT before = d->align;
  d->align = a;
  return before;
}
UINT GetTextAlign(HDC h) {
  Dc* d = dc(h);
  return d ? d->align : 0xFFFFFFFF;
}

BOOL GetTextExtentPoint32A(HDC h, LPCSTR text, int length, SIZE* out) {
  Dc* d = dc(h);
  if (!d || !out || length < 0 || (length > 0 && !text)) return FALSE;
  const GdiObj* f = object(d->font);
  const int px = f ? fontPixels(f->font) : 16;
  out->cx = length * px / 2;
  out->cy = px;
  return TRUE;
}

// ---- drawing ---------------------------------------------------------------------------------------

BOOL MoveToEx(HDC h, int x, int y, LPPOINT previous) {
  Dc* d = dc(h);
  if (!d) return FALSE;
  if (previous) *previous = d->pos;
  d->pos = POINT{x, y};
  return TRUE;
}

BOOL LineTo(HDC h, int x, int y) {
  Dc* d = dc(h);
  if (!d) return FALSE;
  hs::PaintCall c = call(*d, hs::PaintCall::Line);
  c.points = {d->pos, POINT{x, y}};
  keep(std::move(c));
  d->pos = POINT{x, y};
  return TRUE;
}

BOOL TextOutA(HDC h, int x, int y, LPCSTR text, int length) {
  Dc* d = dc(h);
  if (!d || length < 0 || (length > 0 && !text)) return FALSE;
  hs::PaintCall c = call(*d, hs::PaintCall::Text);
  c.points = {POINT{x, y}};
  c.color = d->text;
  c.text.assign(text ? text : "", static_cast<size_t>(length));
  if (const GdiObj* f = object(d->font)) {
    c.fontPoints = (fontPixels(f->font) * 72 + 48) / 96;
    c.face = f->font.lfFaceName;
  }
  c.transparent = d->bkMode == TRANSPARENT;
  c.align = d->align;
  keep(std::move(c));
  return TRUE;
}

int FillRect(HDC h, const RECT* r, HBRUSH brush) {
  Dc* d = dc(h);
  const GdiObj* b = object(key(brush));
  if (!d || !r || !b || b->kind != ObjKind::Brush) return 0;
  if (b->null) return 1;
  hs::PaintCall c = call(*d, hs::PaintCall::Fill);
  c.points = {POINT{r->left, r->top}, POINT{r->right, r->bottom}};
  c.color = b->color;
  c.noPen = true;
  keep(std::move(c));
  return 1;
}

BOOL Rectangle(HDC h, int left, int top, int right, int bottom) {
  Dc* d = dc(h);
  if (!d) return FALSE;
  hs::PaintCall c = call(*d, hs::PaintCall::Rect);
  c.points = {POINT{left, top}, POINT{right, bottom}};
  keep(std::move(c));
  return TRUE;
}

BOOL Polygon(HDC h, const POINT* points, int count) {
  Dc* d = dc(h);
  if (!d || !points || count < 2) return FALSE;
  hs::PaintCall c = call(*d, hs::PaintCall::Polygon);
  c.points.assign(points, points + count);
  keep(std::move(c));
  return TRUE;
}

// ---- the record ----------------------------------------------------------------------------------

namespace hs {

const std::vector<PaintCall>& paintRecord() { return state().record; }
void clearPaintRecord() { state().record.clear(); }

std::vector<PaintCall> lastPaint(HWND h) {
  const auto& r = state().record;
  int pass = 0;
  for (auto it = r.rbegin(); it != r.rend(); ++it)
    if (it->wnd == h) {
      pass = it->pass;
      break;
    }
  std::vector<PaintCall> out;
  if (pass == 0) return out;
  for (const PaintCall& c : r)
    if (c.wnd == h && c.pass == pass) out.push_back(c);
  return out;
}

int paintPasses(HWND h) {
  auto& m = state().passes;
  auto it = m.find(key(h));
  return it == m.end() ? 0 : it->second;
}

int paintInvalidWindows() {
  State& s = state();
  // Handles grow with creation, so a parent comes before the windows made inside it.
  std::vector<uintptr_t> marked(s.invalid.begin(), s.invalid.end());
  int painted = 0;
  for (uintptr_t k : marked) {
    HWND h = reinterpret_cast<HWND>(k);
    if (!IsWindow(h)) {
      s.invalid.erase(k);
      s.erase.erase(k);
      continue;
    }
    if (!s.invalid.count(k) || !IsWindowVisible(h)) continue;
    paintNow(h);
    ++painted;
  }
  return painted;
}

void invalidateWindow(HWND h) {
  if (IsWindow(h)) markTree(h, true, false, true);
}

}  // namespace hs
