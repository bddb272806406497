// "interfer": checks the figures the user selects for interferences (outlines that meet in
// plan, front and side) and marks each with a cloud on the layer "干渉チェック図形"; step 502
// deletes the check figures of the current window again.
#include "AcmdInterfer.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <memory>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "AcmdSelCount.h"
#include "bcm_clip.h"
#include "bclb_cloud.h"
#include "bform.h"
#include "bsel.h"
#include "figinterfere.h"
#include "figregion.h"
#include "figstore.h"
#include "figwalksheet.h"
#include "framekit.h"
#include "geomkit.h"
#include "syskit.h"
#include "lchkarea.h"
#include "lxpt.h"
#include "member_msgs.h"
#include "zfg_sizechg.h"

// Turns the selected figures into outline shapes, compares them two by two and draws a cloud
// wherever a pair overlaps in plan, front and side. The check step reads the selection into a work
// record with two lists: the first holds the shapes compared with each other, the second the
// covering shapes that can excuse an overlap. The pair loop drops pairs by cheap tests before it
// clips outlines, and the coverage test must run before the piece test because it files the exempt
// pieces that the latter takes out. The kept pick mode and the selection filter outlive a single
// call, so each way out of the check has to put them back. The clear step shares no list with the
// check and finds the marks again by attribute, layer and colour.
ACMD_SOURCE_INFO(".\\ACD\\AcmdInterfer");

namespace {

constexpr uint32_t kEvConfirm = 0x400;
constexpr uint32_t kKindCheckText = 112;   // check figures of the layer (texts)
constexpr uint32_t kKindPolyline = 56;

// Written at the reset of the selection and again on resume. Only the value 1 makes
// restorePickMode act.
int s_keptPickMode = 0;   // the pick mode found when the selection started

// Keeps the low 27 bits; lists() masks the stored ids the same way, so both sides of a comparison
// must use this mask. A null figure gives 0.
uint32_t figureId(B_FigNode* f) { return f ? (f->id & 0x7FFFFFF) : 0; }

// A region's corners scaled about a centre.
void scaleRegion(B_CEntRegion& r, double k, const tagRPT& centre) {
  // With k = 1.5 and a centre at x = 100, a corner at x = 200 moves to 250. The region is changed
  // in place.
  for (int i = 0; i < r.GetNum(); ++i) {
    r[i].x = centre.x + (r[i].x - centre.x) * k;
    r[i].y = centre.y + (r[i].y - centre.y) * k;
  }
}

// Whether figures of interference kind k take part in the check.
bool kindChecked(uint8_t k) {
  if (k == 0) return true;
  // One character per kind, counted from 1, where '0' switches the kind off. With "101" kind 2 is
  // left out, while kind 4 lies past the end and is checked; a null string leaves all kinds
  // checked.
  const char* flags = CGB_CSys::GetInterfereKind();
  const size_t n = flags ? std::strlen(flags) : 0;
  return k > n || flags[k - 1] != '0';
}

// Decides in runCheck which list a figure goes to: covering shapes or shapes to compare.
bool isSleeve(B_FigNode* f) {
  return bobjSend(f, ZFG_MSG_IS_ROUND_SLEEVE, nullptr) == 1 || bobjSend(f, ZFG_MSG_IS_RECT_SLEEVE, nullptr) == 1;
}

// The factor by which the fixed lengths of the check (tolerance, least cloud size) are multiplied
// for the sheet the figure lies on.
double viewScale(B_FigNode* f) {
  const double one = 1;
  return accScaleByView(&one, bfigGetNodeSheet(f));
}

// Only the second value of the pair is used; the line width of the cloud is chosen from it.
double drawingScale(B_FigNode* f) {
  double a = 1, b = 1;
  bgbSheetScalePair(bfigGetNodeSheet(f), &a, &b);
  return b;
}

}  // namespace

// ---- shapes and the work record -------------------------------------------------------------

tagACD_InterferShape::tagACD_InterferShape() {
  // The record points into the shape that holds it, so a shape must stay at its address. The work
  // lists therefore hold unique_ptr: when a vector grows, only the pointers move.
  rec.connected = &connected;
  rec.plan = &plan;
  rec.front = &front;
  rec.side = &side;
  rec.overall.SetType(BENT_REGION_NONE);
}

// The cloud attributes are prepared once for the whole run, and only the line width is set anew
// for each cloud. The fixed settings come after SetDefault and SetCurrent, which would otherwise
// overwrite them.
tagACD_InterferWork::tagACD_InterferWork(BGB_CZum* view) : view(view) {
  cloudAttr.SetDefault(0);
  cloudAttr.SetCurrent(view, 0);
  cloudAttr.flags &= ~0x80000000u;
  cloudAttr.kind = 336;
  cloudAttr.ColorIF().StandardColorNo(1);
  cloudAttr.LineWidthIF().Designate(1.0);
  cloudAttr.LineTypeIF().Set(0);
  cloudAttr.LayerIF().SetEntity(1, kInterferLayer);
}

