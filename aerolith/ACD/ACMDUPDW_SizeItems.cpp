// The size items of step 502 of the rise/drop command: what the step knows of each size it
// writes (a measured member's size or a "---" placeholder the user completes by hand), the
// engines that find a member under a pick and measure it through the host, the points that
// order the items, and the sorting and joining of the items into the joined text.
#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACC_SourceInfo.h"
#include "ACC_Updw.h"
#include "ACD_Upd2.h"
#include "ACMDUPDW.h"
#include "bform.h"
#include "codekit.h"
#include "corekit.h"
#include "framekit.h"
#include "geomkit.h"
#include "lhzline.h"
#include "member_msgs.h"
#include "stepkit.h"
#include "ventlib.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDUPDW_SizeItems");

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
uint16_t kind16(B_FigNode* n) { return static_cast<uint16_t>(n->kind & 0xFFFF); }
bool isPart(B_FigNode* n) { return n && (kind16(n) == 1280 || kind16(n) == 1536); }
bool isLineKind(uint16_t k) { return k == 16 || k == 24 || k == 32 || k == 56; }
bool samePoint(const tagRPT& a, const tagRPT& b) { return lchkposPtPt(&a, &b) == 1; }

tagACMD_UpdnSizeRec& R() { return acmdUpdnSizeRecord(); }
uint32_t itemCount() { return R().items ? R().items->GetSize() : 0; }

// The points of a figure's line: a part's axis (its two ends for a straight), a plain figure's
// points.
std::vector<tagRPT> linePoints(B_FigNode* f) {
  std::vector<tagRPT> out;
  const std::vector<tagRPT3> p = accFigPoints(f);
  const size_t n = isPart(f) && p.size() > 2 ? p.size() - 1 : p.size();
  for (size_t i = 0; i < n; ++i) out.push_back({p[i].x, p[i].y});
  return out;
}

// The primitives of a figure with their plan points: the figure itself when it holds points.
std::vector<B_FigNode*> primitives(B_FigNode* f) {
  std::vector<B_FigNode*> out;
  if (!alive(f)) return out;
  if (isPart(f) || accFigNodeData(f)) {
    if (!linePoints(f).empty()) out.push_back(f);
    if (isPart(f)) return out;
  }
  for (BFG_CWalkNode walk(f, 48, -1); B_FigNode* n = walk.Next();)
    if (n != f && accFigNodeData(n) && !linePoints(n).empty() && kind16(n) != 336) out.push_back(n);
  return out;
}

bool listedAt(const tagRPT& p, B_FigNode* member) {
  for (uint32_t i = 0; i < itemCount(); ++i) {
    const tagACD_UpdnSizeItem& it = (*R().items)[i];
    if (it.member == member && samePoint(it.point, p)) return true;
  }
  return false;
}

bool listedPicked(B_FigNode* picked) {
  for (uint32_t i = 0; i < itemCount(); ++i)
    if ((*R().items)[i].picked == picked) return true;
  return false;
}

void highlight(B_FigNode* member, bool on) {
  if (alive(member) && !isLineKind(kind16(member))) bdspVivid(member, on ? 0x10001 : 0x10000, 0);
}

void append(tagACD_UpdnSizeItem& it, bool lit) {
  std::memset(it.reserved, 0, sizeof it.reserved);
  R().items->Add(it);
  if (lit) highlight(it.member, true);
}

// The kind code of a part (the first word of its part data); false when it cannot be read.
bool partCode(B_FigNode* part, uint16_t* code) { return acmdUpdnMemberCode(part, code) == 1; }

// A part whose plan ends differ (it lies flat in plan).
bool flatInPlan(B_FigNode* part) {
  const std::vector<tagRPT> p = linePoints(part);
  return p.size() >= 2 && !samePoint(p.front(), p.back());
}

