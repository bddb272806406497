// The access objects of the insert command: one class per kind of component (straight ducts and
// pipes, rectangular fittings, dampers and air-volume units, the ハゴイタ part, equipment and
// air-outlet boxes, refrigerant pipes) that says where its inserts go, with the preview and the
// placement they share and the plan geometry their rules are built from.
#include "Acd_InsertCmpAccess.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "Acd_Insert.h"
#include "Acd_Insert3.h"
#include "Acd_InsertCtrl.h"
#include "bgb_layername.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "zbzi.h"
#include "zco_compdisp.h"
#include "zfg_outlineregion.h"
#include "zfg_reibai.h"
#include "zgb_insert.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Angles in the helpers of this file are degrees, as the 45 to 315 limits of FindJoinSide show; a
// positive angle undoes the turn made with the same negative angle, which is how the measured
// frames below are left again.
tagRPT turned(const tagRPT& p, const tagRPT& c, double deg) {
  tagRPT out{};
  ltransTurnPt(&p, &c, deg, &out);
  return out;
}

// Drops the height, so two points above one another become the same plan point; callers test for
// that before they ask for a direction.
tagRPT plan(const tagRPT3& p) { return {p.x, p.y}; }

// p turned about c by a quarter turn counter-clockwise, exactly.
tagRPT square(const tagRPT& p, const tagRPT& c) { return {c.x - (p.y - c.y), c.y + (p.x - c.x)}; }

// A pair across a member ordered as the inserts are listed: the one on the left of the direction
// from a to b first.
void leftFirst(tagRPT& p, tagRPT& q, const tagRPT& a, const tagRPT& b) {
  // The cross product of a to b with q to p is negative when p lies right of q. For a=(0,0),
  // b=(10,0), p=(5,-2), q=(5,2) it is 10 * -4 = -40, so the pair is exchanged and (5,2) comes
  // first. At zero the order stays as given.
  const double dx = b.x - a.x, dy = b.y - a.y;
  if (dx * (p.y - q.y) - dy * (p.x - q.x) < 0) std::swap(p, q);
}

// Null when there are no settings or they hold no insert block; the callers then use their own
// default count and a distance of 0. The pointer leads into the settings block, so it is not to be
// freed or kept beyond it.
const ZGB_CInsertHang* hangOf(const ZGB_CShoki* shoki, int which) {
  const ZGB_CInsertBlock* block = shoki ? zgbInsertBlock(shoki) : nullptr;
  return block ? &block->hanging[which] : nullptr;
}

}  // namespace

// ---- base class -------------------------------------------------------------------------------

bool Acd_InsertCmpAccess::SnapPoint(const tagRPT&, tagRPT&) { return false; }

// The fallback places one insert at the pick itself, unturned. As in the overriding methods,
// results are appended, so the caller supplies the list and decides whether it starts empty.
bool Acd_InsertCmpAccess::GetInsertPos(const tagRPT& pick, Acd_InsertPosList& positions) {
  positions.push_back({pick.x, pick.y, 0});
  return true;
}

// No layer is named here, so GetFormArea measures the forms of such a component without leaving
// out a layer.
void Acd_InsertCmpAccess::GetSkipLayers(std::vector<int32_t>&) const {}

void Acd_InsertCmpAccess::AddLengthTexts(const tagRPT&, B_CListForm&) {}

// Stops at the first insert that cannot be drawn; forms added before it stay in the list, so a
// false result may come with partly filled forms.
bool Acd_InsertCmpAccess::DrawPositions(const Acd_InsertPosList& positions, B_CListForm& forms) {
  if (!owner) return false;
  for (const tagACD_InsertPos& p : positions)
    if (!owner->DrawPartAt(p, accNodeSheet(node), forms)) return false;
  return true;
}

// The order matters: the positions are settled first, then drawn, and the length texts come last
// because they are set out from the extent of the forms just drawn and from state GetInsertPos
// leaves behind. Clearing the texts first keeps those of an earlier preview from outliving a
// failed one.
bool Acd_InsertCmpAccess::DrawPreview(const tagRPT& pick, B_CListForm& forms) {
  texts.clear();
  Acd_InsertPosList positions;
  if (!GetInsertPos(pick, positions)) return false;
  if (!DrawPositions(positions, forms)) return false;
  if (dimText == 1) AddLengthTexts(pick, forms);
  return true;
}

// Places the same positions the preview shows. A position already taken is passed over and still
// counts as success, so true may come with nothing created. `created` may be null.
bool Acd_InsertCmpAccess::Place(const tagRPT& pick, std::vector<B_FigNode*>* created) {
  Acd_InsertPosList positions;
  if (!owner || !GetInsertPos(pick, positions)) return false;
  BGB_CSheet* sheet = accNodeSheet(node);
  // Read once before the loop, so the positions are compared with the inserts that stood before
  // this call and not with those it creates.
  const std::vector<tagRPT> standing = owner->InsertSpots(sheet);
  for (const tagACD_InsertPos& p : positions) {
    if (Acd_InsertCtrlBase::InsertStandsAt(p, standing)) continue;
    B_FigNode* fig = owner->CreatePartAt(p, sheet, GetFloorLevel(), GetLayer());
    // A failed creation ends the call without undoing the earlier ones; those are already in
    // `created`, which lets the caller deal with them.
    if (!fig) return false;
    if (created) created->push_back(fig);
  }
  return true;
}

double Acd_InsertCmpAccess::GetFloorLevel() const { return owner ? owner->GetFloorLevel() : 0.0; }

int32_t Acd_InsertCmpAccess::GetLayer() const { return owner ? owner->GetLayer() : 0; }

// The node is checked for being alive before its drawing is asked for, since an access object can
// be kept while its figure is deleted. Null makes the distance getters return 0 and the pattern
// getters take their default.
const ZGB_CShoki* Acd_InsertCmpAccess::Shoki() const {
  return node && bfigIsAlive(node) ? ZGB_sCSys.GetShoki(bfigGetNodeZum(node)) : nullptr;
}

// False when the node is no member or has no vector point i; callers rely on this to refuse a
// figure with too few points.
bool Acd_InsertCmpAccess::VectPt3(int i, tagRPT3& out) const {
  Z_CBziComn bzi(node);
  return bzi.GetNode() && bzi.GetVectPoi(i, &out);
}

bool Acd_InsertCmpAccess::VectPt(int i, tagRPT& out) const {
  tagRPT3 p{};
  if (!VectPt3(i, p)) return false;
  out = plan(p);
  return true;
}

// Distances from the insert settings go through this conversion before they are added to plan
// points; adding a raw setting would mix two scales. ToRealLength serves the lengths that are
// printed.
double Acd_InsertCmpAccess::ToSheetLength(double x) const { return accScaleByView3(x, accNodeSheet(node)); }

// Takes the first region of the component that is left with three or more points after tidying,
// and flattens it to height 0. Kinds 16 to 31 are passed over, and a region without an entry in
// the kind list counts as kind 0 and is accepted. False leaves the outline empty.
bool Acd_InsertCmpAccess::GetOutline(Acd_InsertOutline& poly) const {
  poly.RemoveAll();
  ZFG_CRegionList list;
  acdRegionListInit(&list);
  bool found = false;
  if (node && bfigIsAlive(node) && bobjSend(node, ZFG_MSG_REGIONS, &list) == 0) {
    for (int i = 0; i < list.regions.GetNum() && !found; ++i) {
      const int32_t kind = uint32_t(i) < list.items.GetSize() ? list.items[uint32_t(i)] : 0;
      if (kind >= 16 && kind <= 31) continue;
      B_CEntRegion r = acdRegionListAt(&list, i);
      r.Optimize();
      r.Generalize();
      if (r.GetNum() < 3) continue;
      for (int k = 0; k < r.GetNum(); ++k) poly.Add(tagRPT3{r[k].x, r[k].y, 0});
      found = true;
    }
  }
  // Reached on success and on failure alike, since the search loop ends through `found` instead of
  // returning early; an early return above would skip this release.
  acdRegionListFree(&list);
  return found;
}