// Selection filter: 1 lets the figure be picked. A figure that does not answer the kind request is
// accepted only as a sleeve; one that answers kind 0 is accepted whatever the kind flags say.
int acmdInterferFilter(B_FigNode* f, void*) {
  uint8_t k = 0;
  if (bobjSend(f, FIG_MSG_INTERFERE_KIND, &k) != 0) return isSleeve(f) ? 1 : 0;
  return kindChecked(k) ? 1 : 0;
}

// Returns null when the figure delivers no outline, so callers must test the result. The tolerance
// and list flag are filled in before the outline request because the figure receives them in the
// same record. The caller owns the shape.
std::unique_ptr<tagACD_InterferShape> acmdInterferShape(B_FigNode* f, uint8_t listFlag) {
  auto s = std::make_unique<tagACD_InterferShape>();
  s->rec.tolerance = 2.5 * viewScale(f);
  s->rec.listFlag = listFlag;
  if (bobjSend(f, FIG_MSG_OUTLINE, &s->rec) != 0) return nullptr;
  uint8_t k = 0;
  if (bobjSend(f, FIG_MSG_INTERFERE_KIND, &k) == 0) s->rec.kind = k;
  return s;
}

// Covering shapes skip the kind test and are never compared as a pair; they are only consulted
// when an element is crossed.
void acmdInterferAddPart(tagACD_InterferWork& w, B_FigNode* f) {
  if (auto s = acmdInterferShape(f, 1)) w.second.push_back(std::move(s));
}

void acmdInterferAddFigure(tagACD_InterferWork& w, B_FigNode* f) {
  // A group brings no shape of its own; its members are checked when they are selected.
  if ((f->kind & 0xFFFF) == FIG_KIND_GROUP) return;
  auto s = acmdInterferShape(f, 0);
  // The kind is tested again here although the filter has seen it, because the shape may come from
  // a selection made without the filter.
  if (!s || !kindChecked(s->rec.kind)) return;
  // The flag went in as 0, so a set flag was raised while the figure filled the record, and such a
  // figure counts as a covering shape.
  if (s->rec.listFlag) w.second.push_back(std::move(s));
  else w.first.push_back(std::move(s));
}

// Frees the shapes only; the recorded areas and the exempt list stay in the work record.
void acmdInterferFreeShapes(tagACD_InterferWork& w) {
  w.first.clear();
  w.second.clear();
}

// ---- clouds ---------------------------------------------------------------------------------

int acmdInterferCloudRect(double s, tagRAREA* a) {
  if (a->x1 == 0 && a->y1 == 0 && a->x2 == 0 && a->y2 == 0) return 0;
  const double minW = 500 * s, minH = 300 * s;
  auto widen = [](double& lo, double& hi, double size) {
    const double mid = (lo + hi) / 2;
    lo = mid - size / 2;
    hi = mid + size / 2;
  };
  // Each side is widened about its own middle, so the cloud stays centred on the overlap.
  if (a->x2 - a->x1 < minW) widen(a->x1, a->x2, minW);
  if (a->y2 - a->y1 < minH) widen(a->y1, a->y2, minH);
  const double w = a->x2 - a->x1, h = a->y2 - a->y1;
  // This must follow the least sizes, since the proportion is judged on the sides they produce.
  if (h < w / 3) widen(a->y1, a->y2, w / 3);
  else if (h / 3 > w) widen(a->x1, a->x2, h / 3);
  if (lfigAreaIsEmpty(a) || a->x1 > a->x2 || a->y1 > a->y2) return 0;
  // The rectangle grows by half about its centre.
  B_CEntRegion r;
  r.Add(a->x1, a->y1);
  r.Add(a->x2, a->y1);
  r.Add(a->x2, a->y2);
  r.Add(a->x1, a->y2);
  scaleRegion(r, 1.5, {(a->x1 + a->x2) / 2, (a->y1 + a->y2) / 2});
  return r.GetArea(a);
}

// The larger the scale, the thinner the line: 50 gives 1.0, 100 gives 0.5 and 200 gives 0.2. The
// limits belong to the thinner side, so exactly 70 gives 0.5 and exactly 150 gives 0.2.
double acmdInterferCloudWidth(double drawingScale) {
  if (drawingScale < 70) return 1.0;
  if (drawingScale < 150) return 0.5;
  return 0.2;
}

