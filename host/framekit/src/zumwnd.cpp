// Drawing windows: the documents open in the main frame, their views, focus order and tiling,
// and the main frame's window commands.
#include "bwd_wnd.h"

#include "bgb_danmen.h"
#include "bgbzumview.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "figregion.h"
#include "figstore_internal.h"
#include "framekit.h"
#include "framekit_internal.h"
#include "win32/win32_internal.h"

namespace {

// One open drawing and its window. The view is held by pointer, so its address stays the same when
// the list grows or shifts, while a pointer or reference to the Doc itself does not survive that.
struct Doc {
  int16_t zid = 0;
  std::unique_ptr<BWD_CWnd> view;
  uint64_t focused = 0;   // when its window got the focus last (0: never)
};

struct Docs {
  std::vector<Doc> list;
  // Counts up by one at each focus, so a larger value means focused later and no two documents
  // share one.
  uint64_t focusClock = 0;
  int opened = 0;          // windows made so far, for the cascade of new ones
};
Docs& docs() {
  static Docs d;
  return d;
}
void resetDocs() { docs() = Docs{}; }
[[maybe_unused]] const bool s_reset = (hs::registerReset(resetDocs), true);

// The window's caption: the drawing's name, else its window id.
std::string captionOf(BGB_CZum* zum) {
  if (zum && !zum->zumenName.empty()) return zum->zumenName;
  return "図面" + std::to_string(zum ? zum->zid : 0);
}

// The window the drawing windows live in: the host's view area of the main frame.
HWND hostClient() {
  HWND main = bwndGetMainFrame();
  return BGB_sCSys.viewWnd ? BGB_sCSys.viewWnd : main;
}

// Fits the view to the drawing's paper.
void fitPaper(BWD_CWnd& v, BGB_CZum* zum) {
  // The paper is in drawing units; the coord units turn it into the window units the view works
  // in. The area is first widened to the window's proportions, then shown.
  const tagRAREA& p = zum->paperArea;
  tagRAREA a{p.x1 * zum->coord.unitX, p.y1 * zum->coord.unitY, p.x2 * zum->coord.unitX, p.y2 * zum->coord.unitY};
  if (bwndAdjustArea(&v, &a)) bwndSetZoomRect(&v, &a);
}

Doc& openDoc(BGB_CZum* zum) {
  Docs& d = docs();
  Doc doc;
  doc.zid = zum->zid;
  doc.view = std::make_unique<BWD_CWnd>();
  doc.view->zid = zum->zid;
  // New windows step 24 pixels right and down, from 0 to 168, and the ninth starts at 0 again.
  const int n = d.opened++ % 8;
  doc.view->frame = hs::createWindow("HostZumFrame", captionOf(zum).c_str(), WS_CHILD | WS_VISIBLE | WS_CAPTION,
                                     hostClient(), 0xEA00 + zum->zid);
  MoveWindow(doc.view->frame, 24 * n, 24 * n, 1000, 700, FALSE);
  // The window must have its size by now, because the fit reads the view's width and height from
  // it.
  fitPaper(*doc.view, zum);
  doc.focused = ++d.focusClock;
  d.list.push_back(std::move(doc));
  // The reference goes into the list and holds only until the list next changes.
  return d.list.back();
}

// The documents whose drawings are still open; the current drawing is always one of them.
void prune() {
  Docs& d = docs();
  // Runs backwards so that an erase does not shift the entries still to be looked at.
  for (size_t i = d.list.size(); i-- > 0;) {
    // A document stays only while both its drawing and its window exist. If just the drawing is
    // gone, the window left over is destroyed below.
    if (hs::fig::drawingById(d.list[i].zid) && IsWindow(d.list[i].view->frame)) continue;
    if (IsWindow(d.list[i].view->frame)) DestroyWindow(d.list[i].view->frame);
    d.list.erase(d.list.begin() + long(i));
  }
  // The current drawing may have been opened without a window, so it gets one here.
  BGB_CZum* cur = hs::fig::currentDrawing();
  for (const Doc& doc : d.list)
    if (doc.zid == cur->zid) return;
  openDoc(cur);
}

// Every lookup prunes first, which may erase documents or open one. A Doc pointer from an earlier
// call may therefore be out of date once the set of open drawings has changed.
Doc* docOf(int16_t zid) {
  prune();
  for (Doc& doc : docs().list)
    if (doc.zid == zid) return &doc;
  return nullptr;
}

// Windows that are not minimised, the one focused last first.
std::vector<Doc*> tilingOrder() {
  prune();
  std::vector<Doc*> out;
  for (Doc& doc : docs().list)
    if (!IsIconic(doc.view->frame) && IsWindowVisible(doc.view->frame)) out.push_back(&doc);
  std::stable_sort(out.begin(), out.end(), [](const Doc* a, const Doc* b) { return a->focused > b->focused; });
  return out;
}

// With no window to tile the loop does not run, so the divisions by n never meet 0. The sizes are
// whole pixels: 1000 pixels over 3 windows would give 333 each, with 1 left over at the end.
void tile(bool sideBySide) {
  const std::vector<Doc*> order = tilingOrder();
  const int n = int(order.size());
  for (int i = 0; i < n; ++i) {
    HWND f = order[size_t(i)]->view->frame;
    if (sideBySide) {
      const int w = BWND_CLIENT_WIDTH / n;
      MoveWindow(f, i * w, 0, w, BWND_CLIENT_HEIGHT, FALSE);
    } else {
      const int h = BWND_CLIENT_HEIGHT / n;
      MoveWindow(f, 0, i * h, BWND_CLIENT_WIDTH, h, FALSE);
    }
  }
  hs::logEvent({"note", n, sideBySide ? "tile side by side" : "tile one above the other", "", "windows tiled"});
}

// A text as a JSON string.
std::string jsonString(const std::string& cp932) {
  std::string o = "\"";
  // Converted to UTF-8 before escaping, because in CP932 the second byte of a character can equal
  // a backslash and would be escaped by mistake.
  for (char c : hs::fig::textUtf8(cp932)) {
    if (c == '"' || c == '\\') o += '\\', o += c;
    else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(static_cast<unsigned char>(c)));
      o += buf;
    } else o += c;
  }
  return o + "\"";
}

}  // namespace