// Crosses the endless line through a and b with the closed outline; a and b give only position and
// direction. True needs two different crossings, so callers may read out[0] and out[1] after it.
bool Acd_InsertCmpAccess::CrossLine(const Acd_InsertOutline& poly, const tagRPT& a, const tagRPT& b, B_CXptArr& out) {
  out.RemoveAll();
  const std::vector<tagRPT3>& p = poly.Points();
  const double dx = b.x - a.x, dy = b.y - a.y;
  if (p.size() < 2 || lfigCmpr0D(std::hypot(dx, dy)) == 0) return false;
  for (size_t i = 0; i < p.size(); ++i) {
    // The index wraps, so the last point is joined back to the first and the outline need not
    // repeat its start point.
    const tagRPT s = plan(p[i]), e = plan(p[(i + 1) % p.size()]);
    const double ex = e.x - s.x, ey = e.y - s.y;
    const double den = dx * ey - dy * ex;
    if (std::fabs(den) < 1e-12) continue;   // parallel to the line
    // t runs along the line without limits, u along the edge from 0 to 1. With a=(5,5), b=(5,6)
    // and the edge (0,0) to (10,0), den is -10, t is -5 and u is 0.5, which gives the crossing
    // (5,0).
    const double t = ((s.x - a.x) * ey - (s.y - a.y) * ex) / den;
    const double u = ((s.x - a.x) * dy - (s.y - a.y) * dx) / den;
    if (u < -1e-9 || u > 1 + 1e-9) continue;
    const tagRPT x{a.x + dx * t, a.y + dy * t};
    // A line through a corner meets both edges that share it. Keeping the point once stops a mere
    // touch at one corner from passing as the two crossings the result demands.
    bool again = false;
    for (int k = 0; k < out.GetNum(); ++k) again = again || lchkposPtPt(&out[k], &x);
    if (!again) out.Add(x);
  }
  return out.GetNum() >= 2;
}

// Brings the two outermost crossings to places 0 and 1, with the others behind them. A concave
// outline can give four or more crossings, and the inserts belong at the outer two. Two or fewer
// are left as they are.
void Acd_InsertCmpAccess::KeepFarthestPair(B_CXptArr& out) {
  const int n = out.GetNum();
  if (n < 3) return;
  std::vector<tagRPT> p;
  for (int i = 0; i < n; ++i) p.push_back(out[i]);
  double best = lfigLengPtPt(&p[0], &p[1]);
  for (int i = 2; i < n; ++i) {
    const double d0 = lfigLengPtPt(&p[0], &p[i]), d1 = lfigLengPtPt(&p[1], &p[i]);
    // The points lie on one line, so a point nearer to p[0] can widen the pair only by replacing
    // p[0], and otherwise only by replacing p[1]. For 0, 4 and 10 along the line the pair starts
    // as 0 and 4; 10 is nearer to 4 and 10 away from 0, so it takes the place of 4.
    if (lfigCmpr1D(d0, d1) < 0) {
      if (lfigCmpr1D(d1, best) > 0) {
        std::swap(p[0], p[i]);
        best = d1;
      }
    } else if (lfigCmpr1D(d0, best) > 0) {
      std::swap(p[1], p[i]);
      best = d0;
    }
  }
  out.RemoveAll();
  for (const tagRPT& q : p) out.Add(q);
}

// The pair where the outline is crossed square to the line, d from the line's start. For a line
// from (0,0) towards (100,0) and d=30, b is (30,0) and a is (30,-30), so the outline is cut at
// x=30.
bool Acd_InsertCmpAccess::CrossPairAt(const Acd_InsertOutline& poly, const tagRLINE& line, double d, B_CXptArr& out) const {
  out.RemoveAll();
  tagRLINE u{};
  acdLineUnit(line, &u);
  const tagRPT s = u.s, dir{u.e.x - u.s.x, u.e.y - u.s.y};
  const tagRPT b{s.x + d * dir.x, s.y + d * dir.y};
  // With d at zero, b falls on the start and turning one about the other would give no direction,
  // so the start has its own search below.
  if (!lchkposPtPt(&b, &s)) {
    const tagRPT a = square(s, b);
    if (!CrossLine(poly, a, b, out)) return false;
    KeepFarthestPair(out);
    return true;
  }
  // At the line's start: the outline edge through it that lies across the line.
  const tagRPT across = square(u.e, s);
  const std::vector<tagRPT3>& p = poly.Points();
  for (size_t i = 0; i < p.size(); ++i) {
    const tagRLINE edge{plan(p[i]), plan(p[(i + 1) % p.size()])};
    // At a corner the outline's side edge also touches the start; the next test drops it because
    // it does not run across.
    if (!lchkposPtOnSeg(&s, &edge)) continue;
    const double ex = edge.e.x - edge.s.x, ey = edge.e.y - edge.s.y;
    const double cx = across.x - s.x, cy = across.y - s.y;
    // `across` lies one unit from the start, so after division by the edge's length the cross
    // product is the sine of the angle between them, and the tolerance does not depend on how long
    // the edge is.
    if (lfigCmpr0D((ex * cy - ey * cx) / std::max(1e-12, std::hypot(ex, ey))) != 0) continue;
    out.Add(edge.s);
    out.Add(edge.e);
    return true;
  }
  return false;
}

// Moves a back by ca and b on by cb along their common line; negative values draw them in. (0,0)
// and (10,0) with 2 and 2 become -2 and 12, while -6 and -6 give 6 and 4, so the ends change
// places. Coinciding points have no direction and stay unmoved.
void Acd_InsertCmpAccess::FatSeg(tagRPT& a, tagRPT& b, double ca, double cb) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  if (len <= 0) return;
  const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
  a = {a.x - ux * ca, a.y - uy * ca};
  b = {b.x + ux * cb, b.y + uy * cb};
}

// s and e are copies, so the caller's crossings keep their place on the outline and can be used
// again after the pair has been pushed out by c.
void Acd_InsertCmpAccess::AddPair(Acd_InsertPosList& positions, tagRPT s, tagRPT e, double c, double angle) {
  FatSeg(s, e, c, c);
  positions.push_back({s.x, s.y, angle});
  positions.push_back({e.x, e.y, angle});
}

// Codes 1 to 4 are the middles of the low x, high y, high x and low y sides; 5 to 8 are the
// corners from (x1, y1) by way of (x2, y1) and round. Another code, 0 included, gives the centre.
// The position patterns below are written in these codes.
tagRPT& Acd_InsertCmpAccess::AreaPoint(tagRPT& out, const tagRAREA& r, int code) {
  const double mx = (r.x1 + r.x2) / 2, my = (r.y1 + r.y2) / 2;
  switch (code) {
    case 1: out = {r.x1, my}; break;
    case 2: out = {mx, r.y2}; break;
    case 3: out = {r.x2, my}; break;
    case 4: out = {mx, r.y1}; break;
    case 5: out = {r.x1, r.y1}; break;
    case 6: out = {r.x2, r.y1}; break;
    case 7: out = {r.x2, r.y2}; break;
    case 8: out = {r.x1, r.y2}; break;
    default: out = {mx, my}; break;
  }
  return out;
}

// Measures the forms in a frame turned about c by c.angle. Callers pass the negative of the
// component's angle, so a slanted component gets a rectangle that fits its own sides, and they
// turn points taken from that rectangle back by the positive angle.
void Acd_InsertCmpAccess::GetFormArea(const B_CListForm& forms, const tagACD_InsertPos& c, tagRAREA& r) const {
  std::vector<int32_t> skip;
  GetSkipLayers(skip);
  // Starts inside out so that the first extent replaces it. If no form is measured it stays that
  // way, with x1 greater than x2, which GetEquipPos tests for.
  r = {1e50, 1e50, -1e50, -1e50};
  const tagRPT centre{c.x, c.y};
  const bool turn = lfigCmprAng(c.angle, 0.0) != 0;
  for (const B_CListForm::Node* n = forms.GetFirstNode(); n; n = forms.GetNextNode(n)) {
    const B_CFormVctPt& f = *n->form;
    bool skipped = false;
    // Layer 0 in the skip list is ignored, so a layer that was not found cannot exclude forms
    // drawn on layer 0.
    for (int32_t l : skip) skipped = skipped || (l != 0 && f.layer == l);
    if (skipped) continue;
    // A copy of the form, turned into the component's frame; its extent widens the area.
    B_CForm copy(BFORM_POLYLINE, 0);
    for (uint32_t i = 0; i < f.GetNum(); ++i) {
      tagRPT p = plan(f.GetPt(i));
      if (turn) p = turned(p, centre, c.angle);
      copy.Poly3().push_back({p.x, p.y, 0});
    }
    tagRAREA a;
    if (!copy.ExistArea(&a)) continue;
    r.x1 = std::min(r.x1, a.x1);
    r.y1 = std::min(r.y1, a.y1);
    r.x2 = std::max(r.x2, a.x2);
    r.y2 = std::max(r.y2, a.y2);
  }
}