// Returns null when no cloud was made, which does not mean that no overlap was found: the area is
// recorded before the drawing switch is looked at.
B_FigNode* acmdInterferMakeCloud(tagACD_InterferWork& w, const tagRAREA& area, B_FigNode* first, B_FigNode* second) {
  if (area.x1 == 0 && area.y1 == 0 && area.x2 == 0 && area.y2 == 0) return nullptr;
  w.areas.push_back(area);
  if (!w.cloudOn) return nullptr;
  // A copy is enlarged, so the recorded area keeps the true extent of the overlap.
  tagRAREA a = area;
  if (!acmdInterferCloudRect(viewScale(first), &a)) return nullptr;
  // The cloud goes on the first sheet of the view, whichever sheets the two figures lie on, while
  // the scale is taken from the first figure.
  BGB_CSheet* sheet = w.view ? w.view->firstSheet : nullptr;
  if (!sheet) return nullptr;
  w.cloudAttr.LineWidthIF().Designate(acmdInterferCloudWidth(drawingScale(first)));
  const tagRPT lo{a.x1, a.y1}, hi{a.x2, a.y2};
  B_FigNode* cloud = bclbCreateCloudForm(sheet, &lo, &hi, &w.cloudAttr, 0);
  if (!cloud) return nullptr;
  const BFG_AttrInfo info{16, FIG_ALT_INTERFERE_PAIR, 0};
  const uint32_t ids[4] = {figureId(first), second ? figureId(second) : 0, 0, 0};
  const uint32_t none[4] = {0, 0, 0, 0};
  // This attribute is how the clear step recognises a group as a mark. It carries the ids of both
  // figures; without a second figure four zeros are stored, leaving out the id of the first as
  // well.
  bfigAltAttrAdd(cloud, &info, second ? ids : none);
  return cloud;
}

// ---- the tests ------------------------------------------------------------------------------

namespace {

void widenBy(tagRAREA& a, const tagRPT& p) {
  a.x1 = std::min(a.x1, p.x), a.y1 = std::min(a.y1, p.y);
  a.x2 = std::max(a.x2, p.x), a.y2 = std::max(a.y2, p.y);
}

// The limits start reversed, so the first point given to widenBy sets all four of them and an area
// without points can be told by hasArea.
tagRAREA emptyArea() { return {1e50, 1e50, -1e50, -1e50}; }
// Equal limits count as an area, so an overlap shrunk to a line or a point still passes.
bool hasArea(const tagRAREA& a) { return a.x1 <= a.x2 && a.y1 <= a.y2; }

using Forms = std::vector<B_CForm>;

// A polyline form with the view's current attributes.
B_CForm polylineForm(BGB_CZum* view) {
  B_CForm f(kKindPolyline, 0);
  if (view) {
    f.Attr().SetCurrent(view, 0);
    f.Attr().kind = kKindPolyline;
  }
  return f;
}

// Drops the height, as the contact tests between forms work in plan only.
std::vector<tagRPT> planPoints(const B_CForm& f) {
  std::vector<tagRPT> pts;
  for (const tagRPT3& p : f.Poly3()) pts.push_back({p.x, p.y});
  return pts;
}

}  // namespace

// Adds the overlap of two regions to *area, which is widened and not reset: the caller starts with
// emptyArea() and may gather several pairs in it. Squares from 0 to 10 and from 5 to 15 in both
// directions give 5 to 10. When forms is given, each clipped piece is also appended to it as a
// polyline at height 0.
void acmdInterferClipExtent(tagACD_InterferWork& w, tagRAREA* area, const B_CEntRegion& r1, const B_CEntRegion& r2,
                            Forms* forms) {
  // Copies, because Generalize changes the region and the shapes are needed unchanged for later
  // pairs.
  B_CEntRegion a = r1, b = r2;
  a.Generalize();
  b.Generalize();
  BCM_CClip clip;
  // Each region is clipped by the other in turn, so the points of both outlines count towards the
  // extent.
  for (int pass = 0; pass < 2; ++pass) {
    clip.Reset();
    clip.SetBorder(pass == 0 ? b : a);
    std::vector<std::vector<tagRPT>> got;
    clip.Clip(pass == 0 ? a : b, &got);
    for (const auto& piece : got) {
      for (const tagRPT& p : piece) widenBy(*area, p);
      if (!forms) continue;
      B_CForm f = polylineForm(w.view);
      for (const tagRPT& p : piece) f.Poly3().push_back({p.x, p.y, 0});
      forms->push_back(std::move(f));
    }
  }
}

// Appends the points of b to those of a without working out a common outline. That is enough here,
// because joined forms are used for their extent and for contact tests. *out is written last, so
// it may be one of the inputs.
B_CForm* acmdInterferJoinForms(B_CForm* out, BGB_CZum* view, const B_CForm& a, const B_CForm& b) {
  B_CForm f = polylineForm(view);
  f.Poly3() = a.Poly3();
  f.Poly3().insert(f.Poly3().end(), b.Poly3().begin(), b.Poly3().end());
  *out = std::move(f);
  return out;
}

// The same joining for a whole array; an empty array gives a form without points.
B_CForm* acmdInterferFormFromArray(B_CForm* out, BGB_CZum* view, const Forms& forms) {
  B_CForm f = polylineForm(view);
  for (const B_CForm& g : forms) f.Poly3().insert(f.Poly3().end(), g.Poly3().begin(), g.Poly3().end());
  *out = std::move(f);
  return out;
}