namespace hs::frame {

// True means the command id was recognised, even when no drawing could be added; false leaves it
// to the caller.
bool frameCommand(UINT id) {
  switch (id) {
    case BWND_CMD_FILE_NEW: {
      prune();
      BGB_CZum* zum = hs::fig::addDrawing();
      if (!zum) return true;
      zum->paperCode = BGB_sCSys.curPaper;
      // The window has to exist before the focus command, which finds the view through the
      // document list and also makes the new drawing the current one.
      openDoc(zum);
      bwndSetFocusCmd(zum->zid, 1);
      hs::logEvent({"note", zum->zid, "file new", "", "drawing opened"});
      return true;
    }
    // Horizontal tiling stacks the windows one above the other; vertical tiling puts them side by
    // side.
    case BWND_CMD_TILE_HORZ: tile(false); return true;
    case BWND_CMD_TILE_VERT: tile(true); return true;
    default: return false;
  }
}

namespace {

// The plan windows a drawing's plan list names ("plans"), when it names any.
std::string planListJson(BGB_CZum* zum) {
  // The result begins with a comma because it is appended inside an open JSON object, as in
  // ,"plans":[2,3]. An empty list gives no text at all, so the key is then missing. The plan list
  // is counted from 1.
  BGB_CSide& side = zum->side;
  if (side.GetHeimenInfNum() == 0) return "";
  std::string o = ",\"plans\":[";
  for (int i = 1; i <= side.GetHeimenInfNum(); ++i) o += (i > 1 ? "," : "") + std::to_string(side.GetHeimenInf(i)->zid);
  return o + "]";
}

// What a command previews in a window ("preview"): the forms of the temporary displays shown there
// now, then those of the rubber band drawn there last, each as its points.
std::string previewJson(int16_t zid) {
  // A form is one list of points and becomes one inner array, so two forms give [[p,p],[p,p,p]]
  // with each p as [x,y,z].
  std::vector<std::vector<tagRPT3>> forms;
  for (const hs::fig::TempDisplay& t : hs::fig::tempDisplays())
    if (t.live && t.zid == zid) forms.insert(forms.end(), t.shapes.begin(), t.shapes.end());
  const std::vector<std::vector<tagRPT3>> band = hs::fig::lastRubberBandIn(zid);
  forms.insert(forms.end(), band.begin(), band.end());
  if (forms.empty()) return "";
  std::string o = ",\"preview\":[";
  char buf[96];
  for (size_t i = 0; i < forms.size(); ++i) {
    o += i ? ",[" : "[";
    for (size_t k = 0; k < forms[i].size(); ++k) {
      const tagRPT3& p = forms[i][k];
      std::snprintf(buf, sizeof buf, "%s[%.10g,%.10g,%.10g]", k ? "," : "", p.x, p.y, p.z);
      o += buf;
    }
    o += "]";
  }
  return o + "]";
}

}  // namespace

std::string viewsJson() {
  // Pruning first means that each document left has an open drawing and a live window, which the
  // loop below relies on when it uses zum and the frame without a check.
  prune();
  std::vector<const Doc*> order;
  for (const Doc& doc : docs().list) order.push_back(&doc);
  // Sorted by window id, so the output order does not depend on opening or focus.
  std::sort(order.begin(), order.end(), [](const Doc* a, const Doc* b) { return a->zid < b->zid; });
  std::string o = "[";
  for (const Doc* doc : order) {
    BGB_CZum* zum = hs::fig::drawingById(doc->zid);
    RECT r{};
    GetWindowRect(doc->view->frame, &r);
    if (o.size() > 1) o += ',';
    o += "{\"zid\":" + std::to_string(doc->zid) + ",\"name\":" + jsonString(captionOf(zum)) +
         ",\"current\":" + (zum == hs::fig::currentDrawing() ? "true" : "false") +
         ",\"planKind\":" + std::to_string(zum->side.GetKindOfPlan()) + ",\"rect\":[" + std::to_string(r.left) +
         "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," + std::to_string(r.bottom) +
         "],\"minimized\":" + (IsIconic(doc->view->frame) ? "true" : "false") +
         ",\"shown\":" + (IsWindowVisible(doc->view->frame) ? "true" : "false");
    tagRAREA a;
    // The view's area is in window units and is divided back into drawing units. A window without
    // width or height gets no "view" entry.
    if (bwndGetFullArea(doc->view.get(), &a)) {
      char buf[160];
      std::snprintf(buf, sizeof buf, ",\"view\":[%.6g,%.6g,%.6g,%.6g]", a.x1 / zum->coord.unitX,
                    a.y1 / zum->coord.unitY, a.x2 / zum->coord.unitX, a.y2 / zum->coord.unitY);
      o += buf;
    }
    // A mode of 0 is left out, so a missing "viewMode" means 0.
    if (const uint8_t mode = bgbViewModeFlags(zum)) o += ",\"viewMode\":" + std::to_string(mode);
    o += planListJson(zum) + previewJson(doc->zid);
    // Written only for drawings that have section data; "plan" is 0 when the section names no
    // plan.
    if (const tagBGB_Danmen* dm = zum->side.GetDanmenInf()) {
      char buf[400];
      std::snprintf(buf, sizeof buf,
                    ",\"section\":{\"kind\":%d,\"p1\":[%.6g,%.6g],\"p2\":[%.6g,%.6g],\"p3\":[%.6g,%.6g],\"value\":%.6g,"
                    "\"plan\":%d}",
                    int(dm->kind), dm->p1.x, dm->p1.y, dm->p2.x, dm->p2.y, dm->p3.x, dm->p3.y, dm->value,
                    dm->plan ? int(dm->plan->zid) : 0);
      o += buf;
    }
    o += "}";
  }
  return o + "]";
}

}  // namespace hs::frame