// A member that the run can start on or pass: a straight of one of the four classes lying flat
// in plan, or a fitting whose size answer at the point gives an end line of length.
bool partOnRun(B_FigNode* part, const tagRPT& p, int16_t zid, int16_t sheet) {
  uint16_t code = 0;
  if (!partCode(part, &code)) return false;
  if (code == 0 || code == 0x1000 || code == 0x2000 || code == 0x3000) return flatInPlan(part);
  if (code == 0x1050 || code == 0x1150 || code == 0x2050 || code == 0x7050) {
    tagZFG_BziGetSizeParm q;
    q.pt = p;
    q.zid = zid;
    q.sheetWord = sheet;
    const int16_t a = zfigBziGetSize(part, 1, 1, &q, nullptr);
    if (a != ZFG_SIZE_END && a != ZFG_SIZE_END0) return false;
    const tagRPT a0{q.p[0].x, q.p[0].y}, a2{q.p[2].x, q.p[2].y};
    return !samePoint(a0, a2);
  }
  return false;
}

std::string trimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

// The size of the member met at p: the size answer's member and kind, and the host's size
// annotation text of it. False when the member cannot be measured.
bool measure(B_FigNode* part, const tagRPT& p, int16_t zid, int16_t sheet, bool withText, tagACD_UpdnSizeItem* it,
             uint16_t* kindCode) {
  tagZFG_BziGetSizeParm q;
  q.pt = p;
  q.zid = zid;
  q.sheetWord = sheet;
  if (zfigBziGetSize(part, 1, 1, &q, nullptr) == ZFG_SIZE_NONE || !alive(q.node)) return false;
  *kindCode = q.kind;
  it->member = q.node;
  if (!withText) return true;
  tagZBO_BuzaiBokiDraw rec;
  BGB_CZum* zum = bgbZidToPtr(zid);
  rec.x = p.x;
  rec.y = p.y;
  rec.member = q.node;
  rec.shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  rec.block = acmdUpdnShokiOfFig(zum, q.node);
  rec.kind = 0;
  int drawn;
  {
    ACC_CMainDataGuard guard(0, 1);
    drawn = aclBuzaiBokiDraw(&rec, 0);
  }
  if (!drawn || rec.lines.GetSize() < 1) return false;
  const std::string text = trimRight(rec.lines[0].GetString());
  std::snprintf(it->text, sizeof it->text, "%s", text.c_str());
  return true;
}

// The kind of a measured size from the size answer's kind code; false for a code of no class.
bool measuredKind(uint16_t code, int16_t* kind) {
  uint16_t cls = 0;
  if (!acmdUpdnClassOfCode(code, &cls)) return false;
  *kind = static_cast<int16_t>(cls);
  acmdUpdnKeptMemberClass() = cls;
  return true;
}

// A placeholder item of the class the rule gives: the last listed item's, else the kept class.
void placeholder(tagACD_UpdnSizeItem* it) {
  accUpdnSizeItemClear(it);
  uint16_t cls = acmdUpdnKeptMemberClass();
  if (itemCount()) {
    const uint16_t k = static_cast<uint16_t>((*R().items)[itemCount() - 1].kind);
    cls = k == 0 || k == 1 ? 0 : k == 0x1000 || k == 0x1001 ? 0x1000 : k == 0x2000 || k == 0x2001 ? 0x2000 : 0x3000;
  }
  it->kind = cls == 0 ? 1 : cls == 0x1000 ? 0x1001 : cls == 0x2000 ? 0x2001 : 0x3001;
  std::snprintf(it->text, sizeof it->text, "%s", acmdUpdnPlaceholderText(it->kind, R().unitFlag));
}

// The host's pick-out under the point with every kind open; the candidates until the first one
// comes again, live ones of an existing drawing only.
std::vector<tagBCLB_PickFig> pickOut(int16_t zid, const tagRPT& p, int mode) {
  std::vector<tagBCLB_PickFig> out;
  BGB_sCSel.SaveActSelCnd();
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  BGB_sCSel.SetPickMode(2);
  BGB_CZum* zum = bgbZidToPtr(zid);
  BCLB_CPickOut2 pick(mode);
  if (zum && pick.Set(zid, zum->pickAperture, p)) {
    tagBCLB_PickFig hit;
    while (pick.Get(&hit, 0)) {
      if (!out.empty() && hit.fig == out.front().fig && hit.element == out.front().element) break;
      if (alive(hit.fig)) out.push_back(hit);
      else if (out.empty()) break;
    }
  }
  BGB_sCSel.LoadActSelCnd();
  return out;
}

B_FigNode* ownerOf(B_FigNode* n) { return n ? accNodeParent(n) : nullptr; }