namespace {

// Whether some region of one list touches some region of the other; an empty list on either
// side does not keep the figures apart.
bool listsTouch(const BFG_CRegionList& a, const BFG_CRegionList& b) {
  if (a.GetNum() == 0 || b.GetNum() == 0) return true;
  for (int i = 0; i < a.GetNum(); ++i)
    for (int j = 0; j < b.GetNum(); ++j)
      if (a[i].IsTouch(b[j]) || b[j].IsTouch(a[i])) return true;
  return false;
}

// Asked from both sides, so the result does not depend on the order of the two regions.
bool touch(const B_CEntRegion& a, const B_CEntRegion& b) { return a.IsTouch(b) || b.IsTouch(a); }

// With equal counts in the three projections, index i means the same piece in each. The piece
// tests index front and side by the plan's count and rely on this.
bool multiPiece(const tagACD_InterferShape& s) {
  return s.rec.piecesFlag == 1 && s.plan.GetNum() == s.front.GetNum() && s.plan.GetNum() == s.side.GetNum();
}

bool lists(const B_CAEAR<uint32_t>& ids, uint32_t id) {
  for (uint32_t i = 0; i < ids.count; ++i)
    if ((ids.data[i] & 0x7FFFFFF) == id) return true;
  return false;
}

bool pointInForm(const tagRPT& p, const std::vector<tagRPT>& form) {
  // Fewer than three points enclose nothing, so the point has to coincide with one of them.
  if (form.size() < 3) {
    for (const tagRPT& q : form)
      if (lchkposPtPt(&p, &q)) return true;
    return false;
  }
  return lchkposPtPoly(&p, form.data(), static_cast<int>(form.size())) != 0;
}

// Tests vertices only. Two bars crossing like a plus sign have no vertex inside each other, and
// acmdInterferPieces finds those through its comparison of the extents.
bool formsMeet(const B_CForm& fa, const B_CForm& fb) {
  const std::vector<tagRPT> a = planPoints(fa), b = planPoints(fb);
  for (const tagRPT& p : a)
    if (pointInForm(p, b)) return true;
  for (const tagRPT& p : b)
    if (pointInForm(p, a)) return true;
  return false;
}

// The plan area a polyline form's points take.
tagRAREA existArea(const B_CForm& f) {
  tagRAREA a = emptyArea();
  for (const tagRPT3& p : f.Poly3()) widenBy(a, {p.x, p.y});
  return a;
}

// The three projections of an overlap, plan (x, y), front (x, z) and side (z, y).
struct Box {
  // The side area holds z in its x limits and y in its y limits, which matters when ranges are
  // matched between projections.
  tagRAREA plan = emptyArea(), front = emptyArea(), side = emptyArea();
};

// The shared ranges of the three areas made one: x of plan and front, y of plan and side, z of
// front and side.
void shareRange(double& lo1, double& hi1, double& lo2, double& hi2) {
  // Both ranges become their common part: 0 to 10 and 4 to 20 both turn into 4 to 10. Ranges that
  // do not meet come out reversed, with lo above hi.
  const double lo = std::max(lo1, lo2), hi = std::min(hi1, hi2);
  lo1 = lo2 = lo;
  hi1 = hi2 = hi;
}

void makeBox(Box& b) {
  shareRange(b.plan.x1, b.plan.x2, b.front.x1, b.front.x2);
  shareRange(b.plan.y1, b.plan.y2, b.side.y1, b.side.y2);
  // Front y and side x are paired because both of them are z.
  shareRange(b.front.y1, b.front.y2, b.side.x1, b.side.x2);
}

// The overlap area of every touching pair of the two lists; `otherFirst` clips with the region
// of the second list first. False when no pair touches.
bool overlapOf(tagACD_InterferWork& w, tagRAREA* area, const BFG_CRegionList& k, const BFG_CRegionList& o,
               bool otherFirst, int onlyPiece = -1, bool enlarge = false) {
  bool touched = false;
  for (int a = 0; a < k.GetNum(); ++a)
    for (int b = 0; b < o.GetNum(); ++b) {
      // With a piece number given, only that entry of the second list counts; -1 takes them all.
      if (onlyPiece >= 0 && b != onlyPiece) continue;
      // A copy, so that the widening below does not alter the stored shape.
      B_CEntRegion r = o[b];
      // A covering shape of an outline other than a plain polygon is taken a fifth wider for a
      // pipe, about the middle of its first and third corners.
      if (enlarge && r.GetNum() >= 3 &&
          ((r.GetType() != 0 && r.GetType() != 3) || (r.GetType() == 3 && r.GetNum() == 4)))
        scaleRegion(r, 1.2, {(r[0].x + r[2].x) / 2, (r[0].y + r[2].y) / 2});
      if (!touch(k[a], r)) continue;
      touched = true;
      if (otherFirst) acmdInterferClipExtent(w, area, r, k[a], nullptr);
      else acmdInterferClipExtent(w, area, k[a], r, nullptr);
    }
  return touched;
}

// The overlap box of the kind shape with a covering shape of the second list; false when they
// do not touch in all three projections (the front only when the plan touched, the side only
// when the front did).
bool coverBox(tagACD_InterferWork& w, const tagACD_InterferShape& k, const tagACD_InterferShape& s, bool enlarge,
              Box* box) {
  // The widening applies to the plan only. After a false return the box may be half filled and
  // must not be used.
  if (!overlapOf(w, &box->plan, k.plan, s.plan, false, -1, enlarge)) return false;
  if (!overlapOf(w, &box->front, s.front, k.front, false)) return false;
  if (!overlapOf(w, &box->side, s.side, k.side, false)) return false;
  makeBox(*box);
  return true;
}

// Only the answer 3 counts, and it is needed in all three projections; acmdInterferAreasMeet, by
// contrast, takes any answer but 0.
bool within(const Box& in, const Box& cover) {
  return lchkposAreaArea(&in.plan, &cover.plan) == 3 && lchkposAreaArea(&in.front, &cover.front) == 3 &&
         lchkposAreaArea(&in.side, &cover.side) == 3;
}

// Looks up an exemption filed by acmdInterferPiecesCovered and removes it, so each entry excuses
// one piece once.
bool takeExempt(tagACD_InterferWork& w, B_FigNode* kindFig, B_FigNode* pieceFig, int piece) {
  for (auto it = w.exempt.begin(); it != w.exempt.end(); ++it)
    if (it->kindFigure == kindFig && it->pieceFigure == pieceFig && it->piece == piece) {
      w.exempt.erase(it);
      return true;
    }
  return false;
}

}  // namespace