// ---- free geometry ----------------------------------------------------------------------------

bool acdInsertIsPlumbSeg(const tagRPT3& a, const tagRPT3& b) {
  // Upright means one plan point at two heights. Two fully equal points do not count, so a caller
  // that needs a plan direction has to test for those separately.
  const tagRPT pa = plan(a), pb = plan(b);
  return lchkposPtPt(&pa, &pb) && lfigCmpr1D(a.z, b.z) != 0;
}

// Gives the two ends at p[1] and p[3], with p[0] and p[2] as the points to head for, so p[1] to
// p[0] and p[3] to p[2] both run inwards. False when the ends coincide in plan, as no axis
// direction exists then.
bool acdInsertUnitPoints(B_FigNode* node, tagRPT p[4]) {
  Z_CBziComn bzi(node);
  tagRPT3 a{}, b{};
  if (!bzi.GetNode() || !bzi.GetVectPoi(0, &a) || !bzi.GetVectPoi(1, &b)) return false;
  // Ends 1 and 3 of the unit, each measured towards the other end.
  p[1] = plan(a);
  p[3] = plan(b);
  p[0] = plan(b);
  p[2] = plan(a);
  return !lchkposPtPt(&p[1], &p[3]);
}

double acdInsertHagAngle(B_FigNode* node) {
  tagRPT p[4];
  // The ハゴイタ part's axis runs from its first end (point 2) to its second (point 3).
  return acdInsertUnitPoints(node, p) ? acdInsertReadAngle(lfigGetPtPtAng(&p[2], &p[3])) : 0.0;
}

// Runs from the second end to the first, the reverse of the ハゴイタ angle, before it is brought to
// the reading angle. A unit without usable points gives 0.
double acdInsertKakuDumpAngle(B_FigNode* node) {
  tagRPT p[4];
  return acdInsertUnitPoints(node, p) ? acdInsertReadAngle(lfigGetPtPtAng(&p[0], &p[1])) : 0.0;
}

double acdInsertMaruDumpAngle(B_FigNode* node) {
  tagRPT p[4];
  return acdInsertUnitPoints(node, p) ? acdInsertReadAngle(lfigGetPtPtAng(&p[1], &p[2])) : 0.0;
}

// ---- straight members -------------------------------------------------------------------------

Acd_InsertCmpAccessChkn::~Acd_InsertCmpAccessChkn() = default;

// An even cycle count snaps to the member's first end, an odd one to its second, so stepping the
// count alternates between them. `base` is untouched on failure.
bool Acd_InsertCmpAccessChkn::SnapPoint(const tagRPT&, tagRPT& base) {
  tagRPT p{};
  if (!VectPt(cycleCount % 2 != 0 ? 1 : 0, p)) return false;
  base = p;
  return true;
}

// Adds the two lengths from the insert to the ends of the stretch a to b. A reference point, when
// there is one, first replaces an end of that stretch by its foot. Without a foot for the pick, no
// text is added.
void Acd_InsertCmpAccess::AddStretchTexts(tagRPT3 a, tagRPT3 b, const tagRPT& pick, B_CListForm& forms) {
  if (refPoint) {
    const tagRVCT3 line{a, b};
    tagRPT3 f{};
    if (lpt3dVertToLine(refPoint, &line, &f) == 1 && !lchkpos3dPtPt(&f, &a)) {
      const double lab = lfig3dLengPtPt(&a, &b), laf = lfig3dLengPtPt(&a, &f);
      const bool same = lab > 0 && laf > 0 &&
                        std::fabs((b.x - a.x) / lab - (f.x - a.x) / laf) < 1e-6 &&
                        std::fabs((b.y - a.y) / lab - (f.y - a.y) / laf) < 1e-6 &&
                        std::fabs((b.z - a.z) / lab - (f.z - a.z) / laf) < 1e-6;
      // If the foot lies from a in the direction of b, it replaces a; behind a, it replaces b. On
      // a stretch from 0 to 100 with the foot at 30, the stretch measured becomes 30 to 100, and
      // an insert at 50 gives 20 and 50 before conversion.
      if (same) a = f;
      else b = f;
    }
  }
  // Measured as the rectangular duct measures its stretch (the same figure).
  Acd_InsertCmpAccessKakuDuct m(node, owner);
  tagRPT foot{};
  double angle = 0, l1 = 0, l2 = 0;
  if (!m.MeasureAt(tagRVCT3{a, b}, pick, foot, angle, l1, l2)) return;
  tagRAREA r{};
  // Measured in the frame of the text, so the middle of the low y side is just below the insert as
  // the text is read; turning it back by the angle puts it on the plan. The forms must already
  // hold the drawn insert.
  GetFormArea(forms, {foot.x, foot.y, -angle}, r);
  tagRPT t{};
  AreaPoint(t, r, 4);
  t = turned(t, foot, angle);
  m.AddLengthForms(forms, t, angle, l1, l2, 7, 5);
  // The measuring object gathers the texts in its own list, which ends with it, so they are copied
  // to this object.
  for (const B_CFormString& s : m.LengthTexts()) texts.push_back(s);
}

void Acd_InsertCmpAccessChkn::AddLengthTexts(const tagRPT& pick, B_CListForm& forms) {
  tagRPT3 a{}, b{};
  if (!VectPt3(0, a) || !VectPt3(1, b)) return;
  AddStretchTexts(a, b, pick, forms);
}

double Acd_InsertCmpAccessKakuDuct::GetDuctHanare() const {
  const ZGB_CShoki* shoki = Shoki();
  const ZGB_CInsertBlock* block = shoki ? zgbInsertBlock(shoki) : nullptr;
  return block ? ToSheetLength(block->rectDist.ductHanare) : 0.0;
}

double Acd_InsertCmpAccessKakuDuct::ToRealLength(double x) const { return accScaleByView2(x, accNodeSheet(node)); }

// Sets a pair on both sides of the duct at the foot of the pick. A pick with no foot on the axis,
// or a duct whose ends coincide in plan, gives nothing.
bool Acd_InsertCmpAccessKakuDuct::GetInsertPos(const tagRPT& pick, Acd_InsertPosList& positions) {
  tagRPT a{}, b{};
  if (!VectPt(0, a) || !VectPt(1, b) || lchkposPtPt(&a, &b)) return false;
  tagRPT f{};
  if (!acdInsertFootOnSeg({a, b}, pick, f)) return false;
  const double c = GetDuctHanare();
  Acd_InsertOutline poly;
  if (!GetOutline(poly)) return false;
  // The line across the duct through the foot, its crossings with the outline pushed out by the
  // clearance (a negative one pulls them in).
  const tagRPT across = square(b, f);
  B_CXptArr x;
  // The second point of the cutting line is an axis end turned a quarter about the foot. If the
  // foot lies on b that turn yields b itself, so a is used instead.
  if (!CrossLine(poly, f, lchkposPtPt(&across, &f) ? square(a, f) : across, x)) return false;
  KeepFarthestPair(x);
  tagRPT p0 = x[0], p1 = x[1];
  // Ordered before the clearance is applied, because a large negative clearance could carry the
  // points past each other and spoil the test of sides.
  leftFirst(p0, p1, a, b);
  FatSeg(p0, p1, c, c);
  // Pulling both points in must leave a gap between them. For a width of 300 and a clearance of
  // -150 the limit is 300 and the duct is refused, since both inserts would meet on the axis.
  if (lfigCmpr1D(c, 0.0) < 0 && lfigCmpr1D(lfigLengPtPt(&x[0], &x[1]), -2 * c) <= 0) return false;
  const double angle = acdInsertReadAngle(lfigGetPtPtAng(&a, &b));
  positions.push_back({p0.x, p0.y, angle});
  positions.push_back({p1.x, p1.y, angle});
  return true;
}

// Lengths follow the slope: the foot gets its height by its share of the plan length. From (0,0,0)
// to (300,0,400) with the foot at (150,0), the height is 200 and both lengths are 250 before
// conversion. A stretch without plan length takes the start's height.
void Acd_InsertCmpAccessKakuDuct::MeasureEnds(const tagRVCT3& line, const tagRPT& foot, double& l1, double& l2) const {
  const tagRPT a = plan(line.s), b = plan(line.e);
  const double ab = lfigLengPtPt(&a, &b);
  const double t = ab > 0 ? lfigLengPtPt(&a, &foot) / ab : 0.0;
  const tagRPT3 under{foot.x, foot.y, line.s.z + t * (line.e.z - line.s.z)};
  l1 = ToRealLength(lfig3dLengPtPt(&under, &line.s));
  l2 = ToRealLength(lfig3dLengPtPt(&under, &line.e));
}