// The live member attached (connection 7) to an element's owner, else to the element.
B_FigNode* attachedMember(B_FigNode* element, B_FigNode** pickedOut) {
  B_FigNode* owner = ownerOf(element);
  if (owner) {
    B_FigNode* m = bfigGetConnect(owner, 7);
    if (alive(m)) {
      if (pickedOut) *pickedOut = owner;
      return m;
    }
  }
  B_FigNode* m = bfigGetConnect(element, 7);
  if (alive(m)) {
    if (pickedOut) *pickedOut = element;
    return m;
  }
  return nullptr;
}

bool anyChildAttached(B_FigNode* top) {
  for (BFG_CWalkNode walk(top, 48, -1); B_FigNode* n = walk.Next();)
    if (n != top && alive(bfigGetConnect(n, 7))) return true;
  return false;
}

double distance(const tagRPT& a, const tagRPT& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The crossings of two lines given by points (segments of polylines; `infinite` makes the
// second one a line through its two points).
std::vector<tagRPT> crossings(const std::vector<tagRPT>& a, const tagRPT& b0, const tagRPT& b1, bool infinite) {
  std::vector<tagRPT> out;
  const double bx = b1.x - b0.x, by = b1.y - b0.y;
  for (size_t i = 0; i + 1 < a.size(); ++i) {
    const double ax = a[i + 1].x - a[i].x, ay = a[i + 1].y - a[i].y;
    const double den = ax * by - ay * bx;
    if (std::fabs(den) < 1e-12) continue;
    const double t = ((b0.x - a[i].x) * by - (b0.y - a[i].y) * bx) / den;
    const double u = ((b0.x - a[i].x) * ay - (b0.y - a[i].y) * ax) / den;
    if (t < -1e-9 || t > 1 + 1e-9) continue;
    if (!infinite && (u < -1e-9 || u > 1 + 1e-9)) continue;
    out.push_back({a[i].x + t * ax, a[i].y + t * ay});
  }
  return out;
}

}  // namespace

const char* acmdUpdnPlaceholderText(int kind, uint8_t unitFlag) {
  switch (kind) {
    case 0x1001: return unitFlag ? "---φ" : "---";
    case 0x2001: return unitFlag ? "---A" : "---";
    case 0x3001: return unitFlag ? "---φ×---φ" : "---×---";
    default: return "---×---";
  }
}

int acmdUpdnLoadUnitFlag(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  ZGB_CShoki* shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  if (!shoki) return 0;
  R().unitFlag = reinterpret_cast<const uint8_t*>(shoki)[ZGB_OFS_UPDN_UNIT_FLAG];
  return 1;
}

BGB_CSheet* acmdUpdnSheetOfNode(B_FigNode* node) {
  if (BGB_CSheet* s = node ? bfigGetNodeSheet(node) : nullptr) return s;
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  return zum ? zum->firstSheet : nullptr;
}

B_FigNode* acmdUpdnAddSizeAtPick(B_FigNode* f, int16_t zid, int16_t sheet, const tagRPT& p, int otherFigure) {
  if (!R().items || !R().joined || !alive(f)) return nullptr;
  const uint16_t k = kind16(f);
  if (k == 16 || k == 24 || k == 32 || k == 56 || k == 336 || k == 368) {
    for (B_FigNode* prim : primitives(f)) {
      if (!isLineKind(kind16(prim))) continue;
      tagACD_UpdnSizeItem it;
      if (acmdUpdnSizeFromLine(linePoints(prim), zid, sheet, prim, &it, otherFigure, 1)) {
        it.noMember = 0;
        append(it, true);
        return prim;
      }
    }
    return nullptr;
  }
  if (!isPart(f) || !partOnRun(f, p, zid, sheet) || listedAt(p, f)) return nullptr;
  tagACD_UpdnSizeItem it;
  uint16_t code = 0;
  if (!measure(f, p, zid, sheet, true, &it, &code)) return nullptr;
  int16_t kind = 0;
  if (measuredKind(code, &kind)) it.kind = kind;
  it.point = p;
  it.picked = f;
  it.noMember = 0;
  append(it, true);
  return f;
}

int acmdUpdnSizeFromLine(const std::vector<tagRPT>& line, int16_t zid, int16_t sheet, B_FigNode* owner,
                         tagACD_UpdnSizeItem* it, int otherFigure, int withText) {
  if (line.size() < 2 || !it) return 0;
  for (const tagRPT& end : {line.front(), line.back()}) {
    if (!otherFigure) {
      B_FigNode* part = acmdUpdnFindPartAt(zid, sheet, end);
      if (!part) continue;
      tagACD_UpdnSizeItem m;
      uint16_t code = 0;
      if (!measure(part, end, zid, sheet, withText != 0, &m, &code)) continue;
      int16_t kind = 0;
      if (!measuredKind(code, &kind)) continue;
      m.kind = kind;
      m.point = end;
      m.picked = owner;
      *it = m;
      return 1;
    }
    B_FigNode* fig = acmdUpdnFindFigureAt(zid, sheet, end, owner);
    if (!fig) continue;
    tagACD_UpdnSizeItem m;
    placeholder(&m);
    m.point = end;
    m.member = fig;
    m.picked = owner;
    *it = m;
    return 1;
  }
  return 0;
}

B_FigNode* acmdUpdnFindPartAt(int16_t zid, int16_t, const tagRPT& p) {
  for (const tagBCLB_PickFig& hit : pickOut(zid, p, 2)) {
    B_FigNode* top = hit.fig;
    if (!isPart(top)) continue;
    uint16_t code = 0;
    tagRPT riser;
    if (!partCode(top, &code) || acmdUpdnRiserPoint(top, &p, &riser) != 0) continue;
    if (riser.x != p.x || riser.y != p.y || listedAt(p, top)) continue;
    return top;
  }
  return nullptr;
}

B_FigNode* acmdUpdnFindFigureAt(int16_t zid, int16_t, const tagRPT& p, B_FigNode* excluded) {
  for (const tagBCLB_PickFig& hit : pickOut(zid, p, 1)) {
    B_FigNode* top = hit.fig;
    if (top == excluded || isPart(top) || listedAt(p, top)) continue;
    if (excluded && bfigNodeFounder(excluded) == top) continue;
    return top;
  }
  return nullptr;
}

int acmdUpdnFindNextPick(int16_t zid, int16_t, const tagRPT& p, tagBCLB_PickFig* out, B_FigNode* excluded) {
  tagACMD_UpdnSizeRec& r = R();
  r.attached = nullptr;
  r.lineMode = 0;
  std::vector<tagBCLB_PickFig> hits = pickOut(zid, p, 2);
  // A group holds no points of its own for the pick-out to meet: the figure the host picked for
  // the input stands in for it.
  const tagBCD_WIZD_Save& w = r.host;
  if (hits.empty() && w.inputItems && w.curInput >= 0 && w.curInput < w.inputCount) {
    const tagBCD_InputItem& in = w.inputItems[w.curInput];
    if (alive(in.node) && in.point.x == p.x && in.point.y == p.y) {
      tagBCLB_PickFig h;
      h.fig = bfigNodeFounder(in.node);
      hits.push_back(h);
    }
  }
  for (tagBCLB_PickFig hit : hits) {
    B_FigNode* top = hit.fig;
    // The figure of the top under the point itself: the pick-out hands the top's nearest
    // element only for the point it was set up with.
    B_FigNode* e = acmdUpdnElementAt(top, p);
    if (!e) e = hit.element ? hit.element : top;
    if (!r.runMode) {
      const uint16_t k = kind16(e);
      if (k == 16 || k == 24 || k == 32 || k == 56 || k == 64 || k == 72 || k == 112) {
        B_FigNode* picked = nullptr;
        if (B_FigNode* m = attachedMember(e, &picked)) {
          r.attached = m;
          if (listedPicked(picked)) return 0;
          *out = hit;
          out->element = e;
          return 1;
        }
        if (ownerOf(e) && anyChildAttached(top)) continue;
      }
      ACC_CUpdnLineInfo info;
      if (accUpdnLineAnalyze(&info, e, 0) && info.attr) {
        r.lineMode = 1;
        r.attached = nullptr;
        if (listedPicked(info.group)) return 0;
        *out = hit;
        out->element = e;
        return 1;
      }
      const uint16_t t = kind16(top);
      if ((t == 16 || t == 24 || t == 32 || t == 56 || t == 336 || t == 368) && top != excluded && !listedPicked(top)) {
        *out = hit;
        out->element = e;
        return 1;
      }
      continue;
    }
    if (!isPart(top) || top == excluded || listedPicked(top)) continue;
    *out = hit;
    out->element = e;
    return 1;
  }
  return 0;
}

B_FigNode* acmdUpdnAddSizeOfSymbol(B_FigNode* e, int16_t zid, int16_t sheet, const tagRPT& p) {
  tagACMD_UpdnSizeRec& r = R();
  if (!r.items || !r.joined || !e) return nullptr;
  tagACD_UpdnSizeItem it;
  if (isPart(r.attached) && !linePoints(r.attached).empty()) {
    const tagRPT end = linePoints(r.attached).front();
    uint16_t code = 0;
    if (!measure(r.attached, end, zid, sheet, true, &it, &code)) return nullptr;
    int16_t kind = 0;
    if (!measuredKind(code, &kind)) return nullptr;
    it.kind = kind;
    it.point = end;
  } else if (r.attached || r.lineMode == 1) {
    placeholder(&it);
    it.point = p;
    it.member = r.attached;
  } else {
    return nullptr;
  }
  if (r.lineMode == 1) {
    ACC_CUpdnLineInfo info;
    if (!accUpdnLineAnalyze(&info, e, 0) || !info.attr) return nullptr;
    it.picked = info.group;
    it.noMember = 1;
    r.attached = nullptr;
    append(it, false);
    return info.group;
  }
  B_FigNode* picked = nullptr;
  B_FigNode* m = attachedMember(e, &picked);
  if (!m) return nullptr;
  r.attached = m;
  if (!it.member) it.member = m;
  it.picked = picked;
  it.noMember = 0;
  append(it, true);
  return picked;
}

B_FigNode* acmdUpdnElementAt(B_FigNode* top, const tagRPT& p) {
  B_FigNode* best = nullptr;
  double bestD = 0;
  for (B_FigNode* f : primitives(top)) {
    const std::vector<tagRPT> pts = linePoints(f);
    for (size_t i = 0; i < pts.size(); ++i) {
      double d = distance(pts[i], p);
      if (i + 1 < pts.size() && kind16(f) != 112) {
        const tagRLINE seg{pts[i], pts[i + 1]};
        tagRPT near;
        if (lptNearToSeg(&p, &seg, &near) != LFIG_POS_FAILED) d = std::min(d, distance(p, near));
      }
      if (!best || d < bestD) best = f, bestD = d;
    }
  }
  return best;
}

int acmdUpdnLineForm(B_FigNode* prim, B_CForm* out) {
  if (!prim || !out) return 0;
  const std::vector<tagRPT> pts = linePoints(prim);
  if (pts.empty()) return 0;
  B_CForm f(BFORM_POLYLINE, 0);
  for (const tagRPT& q : pts) f.Poly3().push_back({q.x, q.y, 0});
  const uint16_t k = isPart(prim) ? 0 : kind16(prim);
  tagRHZSEG h;
  tagRVTSEG v;
  if (k == 16 && pts.size() == 2) {
    f.Set(BFORM_SEG);
    f.Seg() = tagRSEG{pts.front(), pts.back()};
  } else if (k == 24 && f.HzSeg(&h)) {
    f.SetHzSeg(h);
  } else if (k == 32 && f.VtSeg(&v)) {
    f.SetVtSeg(v);
  }
  *out = f;
  return 1;
}

int acmdUpdnNearestCtrlPoint(B_FigNode* f, const tagRPT& p, tagRPT* out) {
  if (!f || !out) return 0;
  BGB_CZum* zum = bfigGetNodeZum(f);
  const double d = zum ? zum->pickAperture : 10.0;
  bool haveCtrl = false, haveAny = false;
  double best = 0;
  for (B_FigNode* prim : primitives(f)) {
    B_CForm form;
    if (!acmdUpdnLineForm(prim, &form)) continue;
    // The control points inside the square about the point: the ends and middles of the pieces.
    B_CXptArr ctrl;
    form.EntCtrlPt(tagRAREA{p.x - d, p.y - d, p.x + d, p.y + d}, &ctrl);
    for (int i = 0; i < ctrl.GetNum(); ++i) {
      const double dist = distance(ctrl[i], p);
      if (!haveCtrl || dist < best) *out = ctrl[i], best = dist;
      haveCtrl = haveAny = true;
    }
    if (haveCtrl) continue;
    const std::vector<tagRPT> pts = form.Poly();
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const tagRLINE seg{pts[i], pts[i + 1]};
      tagRPT near;
      if (lptNearToSeg(&p, &seg, &near) == LFIG_POS_FAILED) continue;
      if (std::fabs(near.x - p.x) > 100 || std::fabs(near.y - p.y) > 100) continue;
      const double dist = distance(near, p);
      if (!haveAny || dist < best) *out = near, best = dist;
      haveAny = true;
    }
  }
  return haveAny ? 1 : 0;
}