// Limits the coverage test to living figures of four kinds that are neither isometric nor twin
// tubes. For others the pair goes on to the ordinary overlap tests.
int acmdInterferIsTarget(tagACD_InterferWork&, B_FigNode* f) {
  if (!f || bfigIsAlive(f) != 1) return 0;
  const uint32_t k = accFigNodeKindEx(f);
  if (k != 1152 && k != 1280 && k != 1536 && k != 1136) return 0;
  return bobjSend(f, ZFG_MSG_IS_ISOMETRIC, nullptr) == 0 && bobjSend(f, ZFG_MSG_IS_TWIN_TUBE, nullptr) == 0 ? 1 : 0;
}

// Judges each piece of m against the kind shape k and files those needing no mark in w.exempt.
// Returns 1 only when all pieces are settled, which lets the pair loop drop the pair; no pieces at
// all also gives 1. With two of three pieces covered the result is 0, and acmdInterferPieces later
// skips those two and marks at most the third.
int acmdInterferPiecesCovered(tagACD_InterferWork& w, const tagACD_InterferShape& k, const tagACD_InterferShape& m) {
  const int n = m.plan.GetNum();
  if (n != m.front.GetNum() || n != m.side.GetNum()) return 0;
  int done = 0;
  for (int s = 0; s < n; ++s) {
    Box piece;
    const bool plan = overlapOf(w, &piece.plan, k.plan, m.plan, true, s);
    const bool front = overlapOf(w, &piece.front, k.front, m.front, false, s);
    const bool side = overlapOf(w, &piece.side, k.side, m.side, false, s);
    // A piece that misses the kind shape in one projection does not cross it, so it is settled
    // without any covering shape.
    if (!plan || !front || !side) {
      w.exempt.push_back({k.rec.figure, m.rec.figure, s});
      ++done;
      continue;
    }
    makeBox(piece);
    for (const auto& cover : w.second) {
      Box c;
      // A single covering shape has to hold the whole overlap of the piece; parts covered by
      // several shapes are not added up.
      if (!coverBox(w, k, *cover, false, &c) || !within(piece, c)) continue;
      w.exempt.push_back({k.rec.figure, m.rec.figure, s});
      ++done;
      break;
    }
  }
  return done == n ? 1 : 0;
}

// k is the shape with an interference kind and o the figure crossing it. 1 means that the crossing
// needs no mark.
int acmdInterferElementCovered(tagACD_InterferWork& w, const tagACD_InterferShape& k, const tagACD_InterferShape& o) {
  if (!k.rec.figure || bfigIsAlive(k.rec.figure) != 1 || !acmdInterferIsTarget(w, o.rec.figure)) return 0;
  if (accFigNodeKindEx(o.rec.figure) == 1152) return acmdInterferPiecesCovered(w, k, o);
  const bool pipe = bobjSend(o.rec.figure, ZFG_MSG_IS_PIPE, nullptr) == 1;
  Box overlap;
  overlapOf(w, &overlap.plan, k.plan, o.plan, true);
  overlapOf(w, &overlap.front, k.front, o.front, false);
  overlapOf(w, &overlap.side, k.side, o.side, false);
  makeBox(overlap);
  for (const auto& s : w.second) {
    // For a pipe the covering shape is taken wider, unless that shape's own figure is of kind
    // 1136.
    const bool enlarge = pipe && accFigNodeKindEx(s->rec.figure) != 1136;
    Box c;
    if (coverBox(w, k, *s, enlarge, &c) && within(overlap, c)) return 1;
  }
  return 0;
}