bool Acd_InsertCmpAccessKakuDuct::MeasureAt(const tagRVCT3& line, const tagRPT& pick, tagRPT& foot, double& angle,
                                            double& l1, double& l2, tagRVCT3* out) const {
  tagRVCT3 l = line;
  if (!acdInsertFootOnSeg({plan(l.s), plan(l.e)}, pick, foot)) return false;
  const tagRPT a = plan(l.s), b = plan(l.e);
  const double raw = lfigGetPtPtAng(&a, &b);
  angle = acdInsertReadAngle(raw);
  // When the reading angle differs from the true direction the text runs against the line, so the
  // ends are exchanged; l1 then still belongs to the end where the reading direction starts. `out`
  // receives the line in that order.
  if (lfigCmprAng(angle, raw) != 0) std::swap(l.s, l.e);
  MeasureEnds(l, foot, l1, l2);
  if (out) *out = l;
  return true;
}

// Fills `texts` and leaves the form list alone. Both texts share the point t and differ by the
// code put into bits 16 to 19 of their flags; code -1 omits a text. Lengths are rounded to whole
// numbers in brackets, 1234.6 becoming (1235).
void Acd_InsertCmpAccessKakuDuct::AddLengthForms(B_CListForm&, const tagRPT& t, double angle, double l1, double l2,
                                                 int code1, int code2) {
  B_CFormString s;
  s.str = BGB_sCSys.word.GetStringAttr(3);
  s.str.spacing = 0;
  s.str.ratio = 80;
  s.str.frame = 0;
  s.str.angle = angle;
  s.str.x = t.x;
  s.str.y = t.y;
  char buf[32];
  auto add = [&](int code, double v) {
    if (code == -1) return;
    B_CFormString one = s;
    one.str.flags = (one.str.flags & ~0xF0000u) | (uint32_t(code & 0xF) << 16);
    std::snprintf(buf, sizeof buf, "(%.0f)", v);
    one.text = buf;
    texts.push_back(one);
  };
  add(code1, l1);
  add(code2, l2);
}

// A single insert on the axis itself, so neither outline nor clearance is needed; the member must
// have a plan direction to take the angle from.
bool Acd_InsertCmpAccessMaruDuct_PipeChkn::GetInsertPos(const tagRPT& pick, Acd_InsertPosList& positions) {
  tagRPT a{}, b{}, f{};
  if (!VectPt(0, a) || !VectPt(1, b) || lchkposPtPt(&a, &b)) return false;
  if (!acdInsertFootOnSeg({a, b}, pick, f)) return false;
  positions.push_back({f.x, f.y, acdInsertReadAngle(lfigGetPtPtAng(&a, &b))});
  return true;
}

// ---- rectangular fittings ---------------------------------------------------------------------

Acd_InsertCmpAccessKakuDuctErubo::Acd_InsertCmpAccessKakuDuctErubo(B_FigNode* node, Acd_InsertCtrlBase* owner)
    : Acd_InsertCmpAccessKakuDuct(node, owner, 0) {
  // DrawPreview asks for length texts only when this is 1, so an elbow previews without them.
  dimText = 0;
}

bool Acd_InsertCmpAccessKakuDuctErubo::ElbowPoints(tagRPT& p1, tagRPT& p0, tagRPT& p3) const {
  // The part keeps each leg as its end and a point along its axis beyond the corner: the corner
  // is where the two lines meet.
  tagRPT a{}, b{}, c{}, d{};
  if (!VectPt(0, a) || !VectPt(1, b) || !VectPt(2, c) || !VectPt(3, d)) return false;
  const double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - c.x, vy = d.y - c.y;
  const double den = ux * vy - uy * vx;
  if (std::fabs(den) < 1e-12) return false;   // legs in line: no bend
  // With a=(0,0), b=(60,0), c=(50,50) and d=(50,-10), den is -3600 and t is 3000/3600, which puts
  // the corner at (50,0). b and d give direction only, and the legs' outer ends are a and c.
  const double t = ((c.x - a.x) * vy - (c.y - a.y) * vx) / den;
  p0 = {a.x + ux * t, a.y + uy * t};
  p1 = a;
  p3 = c;
  return !lchkposPtPt(&p0, &p1) && !lchkposPtPt(&p0, &p3);
}

bool Acd_InsertCmpAccessKakuDuctErubo::GetInsertPos(const tagRPT&, Acd_InsertPosList& positions) {
  // The elbow's corner, where the axes of its two legs meet, and a point on each leg.
  tagRPT p1{}, p0{}, p3{};
  if (!ElbowPoints(p1, p0, p3)) return false;
  const double a1 = lfigGetPtPtAng(&p0, &p1), a3 = lfigGetPtPtAng(&p0, &p3);
  const double theta = lfigNormlzAng(a3 - a1);
  // Half the angle between the legs turns p1 onto their bisector. Whether the legs are taken as 90
  // or as 270 degrees apart, the result lies on the same line, only on the other side of the
  // corner, and the endless cutting line makes that no difference.
  const tagRPT q = turned(p1, p0, theta / 2.0);
  Acd_InsertOutline poly;
  if (!GetOutline(poly)) return false;
  B_CXptArr x;
  if (!CrossLine(poly, q, p0, x)) return false;
  KeepFarthestPair(x);
  // One insert goes outside the corner and one inside, both pushed away along the bisector. They
  // are left at angle 0, as neither leg's direction applies to both.
  AddPair(positions, x[0], x[1], GetDuctHanare(), 0.0);
  return true;
}

// The part has two stretches, from point 1 to 0 and from 3 to 2. The first is preferred when the
// pick has a foot on it, even if the second is nearer. On a false result the outputs still hold
// the second stretch and must not be used.
bool Acd_InsertCmpAccessKakuDuctSCV::GetMeasureLine(tagRVCT3& line3, tagRLINE& line, const tagRPT& pick) const {
  tagRPT3 p[4];
  for (int i = 0; i < 4; ++i)
    if (!VectPt3(i, p[i])) return false;
  tagRPT f{};
  line = {plan(p[1]), plan(p[0])};
  line3 = {p[1], p[0]};
  if (acdInsertFootOnSeg(line, pick, f)) return true;
  line = {plan(p[3]), plan(p[2])};
  line3 = {p[3], p[2]};
  return acdInsertFootOnSeg(line, pick, f);
}

bool Acd_InsertCmpAccessKakuDuctSCV::SnapPoint(const tagRPT& cursor, tagRPT& base) {
  tagRVCT3 l3{};
  tagRLINE l{};
  if (!GetMeasureLine(l3, l, cursor)) return false;
  base = cycleCount % 2 != 0 ? l.e : l.s;
  return true;
}

// Uses the same stretch as SnapPoint and the length texts, so the three agree for a pick. A foot
// on the stretch's start takes the outline edge there as the pair, through CrossPairAt.
bool Acd_InsertCmpAccessKakuDuctSCV::GetInsertPos(const tagRPT& pick, Acd_InsertPosList& positions) {
  tagRVCT3 l3{};
  tagRLINE l{};
  tagRPT f{};
  if (!GetMeasureLine(l3, l, pick) || !acdInsertFootOnSeg(l, pick, f)) return false;
  const double angle = acdInsertReadAngle(lfigGetPtPtAng(&l.s, &l.e));
  Acd_InsertOutline poly;
  if (!GetOutline(poly)) return false;
  B_CXptArr x;
  if (!CrossPairAt(poly, l, lfigLengPtPt(&l.s, &f), x)) return false;
  AddPair(positions, x[0], x[1], GetDuctHanare(), angle);
  return true;
}

void Acd_InsertCmpAccessKakuDuctSCV::AddLengthTexts(const tagRPT& pick, B_CListForm& forms) {
  tagRVCT3 l3{};
  tagRLINE l{};
  if (GetMeasureLine(l3, l, pick)) AddStretchTexts(l3.s, l3.e, pick, forms);
}