// Steps through the open drawings by rising window id, starting from null. With ids 2, 5 and 7,
// null gives 2, 2 gives 5, and 7 gives null. A prev that is no longer listed also ends the walk.
// Its zid is read, so prev must still point to a drawing.
BGB_CZum* BGB_CSys::GetNextZum(BGB_CZum* prev) const {
  prune();
  std::vector<int16_t> ids;
  for (const Doc& doc : docs().list) ids.push_back(doc.zid);
  std::sort(ids.begin(), ids.end());
  bool past = prev == nullptr;
  for (int16_t id : ids) {
    if (past) return hs::fig::drawingById(id);
    if (prev && id == prev->zid) past = true;
  }
  return nullptr;
}

// Measures the whole frame window, caption included; 0 when the window cannot be measured.
int BWD_CWnd::Width() const {
  RECT r{};
  return GetWindowRect(frame, &r) ? std::max(0, int(r.right - r.left)) : 0;
}
int BWD_CWnd::Height() const {
  RECT r{};
  return GetWindowRect(frame, &r) ? std::max(0, int(r.bottom - r.top)) : 0;
}

// The zoom is window units per pixel, and orgX, orgY is the upper left corner with y growing
// upwards. For a 1001 by 701 window, zoom 2 and centre (500, 300), the origin becomes (-500,
// 1000). A zoom of 0 or less keeps the present one, and a null centre keeps the corner in place.
int BWD_CWnd::ChangeZrat(double zoomValue, const tagRPT* centre) {
  if (zoomValue > 0) zoom = zoomValue;
  if (centre) {
    orgX = centre->x - (Width() - 1) * zoom / 2;
    orgY = centre->y + (Height() - 1) * zoom / 2;
  }
  return 1;
}