// Puts the shape with a kind first, whichever side it is on. The pair loop has already dropped
// pairs where both have one, and a pair where neither has one gives 0.
int acmdInterferKindPair(tagACD_InterferWork& w, const tagACD_InterferShape* i, const tagACD_InterferShape* j) {
  if (!i || !j) return 0;
  if (i->rec.kind) return acmdInterferElementCovered(w, *i, *j);
  if (j->rec.kind) return acmdInterferElementCovered(w, *j, *i);
  return 0;
}

// Makes at most one cloud for the pair, spanning all its plan overlaps. Front and side only decide
// whether there is an interference: a duct passing well above another overlaps it in plan but
// fails in front, and gets no cloud.
B_FigNode* acmdInterferPlain(tagACD_InterferWork& w, const tagACD_InterferShape& p, const tagACD_InterferShape& q) {
  if (multiPiece(p) || multiPiece(q)) return nullptr;
  tagRAREA area = emptyArea();
  bool plan = false;
  for (int i = 0; i < p.plan.GetNum(); ++i)
    for (int j = 0; j < q.plan.GetNum(); ++j)
      if (touch(p.plan[i], q.plan[j])) {
        plan = true;
        acmdInterferClipExtent(w, &area, p.plan[i], q.plan[j], nullptr);
      }
  if (!plan || !listsTouch(p.front, q.front) || !listsTouch(p.side, q.side) || !hasArea(area)) return nullptr;
  return acmdInterferMakeCloud(w, area, p.rec.figure, q.rec.figure);
}

// Compares the pieces of m one by one with o, so that separate crossings get separate clouds
// instead of one wide one.
void acmdInterferPieces(tagACD_InterferWork& w, const tagACD_InterferShape& m, const tagACD_InterferShape& o) {
  if (!multiPiece(m)) return;
  Forms overlaps;
  const bool otherPieces = multiPiece(o);
  // The same combination for which acmdInterferPiecesCovered files exemptions, with the kind shape
  // as first figure and the pieces as second.
  const bool elementPieces = accFigNodeKindEx(m.rec.figure) == 1152 && o.rec.kind;
  for (int i = 0; i < m.plan.GetNum(); ++i) {
    // A piece the kind shape was found not to need a mark for.
    if (elementPieces && takeExempt(w, o.rec.figure, m.rec.figure, i)) continue;
    Forms forms;
    if (otherPieces) {
      for (int j = 0; j < o.plan.GetNum(); ++j) {
        // Piece i must meet the same piece j in all three projections. Testing whole lists could
        // combine the plan of one piece with the front of another.
        if (!touch(m.plan[i], o.plan[j]) || !touch(m.front[i], o.front[j]) || !touch(m.side[i], o.side[j])) continue;
        tagRAREA a = emptyArea();
        Forms one;
        acmdInterferClipExtent(w, &a, m.plan[i], o.plan[j], &one);
        // Regions may touch without the clipping yielding any piece, and then there is nothing to
        // mark.
        if (one.empty()) continue;
        B_CForm joined;
        overlaps.push_back(*acmdInterferFormFromArray(&joined, w.view, one));
      }
      continue;
    }
    bool plan = false;
    tagRAREA a = emptyArea();
    for (int j = 0; j < o.plan.GetNum(); ++j)
      if (touch(m.plan[i], o.plan[j])) {
        plan = true;
        acmdInterferClipExtent(w, &a, m.plan[i], o.plan[j], &forms);
      }
    // The one piece is put in lists of its own so that listsTouch can hold it against all of the
    // other figure's regions.
    BFG_CRegionList front, side;
    front.Add(m.front[i]);
    side.Add(m.side[i]);
    if (!plan || !listsTouch(front, o.front) || !listsTouch(side, o.side) || forms.empty()) continue;
    B_CForm joined;
    overlaps.push_back(*acmdInterferFormFromArray(&joined, w.view, forms));
  }
  // Overlaps that meet become one: from the last backwards, a form is joined into an earlier one
  // it meets.
  for (size_t k = overlaps.size(); k-- > 1;) {
    // If C meets B and B meets A, C is joined into B first and the enlarged B then into A, leaving
    // one cloud. Going backwards means that an erased entry shifts only entries already dealt
    // with.
    for (size_t e = 0; e < k; ++e) {
      if (!formsMeet(overlaps[e], overlaps[k]) && !acmdInterferAreasMeet(existArea(overlaps[e]), existArea(overlaps[k])))
        continue;
      B_CForm joined;
      overlaps[e] = *acmdInterferJoinForms(&joined, w.view, overlaps[e], overlaps[k]);
      overlaps.erase(overlaps.begin() + static_cast<long>(k));
      break;
    }
  }
  for (size_t k = overlaps.size(); k-- > 0;) acmdInterferMakeCloud(w, existArea(overlaps[k]), m.rec.figure, o.rec.figure);
}