int acmdUpdnNearestCrossPoint(B_FigNode* f, const tagRPT& l0, const tagRPT& l1, const tagRPT* p, tagRPT* out) {
  if (!f || !out || samePoint(l0, l1)) return 0;
  bool found = false;
  double ref = 0, best = 0;
  for (B_FigNode* prim : primitives(f)) {
    const std::vector<tagRPT> pts = linePoints(prim);
    const std::vector<tagRPT> xs = crossings(pts, l0, l1, true);
    if (xs.empty()) continue;
    if (!p) {
      *out = xs.front();
      return 1;
    }
    auto nearest = [&](double* dist) {
      tagRPT b = xs.front();
      *dist = distance(b, *p);
      for (const tagRPT& x : xs)
        if (distance(x, *p) < *dist) b = x, *dist = distance(x, *p);
      return b;
    };
    // The distance to the first perpendicular foot on the primitive's pieces.
    double footD = 0;
    B_CForm form;
    B_CXptArr feet;
    if (acmdUpdnLineForm(prim, &form) && form.VertPt(*p, &feet)) footD = distance(feet[0], *p);
    double dist = 0;
    const tagRPT b = nearest(&dist);
    if (!found) {
      *out = b, best = dist, ref = footD, found = true;
    } else if (!R().runMode) {
      if (dist < best) *out = b, best = dist;
    } else if (footD <= ref) {
      ref = footD;
      *out = b, best = dist;
    }
  }
  return found ? 1 : 0;
}