// Each leg is run on past its second point by its own length, so that point becomes its middle:
// p[1]=(0,0) and p[0]=(40,0) give a leg from 0 to 80.
bool Acd_InsertCmpAccessKakuDuctHarimaki::Legs(tagRLINE& a, tagRLINE& b) const {
  tagRPT p[4];
  for (int i = 0; i < 4; ++i)
    if (!VectPt(i, p[i])) return false;
  a = {p[1], {2 * p[0].x - p[1].x, 2 * p[0].y - p[1].y}};
  b = {p[3], {2 * p[2].x - p[3].x, 2 * p[2].y - p[3].y}};
  return true;
}

// The extended legs exist in plan only, so both ends take the height of one of the leg's own
// points and the measured lengths are level ones. Legs has read the same points, so the two height
// reads need no check of their own.
bool Acd_InsertCmpAccessKakuDuctHarimaki::GetMeasureLine(tagRVCT3& line3, tagRLINE& line, const tagRPT& pick) const {
  tagRLINE a{}, b{};
  tagRPT f{};
  if (!Legs(a, b)) return false;
  tagRPT3 p0{}, p2{};
  VectPt3(0, p0);
  VectPt3(2, p2);
  if (acdInsertFootOnSeg(a, pick, f)) {
    line = a;
    line3 = {{a.s.x, a.s.y, p0.z}, {a.e.x, a.e.y, p0.z}};
    return true;
  }
  if (!acdInsertFootOnSeg(b, pick, f)) return false;
  line = b;
  line3 = {{b.s.x, b.s.y, p2.z}, {b.e.x, b.e.y, p2.z}};
  return true;
}

bool Acd_InsertCmpAccessKakuDuctHarimaki::SnapPoint(const tagRPT& cursor, tagRPT& base) {
  tagRVCT3 l3{};
  tagRLINE l{};
  if (!GetMeasureLine(l3, l, cursor)) return false;
  // Both counts of the cycle give the leg's outer start; its far end is a computed point and is
  // not offered for snapping.
  base = l.s;
  return true;
}

// Sets one pair on the picked leg and a matching pair on the other, at equal distance from their
// starts. It also settles `textBase`, which AddLengthTexts reads, so it must run before that
// method.
bool Acd_InsertCmpAccessKakuDuctHarimaki::GetInsertPos(const tagRPT& pick, Acd_InsertPosList& positions) {
  tagRLINE la{}, lb{};
  tagRPT f{};
  if (!Legs(la, lb)) return false;
  if (!acdInsertFootOnSeg(la, pick, f)) {
    // From here on la is the picked leg and lb the other, whichever of the two was met.
    std::swap(la, lb);
    if (!acdInsertFootOnSeg(la, pick, f)) return false;
  }
  Acd_InsertOutline poly;
  if (!GetOutline(poly)) return false;
  const double c = GetDuctHanare();
  const double d = lfigLengPtPt(&la.s, &f);
  B_CXptArr x;
  if (!CrossPairAt(poly, la, d, x)) return false;
  const double angleA = acdInsertReadAngle(lfigGetPtPtAng(&la.s, &la.e));
  AddPair(positions, x[0], x[1], c, angleA);
  // The length text stands below the first pair.
  const tagRPT m{(x[0].x + x[1].x) / 2, (x[0].y + x[1].y) / 2};
  // Only the pair just added is drawn, into a list of its own. Measuring the preview's forms would
  // take in the pair on the other leg too and move the text away from the pick.
  B_CListForm tmp;
  if (DrawPositions(Acd_InsertPosList(positions.end() - 2, positions.end()), tmp)) {
    tagRAREA r{};
    GetFormArea(tmp, {m.x, m.y, -angleA}, r);
    tagRPT t{};
    AreaPoint(t, r, 4);
    textBase = turned(t, m, angleA);
  } else {
    textBase = m;
  }
  const double lenB = lfigLengPtPt(&lb.s, &lb.e);
  // The other leg may be shorter, so the distance stops at its end: with d at 120 and a length of
  // 80, the second pair stands at 80.
  const double eb = lfigCmpr1D(d, lenB) < 1 ? d : lenB;
  if (!CrossPairAt(poly, lb, eb, x)) return false;
  AddPair(positions, x[0], x[1], c, acdInsertReadAngle(lfigGetPtPtAng(&lb.s, &lb.e)));
  return true;
}

// Places the texts at the stored point instead of measuring `forms` as AddStretchTexts does,
// because those forms hold the pairs of both legs.
void Acd_InsertCmpAccessKakuDuctHarimaki::AddLengthTexts(const tagRPT& pick, B_CListForm& forms) {
  tagRVCT3 l3{};
  tagRLINE l{};
  tagRPT foot{};
  double angle = 0, l1 = 0, l2 = 0;
  if (!GetMeasureLine(l3, l, pick) || !MeasureAt(l3, pick, foot, angle, l1, l2)) return;
  AddLengthForms(forms, textBase, angle, l1, l2, 7, 5);
}

// ---- polylines --------------------------------------------------------------------------------

namespace {

// The insert of a polyline member for a pick: at its foot on the nearest segment the foot falls
// on (a later segment as near wins), turned to that segment's reading angle; segments upright in
// plan take none. seg: the segment's index.
bool nearestSegPos(B_FigNode* node, const tagRPT& pick, tagACD_InsertPos& at, int& seg) {
  Z_CBziComn bzi(node);
  const int n = bzi.GetNode() ? bzi.GetVectPoiNum() : 0;
  bool found = false;
  double best = 0;
  for (int i = 0; i + 1 < n; ++i) {
    tagRPT3 a{}, b{};
    if (!bzi.GetVectPoi(i, &a) || !bzi.GetVectPoi(i + 1, &b) || acdInsertIsPlumbSeg(a, b)) continue;
    const tagRLINE s{plan(a), plan(b)};
    // The upright test lets two fully equal points through, so a segment of no length is dropped
    // here before its angle is asked for.
    if (lchkposPtPt(&s.s, &s.e)) continue;
    tagRPT f{};
    if (!acdInsertFootOnSeg(s, pick, f)) continue;
    const double d = lfigLengPtPt(&pick, &f);
    if (found && lfigCmpr1D(d, best) > 0) continue;
    found = true;
    best = d;
    at = {f.x, f.y, acdInsertReadAngle(lfigGetPtPtAng(&s.s, &s.e))};
    seg = i;
  }
  return found;
}

}  // namespace

bool Acd_InsertCmpAccessChknFlex::GetInsertPos(const tagRPT& pick, Acd_InsertPosList& positions) {
  tagACD_InsertPos at;
  int seg = 0;
  if (!nearestSegPos(node, pick, at, seg)) return false;
  positions.push_back(at);
  return true;
}

bool Acd_InsertCmpAccessChknReibai::GetInsertPos(const tagRPT& pick, Acd_InsertPosList& positions) {
  tagACD_InsertPos at;
  int seg = 0;
  if (!nearestSegPos(node, pick, at, seg)) return false;
  // Remembered for AddLengthTexts, which has no segment of its own to go by and would otherwise
  // measure another part of the pipe than the one that took the insert.
  segIndex = seg;
  positions.push_back(at);
  return true;
}

void Acd_InsertCmpAccessChknReibai::AddLengthTexts(const tagRPT& pick, B_CListForm& forms) {
  // The segment that received the insert, measured as a straight stretch.
  tagRPT3 a{}, b{};
  if (VectPt3(segIndex, a) && VectPt3(segIndex + 1, b)) AddStretchTexts(a, b, pick, forms);
}

// ---- the ハゴイタ part ------------------------------------------------------------------------

int Acd_InsertCmpAccessKakuDuctHag::GetPattern() const {
  // Counts 1 and 2 give patterns 0 and 1; any other count, and a drawing without settings, gives
  // the three-point pattern 2.
  const ZGB_CInsertHang* h = hangOf(Shoki(), ZGB_HANG_HAGOITA);
  const int count = h ? h->count : 3;
  return count == 1 ? 0 : count == 2 ? 1 : 2;
}

double Acd_InsertCmpAccessKakuDuctHag::GetHanare() const {
  const ZGB_CInsertHang* h = hangOf(Shoki(), ZGB_HANG_HAGOITA);
  return h ? ToSheetLength(h->hanare) : 0.0;
}

double Acd_InsertCmpAccessKakuDuctHag::Angle() const { return acdInsertHagAngle(node); }

bool Acd_InsertCmpAccessKakuDuctHag::PosOne(Acd_InsertPosList& positions) const {
  tagRPT p[4];
  if (!acdInsertUnitPoints(node, p)) return false;
  positions.push_back({p[2].x, p[2].y, Angle()});
  return true;
}