int acmdInterferAreasMeet(const tagRAREA& a, const tagRAREA& b) { return lchkposAreaArea(&a, &b) != 0 ? 1 : 0; }

void acmdInterferPairLoop(tagACD_InterferWork& w) {
  w.areas.clear();
  // The inner index starts after the outer one, so each pair is tested once and no shape against
  // itself.
  for (size_t i = 0; i < w.first.size(); ++i)
    for (size_t j = i + 1; j < w.first.size(); ++j) {
      const tagACD_InterferShape& a = *w.first[i];
      const tagACD_InterferShape& b = *w.first[j];
      // The overall regions are compared first because this one test spares most of the clipping
      // for figures lying far apart.
      if (!touch(a.rec.overall, b.rec.overall)) continue;
      if (a.rec.kind && b.rec.kind) continue;
      // Figures joined to each other meet at their joint: no interference.
      if (lists(b.connected, figureId(a.rec.figure)) || lists(a.connected, figureId(b.rec.figure))) continue;
      // A building element crossed only where covering shapes (sleeves) stand needs no mark.
      if (acmdInterferKindPair(w, &a, &b)) continue;
      // The shape with pieces is passed first, as acmdInterferPieces walks its first argument. By
      // now the coverage test has filed the exemptions that it looks up.
      if (multiPiece(a)) acmdInterferPieces(w, a, b);
      else if (multiPiece(b)) acmdInterferPieces(w, b, a);
      else acmdInterferPlain(w, a, b);
    }
}

// ---- the steps ------------------------------------------------------------------------------

namespace {

void removeCheck() { BGB_sCSel.ClearSelCheckFunc(); }

void restorePickMode() {
  if (s_keptPickMode == 1) BGB_sCSel.SetPickMode(1, 0);
}

}  // namespace

int acmdInterferSelSetup(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    // Must be kept before the mode is changed below, or the user's own setting could not be
    // restored.
    s_keptPickMode = BGB_sCSel.pickMode;
    if (s_keptPickMode == 1 && bselGetSelCount(0) > 0) bselExecSelFreeAll();
    BGB_sCSel.OverLapDefSelCnd();
  }
  if (BGB_sCSel.pickMode == 1) {
    // With a kept mode of 1 the reset above has already emptied the selection, so only the other
    // case is handled here.
    if (bselGetSelCount(0) > 0 && s_keptPickMode == 0) bselExecSelFreeAll();
    BGB_sCSel.SetPickMode(0, 0);
  }
  BGB_sCSel.SetSelCheckFunc(0, &acmdInterferFilter, 1);
  return 0;
}

// Answers 0 when at least two figures are selected, -1 when the count fails and a refusal
// otherwise, since a single figure has no partner to be compared with.
int acmdInterferSelCount(tagBCD_IF_Item* item, tagBCD_WIZD_Save*) {
  if (item && (item->counter == BCD_PHASE_START || item->counter == BCD_PHASE_RESUME)) return BCD_CB_REFUSE;
  int n = 0;
  if (!acmdSelectionCount(0, &n)) return -1;
  return n < 2 ? BCD_CB_REFUSE : 0;
}

namespace {

struct OneStep {
  AcmdStepTables<1> tables;
  tagBCD_WIZD_Save rec{};
};

OneStep s_check, s_clear;

// Fills both step records while the program's static data is initialised. The records and tables
// are defined above it in the same file and so already exist at this point.
[[maybe_unused]] const bool s_bound =
    acmdBuildStepRecord(s_check.rec, acmdSteps_interfer, sizeof(tagBCD_WIZD_Save), {.selMode = 1},
                        {{.inputMode = 1, .selMode = 1, .selCond = &acmdInterferSelSetup}}, s_check.tables) &&
    acmdBuildStepRecord(s_clear.rec, acmdSteps_interfer, sizeof(tagBCD_WIZD_Save), {}, {{.inputMode = 1}},
                        s_clear.tables);

// Each path answers ACMD_ANS_EXEC. On failure the selection is dropped; after a completed check
// the end phase frees it.
int32_t runCheck() {
  const int16_t zid = BGB_sCSys.curZid;
  BGB_CZum* view = bgbZidToPtr(zid);
  void* h = nullptr;
  if (!bclbZidExistChk(zid) || !view || bselGetSelFigInit(&h, zid, 1, nullptr) != 0) {
    bselExecSelFreeAll();
    return ACMD_ANS_EXEC;
  }
  tagACD_InterferWork work(view);
  int r = 0;
  B_FigNode* f = nullptr;
  // 0 delivers a figure, a positive value ends the list and a negative one is an error, after
  // which nothing is compared.
  while ((r = bselGetSelFigInf(h, 1, &f, nullptr)) == 0) {
    if (isSleeve(f)) acmdInterferAddPart(work, f);
    else acmdInterferAddFigure(work, f);
  }
  if (r < 0) {
    bselGetSelFigEnd(h);
    bselExecSelFreeAll();
    return ACMD_ANS_EXEC;
  }
  // A failed close is only recorded, because all shapes have been read by then and the check can
  // go on.
  if (bselGetSelFigEnd(h) != 0) ldbgSetErr(acmdSourceInfo.base() | 0xBE0);
  {
    // The guard spans the loop that creates clouds and is released before the shapes are freed.
    ACC_CMainDataGuard guard(0, 0);
    acmdInterferPairLoop(work);
  }
  acmdInterferFreeShapes(work);
  removeCheck();
  restorePickMode();
  return ACMD_ANS_EXEC;
}

}  // namespace