void accUpdnSizeItemClear(tagACD_UpdnSizeItem* item) {
  if (item) *item = tagACD_UpdnSizeItem{};
}

int acmdUpdnLastLineForm(B_FigNode* member, B_CFormVctPt* out) {
  if (!out) return 0;
  *out = B_CFormVctPt{};
  if (!alive(member)) return 0;
  auto take = [&](B_FigNode* prim) {
    if (!prim || !(isPart(prim) || isLineKind(kind16(prim))) || linePoints(prim).size() < 2) return false;
    return bobjGetForm(prim, out) == 1;
  };
  // A part holds its own axis; a figure's children are taken from the last, a group by its first
  // primitive.
  if (isPart(member)) return take(member) ? 1 : 0;
  std::vector<B_FigNode*> children;
  for (int i = 0; B_FigNode* c = bfigNodeChild(member, i); ++i) children.push_back(c);
  if (children.empty()) return take(member) ? 1 : 0;
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    B_FigNode* c = *it;
    while (c && kind16(c) == 336) c = bfigNodeChild(c, 0);
    if (take(c)) return 1;
  }
  *out = B_CFormVctPt{};
  return 0;
}

tagRPT acmdUpdnMemberPoint(B_FigNode* member, const tagRPT& at) {
  // The line through the last line of the member, crossed with the horizontal line at the height.
  B_CFormVctPt last;
  if (!acmdUpdnLastLineForm(member, &last) || last.GetNum() < 2) return {0, 0};
  const tagRSEG line{{last.GetPt(0).x, last.GetPt(0).y}, {last.GetPt(1).x, last.GetPt(1).y}};
  const tagRHZLINE h{at.y};
  tagRPT p;
  if (!lxptSegHzLine(&line, 1, &h, &p)) return {0, 0};
  return p;
}