// Cuts the outline square to the axis at the part's first end and moves both crossings away from
// the axis by the clearance.
bool Acd_InsertCmpAccessKakuDuctHag::PosTwo(Acd_InsertPosList& positions) const {
  tagRPT p[4];
  Acd_InsertOutline poly;
  if (!acdInsertUnitPoints(node, p) || !GetOutline(poly)) return false;
  B_CXptArr x;
  if (!CrossLine(poly, p[2], square(p[3], p[2]), x)) return false;
  KeepFarthestPair(x);
  const double c = GetHanare(), angle = Angle();
  for (int i = 0; i < 2; ++i) {
    tagRPT s = p[2], e = x[i];
    // s is a fresh copy of the end point and stays in place, so the clearance is applied outwards
    // from the axis on both sides.
    FatSeg(s, e, 0, c);
    positions.push_back({e.x, e.y, angle});
  }
  return true;
}

// The pair of PosTwo, then a third insert beyond the far end along the axis. The unit points are
// read again without a test because PosTwo fails when they cannot be had.
bool Acd_InsertCmpAccessKakuDuctHag::PosThree(Acd_InsertPosList& positions) const {
  if (!PosTwo(positions)) return false;
  tagRPT p[4];
  acdInsertUnitPoints(node, p);
  tagRPT s = p[2], e = p[3];
  FatSeg(s, e, 0, GetHanare());
  positions.push_back({e.x, e.y, Angle()});
  return true;
}

bool Acd_InsertCmpAccessKakuDuctHag::GetInsertPos(const tagRPT&, Acd_InsertPosList& positions) {
  switch (GetPattern()) {
    case 0: return PosOne(positions);
    case 1: return PosTwo(positions);
    default: return PosThree(positions);
  }
}

// ---- dampers and VAV/CAV units ----------------------------------------------------------------

const ZGB_CInsertHang* Acd_InsertCmpAccessKakuDuctDump::Hang(const ZGB_CShoki* shoki) const {
  return hangOf(shoki, ZGB_HANG_DAMPER);
}

const ZGB_CInsertHang* Acd_InsertCmpAccessKakuDuctVAV_CAV::Hang(const ZGB_CShoki* shoki) const {
  // Stands where the damper class names its own entry; the count, clearance and hanging distance
  // are read through Hang, so the position rules themselves are shared.
  return hangOf(shoki, ZGB_HANG_VAV_CAV);
}

bool Acd_InsertCmpAccessKakuDuctDump::IsFourPoint(const ZGB_CShoki* shoki) const {
  const ZGB_CInsertHang* h = Hang(shoki);
  // Two points need a count of exactly 2; missing settings or another count lead to four.
  return !h || h->count != 2;
}

double Acd_InsertCmpAccessKakuDuctDump::GetHanare(const ZGB_CShoki* shoki) const {
  const ZGB_CInsertHang* h = Hang(shoki);
  return h ? ToSheetLength(h->hanare) : 0.0;
}

double Acd_InsertCmpAccessKakuDuctDump::GetTsuriPos(const ZGB_CShoki* shoki) const {
  const ZGB_CInsertHang* h = Hang(shoki);
  return h ? ToSheetLength(h->tsuriPos) : 0.0;
}

// Takes the width from the outline edge at the first end, then carries the pair to the middle of
// the unit, so a body that widens between its ends does not alter the spacing.
bool Acd_InsertCmpAccessKakuDuctDump::PosTwo(Acd_InsertPosList& positions, const ZGB_CShoki* shoki) const {
  tagRPT p[4];
  Acd_InsertOutline poly;
  if (!acdInsertUnitPoints(node, p) || !GetOutline(poly)) return false;
  const tagRPT far = Round() ? p[2] : p[3];
  const tagRPT m{(p[1].x + far.x) / 2, (p[1].y + far.y) / 2};
  B_CXptArr x;
  if (!CrossPairAt(poly, {p[1], m}, 0, x)) return false;
  tagRPT s = x[0], e = x[1];
  leftFirst(s, e, p[1], far);
  const double c = GetHanare(shoki);
  FatSeg(s, e, c, c);
  // For a rectangular unit this is half the way between the ends: with ends at 0 and 200 the pair
  // found at 0 is moved by 100.
  const double dx = m.x - p[1].x, dy = m.y - p[1].y;
  const double angle = Round() ? acdInsertMaruDumpAngle(node) : acdInsertKakuDumpAngle(node);
  positions.push_back({s.x + dx, s.y + dy, angle});
  positions.push_back({e.x + dx, e.y + dy, angle});
  return true;
}

// Puts a pair at the hanging distance in from either end. For a rectangular unit with ends at 0
// and 200 and a distance of 30, the pairs stand at 30 and 170.
bool Acd_InsertCmpAccessKakuDuctDump::PosFour(Acd_InsertPosList& positions, const ZGB_CShoki* shoki) const {
  tagRPT p[4];
  Acd_InsertOutline poly;
  if (!acdInsertUnitPoints(node, p) || !GetOutline(poly)) return false;
  const double c = GetHanare(shoki), h = GetTsuriPos(shoki);
  const double angle = Round() ? acdInsertMaruDumpAngle(node) : acdInsertKakuDumpAngle(node);
  const tagRLINE lines[2] = {Round() ? tagRLINE{p[1], p[2]} : tagRLINE{p[1], p[0]},
                             Round() ? tagRLINE{p[2], p[1]} : tagRLINE{p[3], p[2]}};
  for (const tagRLINE& l : lines) {
    B_CXptArr x;
    if (!CrossPairAt(poly, l, h, x)) return false;
    tagRPT s = x[0], e = x[1];
    // Ordered by one direction for both pairs. The second line runs the opposite way, and ordering
    // by it would list that pair right to left.
    leftFirst(s, e, p[1], Round() ? p[2] : p[3]);
    AddPair(positions, s, e, c, angle);
  }
  return true;
}

bool Acd_InsertCmpAccessKakuDuctDump::GetInsertPos(const tagRPT&, Acd_InsertPosList& positions) {
  const ZGB_CShoki* shoki = Shoki();
  return IsFourPoint(shoki) ? PosFour(positions, shoki) : PosTwo(positions, shoki);
}

// ---- equipment and air-outlet boxes -----------------------------------------------------------

Acd_InsertCmpAccessShiftCtrl::~Acd_InsertCmpAccessShiftCtrl() = default;
Acd_InsertCmpAccessCmpBase::~Acd_InsertCmpAccessCmpBase() = default;

// Finds the layer whose forms GetFormArea is to leave out, so that lines drawn there do not widen
// the rectangle the inserts are set from. The group it is looked up in depends on the component's
// kind, and a lookup that finds nothing adds no layer.
void Acd_InsertCmpAccessCmpBase::GetSkipLayers(std::vector<int32_t>& layers) const {
  const uint32_t ex = node ? accFigNodeKindEx(node) : 0;
  const int32_t group = ex == 0x50120 ? 4 : ex == 0x60120 ? 5 : int32_t(BGB_sCSys.curEquip) - 1;
  const int32_t l = node ? bgbLayerFind(bfigGetNodeZum(node), group, "機器基準線") : 0;
  if (l > 0) layers.push_back(l);
}

bool Acd_InsertCmpAccessCmpBase::GetPatternPos(const tagACD_InsertPos&, const tagRAREA&, Acd_InsertPosList&) {
  return false;
}

// Point 0 of the base form is the component's origin and point 1 gives the direction of its axis.
// The result of the draw message is not tested here; a component that draws nothing is caught by
// GetEquipPos through its empty area.
bool Acd_InsertCmpAccessCmpBase::GetBasePolygon(B_CListForm& forms, tagRPT& o, tagRPT& x) const {
  B_CFormVctPt base;
  if (!node || !bfigIsAlive(node) || !bobjGetForm(node, &base) || base.GetNum() < 2) return false;
  o = plan(base.GetPt(0));
  x = plan(base.GetPt(1));
  // The component draws its outline as it lies (no point taken to the origin).
  LFG_CMtrans hold;
  lmtransSetIdentity();
  ZCO_DrawFormsRec r;
  r.sheet = accNodeSheet(node);
  r.forms = &forms;
  bobjSend(node, ZCO_MSG_DRAW_FORMS, &r);
  return true;
}