int acmdInterferStepCheck(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_check.rec;
  int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  // This one answer becomes a move to phase 1; any other answer except 0 is handed back and the
  // phases below are not run.
  if (a == 0x2000012) a = bcdMove(1);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (ev & ACMD_EVENT_CANCELLED) {
        bselExecSelFreeAll();
        return end(ACMD_ANS_CANCELLED);
      }
      // Picks gather figures into the selection; Enter checks them, two at least.
      if (!(ev & kEvConfirm)) return end(BCD_TAKE_STAY);
      // A failed count ends the input as executed, while too few figures give the refusal and
      // leave the selection as it is.
      if (const int n = acmdInterferSelCount(item, rec); n != 0) return end(n < 0 ? ACMD_ANS_EXEC : n);
      return end(runCheck());
    case BCD_PHASE_EXEC: return end(runCheck());
    case BCD_PHASE_END:
      bselExecSelFreeAll();
      removeCheck();
      restorePickMode();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      // Unlike the end phase, suspending keeps the selection and gives back only the filter and
      // the pick mode.
      removeCheck();
      restorePickMode();
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      // Suspending put the mode back, and it may have changed since, so it is read afresh before
      // being switched off again.
      s_keptPickMode = BGB_sCSel.pickMode;
      if (s_keptPickMode == 1) BGB_sCSel.SetPickMode(0, 0);
      BGB_sCSel.SetSelCheckFunc(0, &acmdInterferFilter, 1);
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

// Groups are known by the pair attribute alone, whatever their layer. Texts and polylines have to
// lie on the check layer, and a polyline must also have colour 3, so other polylines drawn there
// are kept.
int acmdInterferIsCheckFigure(B_FigNode* f) {
  if (!f || !bfigIsAlive(f)) return 0;
  const uint32_t k = f->kind & 0xFFFF;
  if (k == FIG_KIND_GROUP) return bfigAttr(f, FIG_ALT_INTERFERE_PAIR, nullptr) ? 1 : 0;
  if (k != kKindCheckText && k != kKindPolyline) return 0;
  B_CFormVctPt form;
  if (!bobjGetForm(f, &form) || form.layer == 0) return 0;
  if (B_CIfLayer(&form.layer).GetLayerName() != kInterferLayer) return 0;
  return k == kKindCheckText || form.color == 3 ? 1 : 0;
}

int acmdInterferStepClear(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_clear.rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  auto clear = [&] {
    BGB_CZum* view = bgbZidToPtr(BGB_sCSys.curZid);
    // The figures are gathered first and deleted afterwards, as deleting during the walk would
    // change the list being walked.
    std::vector<B_FigNode*> found;
    // The check's figures are of three kinds on any sheet: each sheet's lists of those kinds
    // are read, not every figure of the drawing.
    for (BGB_CSheet* sheet = view ? view->firstSheet : nullptr; sheet; sheet = sheet->next)
      for (const uint32_t kind : {uint32_t(FIG_KIND_GROUP), kKindCheckText, kKindPolyline})
        for (BFG_CWalkSheet walk(sheet, uint16_t(kind)); walk.Current(); walk.Next())
          if (acmdInterferIsCheckFigure(walk.Current())) found.push_back(walk.Current());
    // Taken only for the deletion; without a view nothing was found and the step still ends as
    // executed.
    ACC_CMainDataGuard guard(0, 0);
    for (B_FigNode* f : found) bobjDelete(f, 0);
    return end(ACMD_ANS_EXEC);
  };
  switch (item->counter) {
    // Starting moves straight on to the input phase, which clears without waiting for the user.
    case BCD_PHASE_START: return end(bcdMove(1));
    case BCD_PHASE_INPUT: return clear();
    case BCD_PHASE_EXEC: return clear();
    default: return end(acmdPhaseAnswer(item->counter));
  }
}

// The command's driver: step 501 checks, step 502 clears the marks.
int acmdInterfer(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_interfer); }

ACMD_STEP(interfer, 501, acmdInterferStepCheck);
ACMD_STEP(interfer, 502, acmdInterferStepClear);
ACMD_STEP_SOURCE(interfer);