// A drawing has a single window, numbered 1; any other number gives null. The lookup may open the
// window of the current drawing if it has none yet.
BWD_CWnd* bgbWidToPtr(int16_t zid, int16_t wid) {
  if (wid != 1) return nullptr;
  Doc* doc = docOf(zid);
  return doc ? doc->view.get() : nullptr;
}

int16_t bgbZumCurWid(BGB_CZum* zum) { return zum && docOf(zum->zid) ? 1 : 0; }

// The reverse of the placing in ChangeZrat: a 1001 by 701 window at zoom 2 with origin (-500,
// 1000) shows x from -500 to 1500 and y from -400 to 1000.
int bwndGetFullArea(BWD_CWnd* v, tagRAREA* area) {
  if (!v || !area || v->Width() <= 0 || v->Height() <= 0) return 0;
  *area = {v->orgX, v->orgY - (v->Height() - 1) * v->zoom, v->orgX + (v->Width() - 1) * v->zoom, v->orgY};
  return 1;
}

int bwndAdjustArea(BWD_CWnd* v, tagRAREA* a) {
  // A side of one pixel or less would make the ratio below zero or a division by zero.
  if (!v || !a || v->Width() <= 1 || v->Height() <= 1) return 0;
  double w = a->x2 - a->x1, h = a->y2 - a->y1;
  // One side may be 0, as for a straight line, since the other side then sets the size.
  if (!(w > 0) && !(h > 0)) return 0;
  const double ratio = double(v->Height() - 1) / double(v->Width() - 1);
  const double cx = (a->x1 + a->x2) / 2, cy = (a->y1 + a->y2) / 2;
  // The area only grows, about its centre, so nothing asked for is cut off. In a 1001 by 701
  // window the ratio is 0.7: an area of 100 by 20 becomes 100 by 70, and one of 100 by 140 becomes
  // 200 by 140.
  if (h < w * ratio) h = w * ratio;
  else w = h / ratio;
  *a = {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
  return 1;
}

int bwndSetZoomRect(BWD_CWnd* v, const tagRAREA* a) {
  if (!v || !a || v->Width() <= 1 || v->Height() <= 1 || !(a->x2 > a->x1) || !(a->y2 > a->y1)) return 0;
  // The larger scale of the two directions is taken so that the whole area fits even when its
  // proportions differ from the window's.
  v->zoom = std::max((a->x2 - a->x1) / (v->Width() - 1), (a->y2 - a->y1) / (v->Height() - 1));
  const tagRPT c{(a->x1 + a->x2) / 2, (a->y1 + a->y2) / 2};
  // The 0 keeps the zoom just set, and only the origin is moved.
  return v->ChangeZrat(0, &c);
}

int bwndFigureExistenceTerritory(BWD_CWnd* v) {
  BGB_CZum* zum = v ? hs::fig::drawingById(v->zid) : nullptr;
  if (!zum) return 0;
  // Starts inside out, so the first figure's area replaces it whole, and an area still inside out
  // afterwards means that nothing was found.
  tagRAREA all{1e300, 1e300, -1e300, -1e300};
  for (B_FigNode* f : hs::fig::figures(zum)) {
    tagRAREA a{1e300, 1e300, -1e300, -1e300};
    // Figures that give no area are passed over, so they cannot spoil the total.
    if (!bfigGetNodeArea(f, &a) || a.x2 < a.x1 || a.y2 < a.y1) continue;
    all = {std::min(all.x1, a.x1), std::min(all.y1, a.y1), std::max(all.x2, a.x2), std::max(all.y2, a.y2)};
  }
  // With no figure to show, the view stays as it was.
  if (all.x2 < all.x1) return 0;
  // Drawing units to window units, with a margin so that nothing lies on the frame's edge.
  const double mx = (all.x2 - all.x1) * 0.05 + 1, my = (all.y2 - all.y1) * 0.05 + 1;
  tagRAREA w{(all.x1 - mx) * zum->coord.unitX, (all.y1 - my) * zum->coord.unitY, (all.x2 + mx) * zum->coord.unitX,
             (all.y2 + my) * zum->coord.unitY};
  return bwndAdjustArea(v, &w) && bwndSetZoomRect(v, &w) ? 1 : 0;
}

int bwndSetFocusCmd(int16_t zid, int16_t wid) {
  BWD_CWnd* v = bgbWidToPtr(zid, wid);
  if (!v) return 0;
  // Cannot be null here, since the view was just found through the same lookup.
  Doc* doc = docOf(zid);
  doc->focused = ++docs().focusClock;
  SetFocus(v->frame);
  // Focus and current drawing move together, so commands that work on the current drawing follow
  // the focused window.
  hs::fig::setCurrentDrawing(hs::fig::drawingById(zid));
  return 1;
}

int bgbZumClose(BGB_CZum* zum, int) {
  Doc* doc = zum ? docOf(zum->zid) : nullptr;
  if (!doc) return 0;
  // Another drawing must become current before this one goes: the one focused last among the rest.
  // When it is the only one, the close is refused with 0 and nothing has changed.
  if (zum == hs::fig::currentDrawing()) {
    Doc* next = nullptr;
    for (Doc& o : docs().list)
      if (&o != doc && (!next || o.focused > next->focused)) next = &o;
    if (!next) return 0;
    hs::fig::setCurrentDrawing(hs::fig::drawingById(next->zid));
  }
  // Kept aside because the id is still needed after the drawing is closed.
  const int16_t zid = zum->zid;
  // The drawings linked to it forget the link, and their figures' links through it: the keyed
  // links into it too, which would otherwise name a drawing opened later under its id.
  for (const Doc& o : docs().list) {
    BGB_CZum* other = hs::fig::drawingById(o.zid);
    if (!other || other == zum) continue;
    BFG_CWalkNode all(other, 48);
    for (B_FigNode* f = all.Next(); f; f = all.Next()) {
      // The keys are gathered first and cut afterwards, so the enumeration does not run over links
      // that are being removed.
      std::vector<uint32_t> keys;
      BFG_CEnumConnect into(f, zid);
      for (uint32_t k = into.GetKey(); k; k = into.Next() ? into.GetKey() : 0) keys.push_back(k);
      for (uint32_t k : keys) bfigSetConnect(f, k, nullptr);
    }
    BGB_CConnctZumCtl ctl(other);
    // The key must be read before the link is deleted, as the steps below use it to find what
    // belongs to the link. With no key the drawing was not linked, and only the figure links above
    // had to go.
    const int16_t key = ctl.GetKey(zum);
    if (!key) continue;
    ctl.Del(zum);
    other->side.RemoveHeimenInf(zid);
    // Cleared only if it is this link's key; a section tied to another plan keeps its own.
    if (other->side.GetConnectKeyToHeimen() == key) other->side.SetConnectKeyToHeimen(0);
    // The link attributes of the figures are stored under the link's key, so they are removed from
    // each figure that has one.
    BFG_CWalkNode w(other, 48);
    for (B_FigNode* f = w.Next(); f; f = w.Next())
      if (bfigAttr(f, uint32_t(key), nullptr)) bfigAltAttrDel(f, uint32_t(key));
  }
  // Copied out first, because the erase frees the document and the view that holds the handle; doc
  // must not be used after it.
  HWND frame = doc->view->frame;
  auto& list = docs().list;
  list.erase(std::find_if(list.begin(), list.end(), [&](const Doc& d) { return d.zid == zid; }));
  DestroyWindow(frame);
  hs::fig::closeDrawing(zum);
  hs::logEvent({"note", zid, "close", "", "drawing closed"});
  return 1;
}