namespace {

int compareSame(const tagACD_UpdnSizeItem& a, const tagACD_UpdnSizeItem& b) {
  if (a.kind == b.kind && a.member == b.member) return 0;
  const uint16_t ka = static_cast<uint16_t>(a.kind), kb = static_cast<uint16_t>(b.kind);
  if (ka < kb || (ka == kb && a.member < b.member)) return 1;
  return -1;
}

}  // namespace

int acmdUpdnCompareX(const void* pa, const void* pb) {
  const auto& a = *static_cast<const tagACD_UpdnSizeItem*>(pa);
  const auto& b = *static_cast<const tagACD_UpdnSizeItem*>(pb);
  if (samePoint(a.leadPoint, b.leadPoint)) return compareSame(a, b);
  if (b.leadPoint.x < a.leadPoint.x) return 1;
  if (b.leadPoint.x > a.leadPoint.x) return -1;
  if (b.memberPoint.x < a.memberPoint.x) return 1;
  if (b.memberPoint.x > a.memberPoint.x) return -1;
  return 1;
}

int acmdUpdnCompareXY(const void* pa, const void* pb) {
  const auto& a = *static_cast<const tagACD_UpdnSizeItem*>(pa);
  const auto& b = *static_cast<const tagACD_UpdnSizeItem*>(pb);
  if (samePoint(a.leadPoint, b.leadPoint)) return compareSame(a, b);
  if (b.leadPoint.x < a.leadPoint.x) return 1;
  if (b.leadPoint.x > a.leadPoint.x) return -1;
  if (b.leadPoint.y < a.leadPoint.y) return 1;
  if (b.leadPoint.y > a.leadPoint.y) return -1;
  return b.memberPoint.y < a.memberPoint.y ? -1 : 1;
}