// The angle given to the inserts, brought to the reading angle. GetEquipPos turns the positions by
// the unadjusted angle instead, since a reading angle turned half round would mirror them through
// the origin.
double Acd_InsertCmpAccessCmpBase::GetBaseAngle() const {
  B_CFormVctPt base;
  if (!node || !bfigIsAlive(node) || !bobjGetForm(node, &base) || base.GetNum() < 2) return 0.0;
  const tagRPT o = plan(base.GetPt(0)), x = plan(base.GetPt(1));
  return acdInsertReadAngle(lfigGetPtPtAng(&o, &x));
}

// Works in three steps: the drawn forms are measured as if the component lay unturned, the pattern
// is set on that upright rectangle, and the new positions are turned back about the origin.
bool Acd_InsertCmpAccessCmpBase::GetEquipPos(Acd_InsertPosList& positions) {
  B_CListForm forms;
  tagRPT o{}, x{};
  if (!GetBasePolygon(forms, o, x)) return false;
  const double theta = lfigGetPtPtAng(&o, &x);
  const tagACD_InsertPos c{o.x, o.y, -theta};
  tagRAREA r{};
  GetFormArea(forms, c, r);
  if (r.x1 > r.x2 || r.y1 > r.y2) return false;
  const size_t first = positions.size();
  // Done before the pattern, which reads the joined side to choose its arrangement; the side is
  // found in the same turned frame as the rectangle.
  if (auto* box = dynamic_cast<Acd_InsertCmpAccessTanemoBox*>(this)) box->FindJoinSide(o, -theta);
  if (!GetPatternPos(c, r, positions)) return false;
  if (lfigCmprAng(theta, 0.0) != 0)
    for (size_t i = first; i < positions.size(); ++i) {
      // Only the place is turned, from `first` on, so positions already in the caller's list keep
      // theirs. The pattern has given the inserts their final angle already.
      const tagRPT p = turned({positions[i].x, positions[i].y}, o, theta);
      positions[i].x = p.x;
      positions[i].y = p.y;
    }
  return true;
}

namespace {

const ZGB_CInsertHang* kikiHang(const ZGB_CShoki* shoki) { return hangOf(shoki, ZGB_HANG_KIKI); }

// The point of a rectangle by its code moved by (dx, dy), with the angle of the component.
tagACD_InsertPos at(const tagRAREA& r, int code, double dx, double dy, double angle) {
  // The shift is made in the component's unturned frame, along the sides of the rectangle;
  // GetEquipPos turns the sum afterwards.
  tagRPT p{};
  Acd_InsertCmpAccess::AreaPoint(p, r, code);
  return {p.x + dx, p.y + dy, angle};
}

}  // namespace

bool Acd_InsertCmpAccessKiki::IsTwoPoint() const {
  const ZGB_CInsertHang* h = kikiHang(Shoki());
  return h && h->count == 2;
}

double Acd_InsertCmpAccessKiki::GetTsuriPosX() const {
  const ZGB_CInsertHang* h = kikiHang(Shoki());
  return h ? ToSheetLength(h->tsuriPos) : 0.0;
}

double Acd_InsertCmpAccessKiki::GetTsuriPosY() const {
  const ZGB_CInsertHang* h = kikiHang(Shoki());
  // The distance in the y direction comes from the settings' `hanare` field, while the x direction
  // uses `tsuriPos`. For equipment both are insets into the rectangle, unlike the boxes, where
  // `hanare` leads outwards.
  return h ? ToSheetLength(h->hanare) : 0.0;
}

// The cycle count chooses the pair of opposite sides, and the same inset serves both choices. For
// a rectangle of 100 by 60 and an inset of 10, an even count gives (50,10) and (50,50), an odd one
// (10,30) and (90,30).
bool Acd_InsertCmpAccessKiki::PosKikiTwo(const tagRAREA& r, Acd_InsertPosList& positions) const {
  const double iy = GetTsuriPosY(), a = GetBaseAngle();
  if (cycleCount % 2 != 0) {
    positions.push_back(at(r, 1, iy, 0, a));
    positions.push_back(at(r, 3, -iy, 0, a));
  } else {
    positions.push_back(at(r, 4, 0, iy, a));
    positions.push_back(at(r, 2, 0, -iy, a));
  }
  return true;
}

bool Acd_InsertCmpAccessKiki::PosKikiFour(const tagRAREA& r, Acd_InsertPosList& positions) const {
  const double ix = GetTsuriPosX(), iy = GetTsuriPosY(), a = GetBaseAngle();
  positions.push_back(at(r, 5, ix, iy, a));
  positions.push_back(at(r, 6, -ix, iy, a));
  positions.push_back(at(r, 7, -ix, -iy, a));
  positions.push_back(at(r, 8, ix, -iy, a));
  return true;
}

bool Acd_InsertCmpAccessKiki::GetPatternPos(const tagACD_InsertPos&, const tagRAREA& r, Acd_InsertPosList& positions) {
  return IsTwoPoint() ? PosKikiTwo(r, positions) : PosKikiFour(r, positions);
}

int Acd_InsertCmpAccessTanemoBox::HangIndex() const { return ZGB_HANG_ANEMO_BOX; }
int Acd_InsertCmpAccessTanemoBoxLine::HangIndex() const { return ZGB_HANG_LINE_BOX; }

const ZGB_CInsertHang* Acd_InsertCmpAccessTanemoBox::BoxHang() const { return hangOf(Shoki(), HangIndex()); }

// Maps the counts 1, 2 and 4 to patterns 0, 1 and 3; another count means three points. Without
// settings a box gets four.
int Acd_InsertCmpAccessTanemoBox::GetPattern() const {
  const ZGB_CInsertHang* h = BoxHang();
  const int count = h ? h->count : 4;
  return count == 1 ? 0 : count == 2 ? 1 : count == 4 ? 3 : 2;
}

// The numbering differs from the plain box: 0 is two points, 1 four, 2 six and 3 eight, with four
// as the fallback. The values are meant for this class's own GetPatternPos.
int Acd_InsertCmpAccessTanemoBoxLine::GetPattern() const {
  const ZGB_CInsertHang* h = BoxHang();
  const int count = h ? h->count : 4;
  return count == 2 ? 0 : count == 6 ? 2 : count == 8 ? 3 : 1;
}

double Acd_InsertCmpAccessTanemoBox::GetTsuriPos() const {
  const ZGB_CInsertHang* h = BoxHang();
  return h ? ToSheetLength(h->tsuriPos) : 0.0;
}

double Acd_InsertCmpAccessTanemoBox::GetHanare() const {
  const ZGB_CInsertHang* h = BoxHang();
  return h ? ToSheetLength(h->hanare) : 0.0;
}

// Finds which side of the box the preceding member is joined to, as 1 high x, 2 high y, 3 low x
// and 4 low y. These are not the codes of AreaPoint. 0 stands when there is no preceding member,
// no joint with it, or a joint at the origin.
void Acd_InsertCmpAccessTanemoBox::FindJoinSide(const tagRPT& o, double turn) {
  joinSide = 0;
  if (!prevCmp || !bfigIsAlive(prevCmp)) return;
  // The tap of the box the preceding member is joined at.
  Z_CBziComn prev(prevCmp);
  int tap = -1;
  for (int i = 0; prev.GetNode() && i < prev.GetConnectNum() && tap < 0; ++i)
    if (prev.GetConnectNode(i) == node) tap = prev.GetConnectTap(i);
  if (tap < 0) return;
  const tagRPT3 face = Z_CComp(node).GetTapPtE(tap);
  tagRPT p = plan(face);
  if (lchkposPtPt(&p, &o)) return;
  // Turned like the measured rectangle, so that the side is one of the box's own and not of the
  // sheet.
  p = turned(p, o, turn);
  const double a = lfigNormlzAng(lfigGetPtPtAng(&o, &p));
  auto le = [&](double lim) { return lfigCmprAng(a, lim) == 0 || a < lim; };
  // A limit belongs to the side before it, so 45 degrees gives 1, 100 gives 2, and anything beyond
  // 315 comes round to 1 again.
  joinSide = le(45) ? 1 : le(135) ? 2 : le(225) ? 3 : le(315) ? 4 : 1;
}

// True puts the inserts off the low and high y sides, false off the low and high x sides. With a
// known joint this keeps them from the joined side and its opposite; without one the cycle count
// alternates.
bool Acd_InsertCmpAccessTanemoBox::Across() const {
  if (joinSide == 1 || joinSide == 3) return true;
  if (joinSide == 0) return cycleCount % 2 == 0;
  return false;
}