int acmdUpdnCompareXDesc(const void* a, const void* b) { return -acmdUpdnCompareX(a, b); }
int acmdUpdnCompareXYDesc(const void* a, const void* b) { return -acmdUpdnCompareXY(a, b); }

std::vector<tagACD_UpdnSizeItem> acmdUpdnSortedItems(LAEAR_CMPFUNC cmp, int order) {
  std::vector<tagACD_UpdnSizeItem> out;
  if (!R().items) return out;
  B_CAEAR<tagACD_UpdnSizeItem> sorted(10, 10);
  for (uint32_t i = 0; i < itemCount(); ++i) {
    const tagACD_UpdnSizeItem& it = (*R().items)[i];
    if (order == 1) sorted.Add(it);
    else sorted.InsertSorted(&it, cmp);
  }
  for (uint32_t i = 0; i < sorted.GetSize(); ++i) out.push_back(sorted[i]);
  sorted.Free();
  return out;
}

void acmdUpdnJoinSizeTexts(CString* out, int reverse) {
  if (!out) return;
  tagACMD_UpdnSizeRec& r = R();
  *out = "";
  if (!r.items || itemCount() == 0) return;
  std::vector<tagACD_UpdnSizeItem> items =
      acmdUpdnSortedItems(r.runMode ? &acmdUpdnCompareXY : &acmdUpdnCompareX, acmdUpdnSizeSortValue().order);
  if (reverse) std::reverse(items.begin(), items.end());
  std::string joined;
  for (size_t i = 0; i < items.size(); ++i) joined += (i ? "," : "") + std::string(items[i].text);
  *out = joined.c_str();
}

int acmdUpdnUndoLastSize() {
  tagACMD_UpdnSizeRec& r = R();
  if (!r.items || !r.joined || itemCount() == 0) return 0;
  highlight((*r.items)[itemCount() - 1].member, false);
  r.items->RemoveAt(0xFFFFFFFFu);
  acmdUpdnJoinSizeTexts(r.joined, 0);
  if (r.points && r.points->GetSize()) r.points->RemoveAt(0xFFFFFFFFu);
  const uint32_t n = r.points ? r.points->GetSize() : 0;
  if (n == 0) return 0;
  if (r.runMode && n > 1) {
    r.runStart = (*r.points)[0];
    double far = -1;
    for (uint32_t i = 1; i < n; ++i) {
      const double d = distance((*r.points)[i], r.runStart);
      if (d >= far) far = d, r.runEnd = (*r.points)[i];
    }
  } else {
    tagRPT lo = (*r.points)[0], hi = lo;
    for (uint32_t i = 1; i < n; ++i) {
      lo = {std::min(lo.x, (*r.points)[i].x), std::min(lo.y, (*r.points)[i].y)};
      hi = {std::max(hi.x, (*r.points)[i].x), std::max(hi.y, (*r.points)[i].y)};
    }
    r.runStart = lo;
    r.runEnd = hi;
  }
  return 0;
}