bool Acd_InsertCmpAccessTanemoBox::PosBoxOne(const tagRAREA& r, Acd_InsertPosList& positions) const {
  positions.push_back(at(r, 0, 0, 0, GetBaseAngle()));
  return true;
}

// The clearance points outwards, so a positive one stands the inserts beyond the box's edge, at
// the middle of two opposite sides.
bool Acd_InsertCmpAccessTanemoBox::PosBoxTwo(const tagRAREA& r, Acd_InsertPosList& positions) const {
  const double h = GetHanare(), a = GetBaseAngle();
  if (Across()) {
    positions.push_back(at(r, 4, 0, -h, a));
    positions.push_back(at(r, 2, 0, h, a));
  } else {
    positions.push_back(at(r, 1, -h, 0, a));
    positions.push_back(at(r, 3, h, 0, a));
  }
  return true;
}

// Two inserts stand near the corners of one side and the third at the middle of the opposite side.
// t is measured in from the corners along the side, h outwards from it.
bool Acd_InsertCmpAccessTanemoBox::PosBoxThree(const tagRAREA& r, Acd_InsertPosList& positions) const {
  const double t = GetTsuriPos(), h = GetHanare(), a = GetBaseAngle();
  int s = 0;
  // The pair goes to the joined side, on either side of the connection, and the single insert
  // opposite: joined at high x, case 2 uses corners 7 and 6 and the middle of the low x side. With
  // no joint the cycle count steps through the four turns.
  switch (joinSide) {
    case 1: s = 2; break;
    case 2: s = 1; break;
    case 3: s = 0; break;
    case 4: s = 3; break;
    default: s = cycleCount & 3; break;
  }
  switch (s) {
    case 0:
      positions.push_back(at(r, 5, t, -h, a));
      positions.push_back(at(r, 8, t, h, a));
      positions.push_back(at(r, 3, h, 0, a));
      break;
    case 1:
      positions.push_back(at(r, 8, -h, -t, a));
      positions.push_back(at(r, 7, h, -t, a));
      positions.push_back(at(r, 4, 0, -h, a));
      break;
    case 2:
      positions.push_back(at(r, 7, -t, h, a));
      positions.push_back(at(r, 6, -t, -h, a));
      positions.push_back(at(r, 1, -h, 0, a));
      break;
    default:
      positions.push_back(at(r, 5, -h, t, a));
      positions.push_back(at(r, 6, h, t, a));
      positions.push_back(at(r, 2, 0, h, a));
      break;
  }
  return true;
}

// Near the four corners, in by t along two opposite sides and out by h from them. On a 60 by 60
// rectangle with t=10 and h=5, the first branch gives (10,-5), (50,-5), (50,65) and (10,65); the
// second exchanges the roles of x and y.
bool Acd_InsertCmpAccessTanemoBox::PosBoxFour(const tagRAREA& r, Acd_InsertPosList& positions) const {
  const double t = GetTsuriPos(), h = GetHanare(), a = GetBaseAngle();
  if (Across()) {
    positions.push_back(at(r, 5, t, -h, a));
    positions.push_back(at(r, 6, -t, -h, a));
    positions.push_back(at(r, 7, -t, h, a));
    positions.push_back(at(r, 8, t, h, a));
  } else {
    positions.push_back(at(r, 5, -h, t, a));
    positions.push_back(at(r, 6, h, t, a));
    positions.push_back(at(r, 7, h, -t, a));
    positions.push_back(at(r, 8, -h, -t, a));
  }
  return true;
}

bool Acd_InsertCmpAccessTanemoBox::GetPatternPos(const tagACD_InsertPos&, const tagRAREA& r, Acd_InsertPosList& positions) {
  switch (GetPattern()) {
    case 0: return PosBoxOne(r, positions);
    case 1: return PosBoxTwo(r, positions);
    case 3: return PosBoxFour(r, positions);
    default: return PosBoxThree(r, positions);
  }
}

bool Acd_InsertCmpAccessTanemoBox::GetInsertPos(const tagRPT&, Acd_InsertPosList& positions) {
  return GetEquipPos(positions);
}

// The line box patterns do not ask Across, so the joined side and the cycle count have no effect:
// the inserts stand off the low and high y sides.
bool Acd_InsertCmpAccessTanemoBoxLine::PosLineTwo(const tagRAREA& r, Acd_InsertPosList& positions) const {
  const double h = GetHanare(), a = GetBaseAngle();
  positions.push_back(at(r, 4, 0, -h, a));
  positions.push_back(at(r, 2, 0, h, a));
  return true;
}

bool Acd_InsertCmpAccessTanemoBoxLine::PosLineFour(const tagRAREA& r, Acd_InsertPosList& positions) const {
  const double t = GetTsuriPos(), h = GetHanare(), a = GetBaseAngle();
  positions.push_back(at(r, 5, t, -h, a));
  positions.push_back(at(r, 6, -t, -h, a));
  positions.push_back(at(r, 7, -t, h, a));
  positions.push_back(at(r, 8, t, h, a));
  return true;
}

bool Acd_InsertCmpAccessTanemoBoxLine::PosLineSix(const tagRAREA& r, Acd_InsertPosList& positions) const {
  return PosLineTwo(r, positions) && PosLineFour(r, positions);
}

// The four corner inserts, then two more between the corners of either y side. The order of
// PosLineFour matters here, as entries first and first + 1 share one side and the next two the
// other.
bool Acd_InsertCmpAccessTanemoBoxLine::PosLineEight(const tagRAREA& r, Acd_InsertPosList& positions) const {
  const size_t first = positions.size();
  PosLineFour(r, positions);
  const double a = GetBaseAngle();
  for (size_t k : {first, first + 2}) {
    // Copied before the appends below, which may move the list's storage and would leave
    // references into it dangling. With the ends at 0 and 90, the added inserts fall at 30 and 60.
    const tagACD_InsertPos p = positions[k], q = positions[k + 1];
    for (int n = 1; n <= 2; ++n)
      positions.push_back({p.x + (q.x - p.x) * n / 3.0, p.y + (q.y - p.y) * n / 3.0, a});
  }
  return true;
}

bool Acd_InsertCmpAccessTanemoBoxLine::GetPatternPos(const tagACD_InsertPos&, const tagRAREA& r,
                                                     Acd_InsertPosList& positions) {
  switch (GetPattern()) {
    case 0: return PosLineTwo(r, positions);
    case 2: return PosLineSix(r, positions);
    case 3: return PosLineEight(r, positions);
    default: return PosLineFour(r, positions);
  }
}

// ---- factory ----------------------------------------------------------------------------------

Acd_InsertCmpAccess* acdInsertAccessCreate(B_FigNode* node, Acd_InsertCtrlBase* owner) {
  // Chooses the access class by the member's kind and hands the new object over to the caller, who
  // has to delete it. Null comes back for no node or a kind without a class, which means that the
  // member takes no inserts of its own.
  if (!node) return nullptr;
  switch (acdInsertBziKind(node)) {
    case 0: return new Acd_InsertCmpAccessKakuDuct(node, owner, 1);
    case 1: return new Acd_InsertCmpAccessKakuDuctHag(node, owner);
    case 2: return new Acd_InsertCmpAccessKakuDuctDump(node, owner);
    case 3: return new Acd_InsertCmpAccessKakuDuctVAV_CAV(node, owner);
    case 4: return new Acd_InsertCmpAccessKakuDuctHarimaki(node, owner);
    case 5: return new Acd_InsertCmpAccessKakuDuctSCV(node, owner);
    case 6: return new Acd_InsertCmpAccessKakuDuctErubo(node, owner);
    case 7:
    case 11: return new Acd_InsertCmpAccessMaruDuct_PipeChkn(node, owner);
    case 8: return new Acd_InsertCmpAccessChknFlex(node, owner);
    case 9: return new Acd_InsertCmpAccessMaruDuctDump(node, owner);
    case 10: return new Acd_InsertCmpAccessMaruDuctVAV_CAV(node, owner);
    case 12: return new Acd_InsertCmpAccessTanemoBox(node, owner);
    case 13: return new Acd_InsertCmpAccessTanemoBoxLine(node, owner);
    case 14: return new Acd_InsertCmpAccessKiki(node, owner);
    case 15: return new Acd_InsertCmpAccessChknReibai(node, owner);
    default: return nullptr;
  }
}
