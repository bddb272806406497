// "steel" step 503: members placed in chains with the placement bar. The start point, then
// end points one after the other; each member starts where the last one ended, and two
// consecutive level members are joined: at a right angle in plan the previous member ends at
// the new member's near edge and the new one starts at the previous member's far edge; an end
// point given alongside the previous member (same kind, size and orientation) lengthens it.
// Plates are polygons of up to 20 corners, made when the corners are confirmed. The back key
// takes the last member away again.
#include <cmath>
#include <algorithm>
#include <cstring>

#include "ACC_DraftProfile.h"
#include "bgb_snap.h"
#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACD_SteelDlg.h"
#include "AcdPickCallbacks.h"
#include "ACD_SteelKind.h"
#include "ACMDSRCMR.h"
#include "AcmdRouteShared.h"
#include "AcmdSteel.h"
#include "bformpoly.h"
#include "bsel.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "partengine.h"
#include "zba_steel.h"
#include "zhi_autohide.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdSteel3");

namespace {

constexpr int kInputs = 8;
constexpr uint32_t kBarEvent = 0x400, kCancel = 0x20000, kKeyBase = 0x90001, kKeyRotation = 0x50001;

tagBCD_PromptDef s_prompts[kInputs];
tagBCD_PickDef s_picks[kInputs];
tagBCD_InputDef s_inputs[kInputs];
tagBCD_InputWork s_work[kInputs];
tagBCD_SelDef s_sel[kInputs];
tagBCD_InputItem s_items[kInputs];

int backCallback(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return acmdSteelBackOne(item ? item->counter : 0, rec); }
// A pick of a live steel member or plate in an existing drawing.
int steelFigureCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  tagZBA_SteelInfo info;
  if (!bclbZidExistChk(it.zid) || !it.node || !bfigIsAlive(it.node)) return BCD_CB_REFUSE;
  const uint32_t kind = it.node->kind & 0xFFFF;
  if ((kind != 0x500 && kind != 0x600) || !zfigBziGetSteelInfo(it.node, &info)) return BCD_CB_REFUSE;
  return acmdSteelIsKindNo(info.kindNo) ? BCD_CB_ACCEPT : BCD_CB_REFUSE;
}
int rubberSegment(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int rubberTriangle(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// The step's record: the host part, the step's own state being the command's module state.
struct PlaceRecord {
  tagBCD_WIZD_Save host;
};
PlaceRecord s_rec = [] {
  PlaceRecord r{};
  acmdBuildStepRecord(r.host, adftSteps_steel, sizeof(PlaceRecord), {},
                      {{.guidance = 0x42},
                       {.guidance = 1, .pickFilter = &acdPickFilterNone},
                       {.guidance = int16_t(adftPrompt(0x4498)), .pickCallback = &backCallback, .inputMode = 0x100,
                        .drag = &acmdSteelPlaceDrag},
                       {.guidance = int16_t(adftPrompt(0x4E9D)), .selMode = 1, .selCond = &acdSelCondPartFigures,
                        .pickFilter = &steelFigureCheck},
                       {.guidance = int16_t(adftPrompt(0x4E8D)), .inputMode = 0x100, .drag = &rubberSegment},
                       {.guidance = int16_t(adftPrompt(0x4E8D)), .inputMode = 0x100, .drag = &rubberTriangle},
                       {.guidance = int16_t(adftPrompt(0x4E8E)), .inputMode = 0x100, .drag = &rubberTriangle},
                       {.guidance = int16_t(adftPrompt(0x4E9D)), .selMode = 1, .selCond = &acdSelCondPartFigures,
                        .pickFilter = &steelFigureCheck}},
                      s_prompts, s_picks, s_inputs, s_work, s_sel, s_items);
  return r;
}();

tagACD_SteelState& S() { return acmdSteelState(); }
ACD_SteelDlg* bar() { return S().bar; }

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double len(const tagRPT3& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
bool same3(const tagRPT3& a, const tagRPT3& b) { return len(sub(a, b)) < 1e-6; }
bool samePlan(const tagRPT3& a, const tagRPT3& b) { return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6; }
bool level(const tagRPT3& a, const tagRPT3& b) { return std::fabs(a.z - b.z) < 1e-6; }

int32_t answer(tagBCD_IF_Item* item, int32_t word) { return bclbWizdEndTrue(item, &s_rec.host, word, 0, 0); }

int pickCount() { return s_rec.host.pickList ? static_cast<int>(s_rec.host.pickList->GetSize()) : 0; }
tagRPT3 pickPoint(int i) { return acdPickPointItem(s_rec.host.pickList, i)->point; }

double drawLevel(double fl) { return accScaleByView3(fl, S().sheet); }
double barLevel() { return bar() ? bar()->m_level : S().setting.level; }

// The bar's placement settings into the command's current ones and its setting.
void takeBar() {
  if (!bar()) return;
  bar()->ReadLevel();
  S().basePoint = bar()->m_basePoint;
  S().rotation = bar()->m_rotation;
  S().swap = bar()->m_swap;
  acmdSteelTakeBarValues();
}

void openBar() {
  tagACD_SteelState& s = S();
  if (!s.bar) {
    acmdSteelOpenBar();
    s.bar->m_basePoint = s.basePoint ? s.basePoint : s.setting.basePoint;
    s.bar->m_rotation = s.rotation;
    s.bar->m_swap = s.swap;
    s.bar->Create(ACD_STEEL_BAR_TEMPLATE, bwndGetMainFrame());
  }
  if (!s.bar->IsWindowVisible()) s.bar->ShowWindow(SW_SHOWNOACTIVATE);
  s.bar->SetBasePoint(s.bar->m_basePoint);
  s.bar->SetRotation(s.bar->m_rotation);
  s.bar->SetSnap(s.snapState);
  s.bar->RefreshPicture();
  s.barOpen = 1;
  BGB_sCSys.cmdBarWord = 1;
  accFocusMainWnd();
}

double sectionE(int which) {
  double e1 = 0, e2 = 0;
  acmdSteelExtents(S().setting.kind, S().setting.values[0], S().setting.values[1], S().swap, S().rotation, S().rho, &e1, &e2);
  return which == 1 ? e1 : e2;
}

// Plan crossing of two lines (as lines); false when parallel.
bool crossPlan(const tagRPT3& a1, const tagRPT3& a2, const tagRPT3& b1, const tagRPT3& b2, tagRPT3* x, double* ta) {
  const double dx1 = a2.x - a1.x, dy1 = a2.y - a1.y, dx2 = b2.x - b1.x, dy2 = b2.y - b1.y;
  const double den = dx1 * dy2 - dy1 * dx2;
  if (std::fabs(den) < 1e-12) return false;
  const double t = ((b1.x - a1.x) * dy2 - (b1.y - a1.y) * dx2) / den;
  *x = {a1.x + dx1 * t, a1.y + dy1 * t, a1.z + (a2.z - a1.z) * t};
  if (ta) *ta = t;
  return true;
}

double planDist(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Side of T against a plan line: >0 left, <0 right.
double sideOf(const tagRSEG3& l, const tagRPT3& t) {
  return (l.p2.x - l.p1.x) * (t.y - l.p1.y) - (l.p2.y - l.p1.y) * (t.x - l.p1.x);
}

}  // namespace

int acmdSteelClipAtPrevious(B_FigNode* prevNode, const tagRPT3& S, const tagRPT3& E, const tagRSEG3& run,
                            tagRSEG3* out) {
  if (!out) return -1;
  *out = run;
  if (!samePlan(S, E)) return -1;
  tagZBA_SteelInfo info;
  if (!prevNode || !zfigBziGetSteelInfo(prevNode, &info) || info.cornerCount != 8) return -1;
  // The outline as drawn at the member's start; the farthest crossing along the run is where
  // the run leaves it.
  double best = -1;
  tagRPT3 at{};
  for (int i = 0; i < 4; ++i) {
    const tagRPT3 &a = info.corners[i], &b = info.corners[(i + 1) % 4];
    tagRPT3 x;
    double t = 0;
    if (!crossPlan(run.p1, run.p2, a, b, &x, &t) || t < -1e-9 || t > 1 + 1e-9) continue;
    const double ex = b.x - a.x, ey = b.y - a.y, el = ex * ex + ey * ey;
    const double u = el > 0 ? ((x.x - a.x) * ex + (x.y - a.y) * ey) / el : -1;
    if (u < -1e-9 || u > 1 + 1e-9) continue;
    if (t > best) best = t, at = x;
  }
  if (best >= 0) out->p1 = at;
  return 0;
}

namespace {

// The previous member's new vector points when its chain end moves to `to`.
void movedPrev(const tagACD_SteelPlaceRec& prev, const tagRPT3& to, tagRPT3 out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = prev.vect[i];
  const int endIdx = prev.swap ? 0 : 1;
  const tagRPT3 d = sub(to, out[endIdx]);
  out[endIdx] = to;
  if (endIdx == 0) out[2] = add(out[2], d);
}

// The foot of a point on a line in plan (t along a -> b), the height taken along the line.
tagRPT3 footOn(const tagRPT3& a, const tagRPT3& b, const tagRPT3& p, double* t) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  *t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
  return {a.x + dx * *t, a.y + dy * *t, a.z + (b.z - a.z) * *t};
}

// Two members of one orientation at an angle other than a right one: the previous member ends
// and the new one starts at the feet of the corner where their outer edges meet.
int angledJoin(tagRPT3* S0, const tagRPT3& E, const tagRPT3& T) {
  tagACD_SteelState& s = S();
  const tagACD_SteelPlaceRec& prev = s.placed.back();
  if (s.setting.kind == ACD_STEEL_PLATE) return 0;
  const tagRPT3 P = prev.start, Q = prev.end;
  const double lp = planDist(P, Q), ln = planDist(*S0, E);
  if (lp < 1e-9 || ln < 1e-9) return 0;
  const double ux = (Q.x - P.x) / lp, uy = (Q.y - P.y) / lp, vx = (E.x - S0->x) / ln, vy = (E.y - S0->y) / ln;
  if (std::fabs(ux * vy - uy * vx) < 1e-9) return 0;   // the same direction or its opposite
  tagRPT3 v[3];
  acmdSteelMakeMember(s.sheet, *S0, E, s.setting.code, s.setting.values, s.swap, s.basePoint, s.rotation, 2, nullptr, v);
  double d = 0;
  int type = 0;
  acmdSteelEdgeParams(s.setting.kind, s.setting.values[0], s.setting.values[1], s.swap, s.rotation, s.rho, &d, &type);
  tagRSEG3 n1, n2;
  acmdSteelEdgeLines(d, v[0], v[1], v[2], type, 0, &n1, &n2);
  // The outer edges meet at the corner: of the new member's edges the one farther from the
  // previous member's far end.
  auto lineDist = [](const tagRSEG3& l, const tagRPT3& p) {
    return std::fabs(sideOf(l, p)) / std::max(planDist(l.p1, l.p2), 1e-9);
  };
  const tagRSEG3& newEdge = lineDist(n1, P) > lineDist(n2, P) ? n1 : n2;
  // Of the previous member's edges the one farther from the pointer.
  const tagRSEG3& prevEdge = lineDist(prev.edge1, T) > lineDist(prev.edge2, T) ? prev.edge1 : prev.edge2;
  tagRPT3 K;
  if (!crossPlan(newEdge.p1, newEdge.p2, prevEdge.p1, prevEdge.p2, &K, nullptr)) return 0;
  double tp = 0, tn = 0;
  tagRPT3 prevEnd = footOn(P, Q, K, &tp);
  if (tp <= 0 || planDist(P, prevEnd) < 10 * s.rho) return 0;
  prevEnd.z = Q.z;
  const tagRPT3 newStart = footOn(*S0, E, K, &tn);
  if (tn >= 1) return 0;   // the new member would have no length left
  movedPrev(prev, prevEnd, s.prevNew);
  *S0 = {newStart.x, newStart.y, S0->z};
  s.join = 1;
  return 1;
}

// The join of the new member S-E (on its base-point line; T the pointer) with the last placed
// member: the step state gets the join kind, the previous member's new points and the new start.
int findJoin(tagRPT3* S0, const tagRPT3& E, const tagRPT3& T) {
  tagACD_SteelState& s = S();
  s.join = 0;
  s.removePrev = 0;
  if (s.placed.empty()) return 0;
  const tagACD_SteelPlaceRec& prev = s.placed.back();
  const tagRPT3 P = prev.start, Q = prev.end;
  tagRPT3 X;
  double t = 0;
  const bool levelBoth = level(P, Q) && level(*S0, E);
  if (levelBoth && crossPlan(P, Q, *S0, E, &X, &t) && !samePlan(X, E)) {
    const double dot = (Q.x - P.x) * (E.x - S0->x) + (Q.y - P.y) * (E.y - S0->y);
    if (std::fabs(dot) < 1e-6 * planDist(P, Q) * planDist(*S0, E)) {
      // The new member's edge lines, from its outline as the creation would make it.
      tagRPT3 v[3];
      acmdSteelMakeMember(s.sheet, *S0, E, s.setting.code, s.setting.values, s.swap, s.basePoint, s.rotation, 2, nullptr, v);
      double d = 0;
      int type = 0;
      acmdSteelEdgeParams(s.setting.kind, s.setting.values[0], s.setting.values[1], s.swap, s.rotation, s.rho, &d, &type);
      tagRSEG3 n1, n2;
      acmdSteelEdgeLines(d, v[0], v[1], v[2], type, 0, &n1, &n2);
      tagRPT3 c1, c2;
      const bool h1 = crossPlan(P, Q, n1.p1, n1.p2, &c1, nullptr), h2 = crossPlan(P, Q, n2.p1, n2.p2, &c2, nullptr);
      if (!h1 && !h2) return 0;
      tagRPT3 prevEnd = !h2 || (h1 && planDist(c1, P) < planDist(c2, P)) ? c1 : c2;
      prevEnd.z = Q.z;
      // The new member covers the whole previous one when its far end too lies between the cuts.
      if (h1 && h2) {
        const double lx = Q.x - P.x, ly = Q.y - P.y, l2 = lx * lx + ly * ly;
        const double a = ((c1.x - P.x) * lx + (c1.y - P.y) * ly) / l2, b = ((c2.x - P.x) * lx + (c2.y - P.y) * ly) / l2;
        s.removePrev = std::min(a, b) <= 1e-9 && std::max(a, b) >= -1e-9 ? 1 : 0;
      }
      tagRPT3 k1, k2;
      const bool g1 = crossPlan(*S0, E, prev.edge1.p1, prev.edge1.p2, &k1, nullptr);
      const bool g2 = crossPlan(*S0, E, prev.edge2.p1, prev.edge2.p2, &k2, nullptr);
      if (!g1 && !g2) return 0;
      tagRPT3 newStart = !g2 || (g1 && planDist(k1, E) > planDist(k2, E)) ? k1 : k2;
      newStart.z = S0->z;
      movedPrev(prev, prevEnd, s.prevNew);
      *S0 = newStart;
      s.join = 3;
      return 3;
    }
  }
  // Alongside the previous member with the same settings: a straight continuation.
  if (prev.swap == s.swap && prev.rotation == s.rotation && std::strcmp(prev.code, s.setting.code) == 0 && levelBoth &&
      std::fabs(prev.level - s.startLevel) < 1e-6) {
    const bool inBand = (sideOf(prev.edge1, T) > 0) != (sideOf(prev.edge2, T) > 0) ||
                        std::fabs(sideOf(prev.edge1, T)) < 1e-9 || std::fabs(sideOf(prev.edge2, T)) < 1e-9;
    if (!inBand) return angledJoin(S0, E, T);
    if (acmdSteelSameSize(prev.values, s.setting.values, ACD_STEEL_VALUES)) {
      const tagRPT3 u = sub(Q, P);
      const double l2 = u.x * u.x + u.y * u.y + u.z * u.z;
      const double k = ((E.x - P.x) * u.x + (E.y - P.y) * u.y + (E.z - P.z) * u.z) / l2;
      if (k > 0) {
        movedPrev(prev, add(P, mul(u, k)), s.prevNew);
        s.join = 2;
        return 2;
      }
    }
    return 0;
  }
  // A pipe whatever its orientation: an end on the previous pipe's axis, further along it, with
  // the same size lengthens it.
  if (s.setting.kind == ACD_STEEL_PIPE && std::strcmp(prev.code, s.setting.code) == 0 &&
      acmdSteelSameSize(prev.values, s.setting.values, ACD_STEEL_VALUES)) {
    const tagRPT3 u = sub(Q, P), w = sub(E, *S0);
    const double lu = len(u), lw = len(w);
    const tagRPT3 off = sub(E, P);
    const tagRPT3 c{u.y * off.z - u.z * off.y, u.z * off.x - u.x * off.z, u.x * off.y - u.y * off.x};
    if (lu > 0 && lw > 0 && len(c) / lu < 1e-6 && len(sub(mul(u, 1 / lu), mul(w, 1 / lw))) < 1e-9) {
      movedPrev(prev, E, s.prevNew);
      s.join = 2;
      return 2;
    }
  }
  return 0;
}

// Changes a member's form points (the host rebuilds it); false when refused.
bool reshape(B_FigNode* node, const tagRPT3 pts[3]) {
  if (!node || !bfigIsAlive(node)) return false;
  B_CFormVctPt form;
  for (int i = 0; i < 3; ++i) form.Add(pts[i]);
  auto chg = std::make_unique<tagZFG_BziChgRec>();
  std::memset(chg.get(), 0, sizeof *chg);
  chg->fig = node;
  chg->mode = 3;
  chg->form = &form;
  ACC_CMainDataGuard guard(0, 1);
  return bobjSend(node, FIT_MSG_NEW_FORM, chg.get()) != 0x10000;
}

// The previous member changed by the join, its updated record appended behind the old one.
bool applyJoin() {
  tagACD_SteelState& s = S();
  tagACD_SteelPlaceRec prev = s.placed.back();
  if (!reshape(prev.node, s.prevNew)) return false;
  tagZBA_SteelInfo info;
  if (zfigBziGetSteelInfo(prev.node, &info))
    for (int i = 0; i < 3; ++i) prev.vect[i] = info.pts[i];
  const tagRPT3 axis = sub(prev.swap ? prev.vect[0] : prev.vect[1], prev.start);
  prev.end = add(prev.start, axis);
  prev.edge1.p2 = add(prev.edge1.p1, axis);
  prev.edge2.p2 = add(prev.edge2.p1, axis);
  prev.level = s.startLevel;
  prev.join = static_cast<uint8_t>(s.join);
  s.placed.push_back(prev);
  return true;
}

// The new member from the step start to the end point as a click would place it.
struct Span {
  tagRPT3 start, end, pointer;
  tagRPT3 from, to;   // the picked start and the pointer at their levels, before any offset
  bool ok;
};
Span spanTo(const tagRPT3& pointer) {
  tagACD_SteelState& s = S();
  Span sp{};
  sp.pointer = pointer;
  if (pickCount() < 1) return sp;
  sp.start = s.stepStart;
  sp.start.z = drawLevel(s.startLevel);
  sp.end = {pointer.x, pointer.y, drawLevel(barLevel())};
  // A section drawing shows no levels: the chain keeps the level it started from, 0 unless a
  // placed member gave it.
  if (s.planKind == 2) sp.start.z = sp.end.z = s.levelKnown ? drawLevel(s.startLevel) : 0;
  sp.from = sp.start;
  sp.to = sp.end;
  if (same3(sp.start, sp.end) || len(sub(sp.end, sp.start)) < 10 * s.rho) return sp;
  // Next to a vertical member (or turning vertical) the orientation follows from the previous
  // member's by the continuation tables, unless the bar was changed since.
  if (!s.placed.empty() && !(bar() && bar()->m_changed) && std::strcmp(s.placed.back().code, s.setting.code) == 0) {
    const tagACD_SteelPlaceRec& prev = s.placed.back();
    const double angle = BGB_sCSys.GetCoordAngle();
    const int q = acmdSteelRunClass(prev.start, prev.end, tagRSEG3{sp.start, sp.end}, angle);
    const int a = acmdSteelPrevRunClass(prev.start, prev.end, sp.start, sp.end, prev.swap, angle);
    int nb = 0, nr = 0, ns = 0, took = 0;
    if (q > 0) took = acmdSteelContinueTable(0, prev.start, prev.end, q, prev.basePoint, prev.rotation, prev.swap, &nb, &nr, &ns);
    else if (a > 0) took = acmdSteelContinueTable(1, sp.start, sp.end, a, prev.basePoint, prev.rotation, prev.swap, &nb, &nr, &ns);
    else if (q == 0 || a == 0) nb = prev.basePoint, nr = prev.rotation, ns = prev.swap, took = 1;
    if (took) {
      s.basePoint = nb, s.rotation = nr, s.swap = ns;
      if (bar()) {
        bar()->SetBasePoint(nb);
        bar()->SetRotation(nr);
        bar()->m_swap = ns;
        bar()->RefreshPicture();
      }
    }
    // A run leaving a vertical member starts where it leaves the member's outline in plan.
    tagRSEG3 clipped;
    if (q > 0 && acmdSteelClipAtPrevious(prev.node, prev.start, prev.end, tagRSEG3{sp.start, sp.end}, &clipped) == 0) {
      sp.start = {clipped.p1.x, clipped.p1.y, sp.start.z};
      s.stepStart = {clipped.p1.x, clipped.p1.y, s.stepStart.z};
    }
  }
  acmdSteelBaseLineOffset(s.setting.kind, sectionE(1), sectionE(2), s.basePoint, s.rotation, BGB_sCSys.GetCoordAngle(),
                          &sp.start, &sp.end);
  sp.ok = true;
  return sp;
}

// The half width of the direction mark: half the section's extent across the run as the member
// lies (its flange width B or its depth A by the swap and the rotation; a plate-like kind a tenth).
double markHalfWidth() {
  const tagACD_SteelState& s = S();
  const double A = s.setting.values[0], B = s.setting.values[1], r = s.rho;
  const bool even = s.rotation == 0 || s.rotation == 2;
  switch (s.setting.kind) {
    case 0:
    case 1:
    case 2: return ((s.swap == 0 && even) || (s.swap == 1 && !even)) ? B * r * 0.5 : A * r * 0.5;
    case 3: return A * r * 0.5 / 10;
    case 4: return even ? A * r * 0.5 : B * r * 0.5;
    default: return A * r * 0.5;
  }
}

// The arrow at the start of the new member, pointing along it: a closed triangle from the start
// to a point h along the run, h/2 to either side there.
B_CFormVctPt directionMark(const tagRPT3& start, const tagRPT3& end, double h) {
  B_CFormVctPt mark;
  mark.SetDefault(56);
  mark.closed = 1;
  const tagRPT3 run = sub(end, start);
  const tagRPT3 d = len(run) > 0 ? mul(run, 1 / len(run)) : tagRPT3{1, 0, 0};
  const tagRPT3 v = add(start, mul(d, h));
  double nx = -d.y, ny = d.x;
  const double nl = std::hypot(nx, ny);
  if (nl > 0) nx /= nl, ny /= nl;
  mark.Add(start);
  mark.Add({v.x + nx * h / 2, v.y + ny * h / 2, v.z});
  mark.Add({v.x - nx * h / 2, v.y - ny * h / 2, v.z});
  mark.Add(start);
  return mark;
}

}  // namespace

// The drag preview of a member's end point: the direction mark, the previous member as the join
// would leave it and the new member, drawn as the window's rubber band; the join found is left in
// the step's state for the click.
int acmdSteelPlaceDrag(tagBCD_IF_Item* item, tagBCD_WIZD_Save*) {
  tagACD_SteelState& s = S();
  s.join = 0;
  s.unusable = 0;
  tagRPT3 m{0, 0, 0};
  (void)item;
  if (pickCount() < 1 || !bclbGetMousePos(&m, acdPickPointItem(s_rec.host.pickList, pickCount() - 1)->zid)) {
    s.unusable = 1;
    return 0;
  }
  takeBar();
  if (s.setting.kind == ACD_STEEL_PLATE) {
    s.unusable = 1;
    return 0;
  }
  Span sp = spanTo(m);
  if (!sp.ok) {
    s.unusable = 1;
    return 0;
  }
  B_CListForm list;
  list.Entry(directionMark(sp.from, sp.to, markHalfWidth()));
  if (const int j = findJoin(&sp.start, sp.end, sp.pointer); (j == 3 && !s.removePrev) || j == 1) {
    const tagACD_SteelPlaceRec& prev = s.placed.back();
    acmdSteelMakeMember(s.sheet, s.prevNew[prev.swap ? 1 : 0], s.prevNew[prev.swap ? 0 : 1], prev.code, prev.values, 0,
                        prev.basePoint, prev.rotation, 0, &list, nullptr);
  }
  if (s.join != 2)
    acmdSteelMakeMember(s.sheet, sp.start, sp.end, s.setting.code, s.setting.values, s.swap, s.basePoint, s.rotation, 0,
                        &list, nullptr);
  if (list.GetEntryNum() > 1) brubberDraw(BGB_sCSys.curZid, &list, 0, 0);
  return 0;
}

namespace {

// A rubber band is drawn only in the drawing the pointer event came from.
bool inEventDrawing(const tagBCD_IF_Item* item, int16_t zid) { return !item || !item->word1 || item->word1 == zid; }

// The plate's rubber bands: from the last corner to the pointer, and the triangle last corner,
// pointer, first corner.
int rubberSegment(tagBCD_IF_Item* item, tagBCD_WIZD_Save*) {
  const tagBCD_PickRec* last = acdPickPointItem(s_rec.host.pickList, pickCount() - 1);
  if (!last) return 0;
  tagRPT m{};
  if (!bclbGetMousePos(&m, last->zid) || !inEventDrawing(item, last->zid)) return 0;
  const tagRPT a{last->point.x, last->point.y};
  bclbSetRubSeg(last->zid, &a, &m, 0);
  return 0;
}

int rubberTriangle(tagBCD_IF_Item* item, tagBCD_WIZD_Save*) {
  const tagBCD_PickRec* last = acdPickPointItem(s_rec.host.pickList, pickCount() - 1);
  if (!last) return 0;
  tagRPT3 m{};
  if (!bclbGetMousePos(&m, last->zid) || !inEventDrawing(item, last->zid)) return 0;
  if (!bgbZidToPtr(last->zid)) return -1;
  B_CFormVctPt poly;
  poly.kind = 56;
  poly.closed = 1;
  poly.Add(last->point);
  poly.Add({m.x, m.y, last->point.z});
  poly.Add(pickPoint(0));
  B_CListForm list;
  list.Entry(poly);
  brubberDraw(last->zid, &list, 0, 0);
  return 0;
}

// Input 2: the end point of a member.
int32_t endPoint() {
  tagACD_SteelState& s = S();
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & kBarEvent) {
    if (bar() && bar()->m_lastAction == ACD_STEEL_ATTR_PICK) {
      s.skip = 2;
      return bcdTake(5);
    }
    s.finishOnly = 1;
    return bcdMove(6);
  }
  if (ev == kKeyBase || ev == kKeyRotation) {
    if (bar()) {
      if (ev == kKeyBase) bar()->NextBasePoint();
      else bar()->NextRotation();
      bar()->m_changed = 1;
    }
    return BCD_ASK_AGAIN;
  }
  if (s.unusable) {
    s.unusable = 0;
    return BCD_ASK_AGAIN;
  }
  takeBar();
  if (s.setting.kind == ACD_STEEL_PLATE) return BCD_TAKE_STAY;
  if (!(ev & 1) || pickCount() < 1) return BCD_ASK_AGAIN;
  const tagRPT3 pointer = pickPoint(pickCount() - 1);
  Span sp = spanTo(pointer);
  if (!sp.ok) return BCD_ASK_AGAIN;
  findJoin(&sp.start, sp.end, sp.pointer);
  if (s.join == 2) {
    applyJoin();
    s.stepStart = pointer;
    burPartition();
    return BCD_TAKE_STAY;
  }
  if (s.join == 3 && s.removePrev) {
    // The new member covers the previous one, which goes.
    ACC_CMainDataGuard guard(0, 1);
    if (bfigIsAlive(s.placed.back().node)) bobjDelete(s.placed.back().node, 0);
    s.placed.pop_back();
  } else if ((s.join == 3 || s.join == 1) && !applyJoin()) {
    return BCD_ASK_AGAIN;
  }
  B_FigNode* fig = nullptr;
  {
    ZHI_CAutoHideSectionEntry autoHide;
    fig = acmdSteelMakeMember(s.sheet, sp.start, sp.end, s.setting.code, s.setting.values, s.swap, s.basePoint,
                              s.rotation, 1, nullptr, nullptr);
  }
  if (!fig) return BCD_ASK_AGAIN;
  s.placed.back().join = 0;
  s.startLevel = barLevel();
  s.stepStart = pointer;
  if (bar()) bar()->m_changed = 0;
  burPartition();
  return BCD_TAKE_STAY;
}

// Distance in plan from a point to a segment.
double planDistToSeg(const tagRPT3& p, const tagRPT3& a, const tagRPT3& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return std::hypot(p.x - (a.x + dx * t), p.y - (a.y + dy * t));
}

// The plan edge of an end face: its two corners farthest apart in plan.
void faceEdge(const tagRPT3* c, tagRPT3* a, tagRPT3* b) {
  double best = -1;
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) {
      const double d = std::hypot(c[i].x - c[j].x, c[i].y - c[j].y);
      if (d > best) best = d, *a = c[i], *b = c[j];
    }
}

// Continues an existing member from the end found: its kind, size and orientation go to the
// bar, its record heads the chain, and the chain starts at its end at its level.
int32_t continueMember(const tagACD_SteelEndPick& end) {
  tagACD_SteelState& s = S();
  tagZBA_SteelInfo info;
  if (!zfigBziGetSteelInfo(end.node, &info)) return 0;
  const int kind = acmdSteelKindOf(info.kindNo);
  if (kind == ACD_STEEL_PLATE) return BCD_ASK_AGAIN;
  s.sheet = bfigGetNodeSheet(end.node);
  s.rho = s.sheet ? bgbSheetScaleRatio(s.sheet) : 1.0;
  int32_t values[ACD_STEEL_VALUES] = {};
  for (int i = 0; i < ZBA_STEEL_DIMS; ++i) values[i] = info.dims[i];
  if (bar()) {
    bar()->SetKind(kind);
    if (bar()->SelectSizeByValues(values) < 0) bar()->TakeSizeFromOutside(values);
    std::memcpy(bar()->m_values, values, sizeof values);
  }
  s.setting.kind = kind;
  std::snprintf(s.setting.code, sizeof s.setting.code, "%s", info.code);
  std::memcpy(s.setting.values, values, sizeof values);
  int side = 0, bp = 0, rot = 0;
  acmdSteelOrientationOfMember(kind, info.pts[0], info.pts[1], info.pts[2], end.end, &side, &bp, &rot);
  // The chain starts on the end face at the bar's base point: its left corner (seen along the
  // member towards the end), its middle or its right corner.
  {
    tagRPT3 a, b;
    faceEdge(info.corners + 4 * end.end, &a, &b);
    const tagRPT3 far = info.pts[end.end == 0 ? 1 : 0];
    const double ux = end.pt.x - far.x, uy = end.pt.y - far.y;
    if (ux * (a.y - end.pt.y) - uy * (a.x - end.pt.x) < 0) std::swap(a, b);   // a on the left
    const int col = (s.basePoint - 1) % 3;
    s.stepStart = col == 0 ? a : col == 2 ? b : tagRPT3{(a.x + b.x) / 2, (a.y + b.y) / 2, end.pt.z};
  }
  if (bp == 0) return 0;
  s.swap = side;
  s.rotation = rot;
  tagACD_SteelPlaceRec rec;
  acmdSteelInitPlacedRecord(&rec);
  rec.node = end.node;
  std::memcpy(rec.code, info.code, sizeof rec.code);
  rec.swap = side;
  rec.rotation = rot;
  rec.basePoint = s.basePoint;
  std::memcpy(rec.values, values, sizeof rec.values);
  for (int i = 0; i < 3; ++i) rec.vect[i] = info.pts[i];
  rec.start = info.pts[end.end == 0 ? 1 : 0];
  rec.end = info.pts[end.end];
  double d = 0;
  int type = 0;
  acmdSteelEdgeParams(kind, values[0], values[1], side, rot, s.rho, &d, &type);
  acmdSteelEdgeLines(d, info.pts[0], info.pts[1], info.pts[2], type, end.end == 0 ? 1 : 0, &rec.edge1, &rec.edge2);
  // The level shown: the end's level with the offset of the bar's base point.
  const double fl = accScaleByView2(end.pt.z + acmdSteelLevelOffset(kind, values[0], values[1], side, rot, s.basePoint, s.rho), s.sheet);
  if (bar()) {
    if (s.planKind != 2) bar()->ShowLevel(fl);
    bar()->m_swap = side;
    bar()->SetRotation(rot);
    bar()->RefreshPicture();
  }
  s.startLevel = fl;
  s.levelKnown = 1;
  rec.level = fl;
  s.placed.push_back(rec);
  return 0;
}

}  // namespace

int acmdSteelFindMemberEnd(int16_t zid, const tagRPT3& pick, double aperture) {
  tagACD_SteelState& s = S();
  s.ends.clear();
  BGB_sCSel.SaveActSelCnd();
  BGB_sCSel.InitSelCnd();
  bgbMsgNotify(74, 0, 0);
  // The host measures a pick to a member's axis: the search reaches a section's width further,
  // and each member's end faces are then tested against the pick square itself.
  constexpr double kWidestSection = 500;
  BCLB_CPickOut2 out;
  out.Set(zid, static_cast<int32_t>(aperture + kWidestSection * S().rho), tagRPT{pick.x, pick.y});
  tagBCLB_PickFig hit;
  B_FigNode* first = nullptr;
  int result = 0;
  while (out.Get(&hit, 0)) {
    if (hit.fig == first) break;
    if (!first) first = hit.fig;
    tagZBA_SteelInfo info;
    if (!zfigBziGetSteelInfo(hit.fig, &info) || acmdSteelKindOf(info.kindNo) == ACD_STEEL_PLATE || info.cornerCount < 8)
      continue;
    // A pick on a corner of the outline starts a chain of its own.
    for (int i = 0; i < 8; ++i)
      if (samePlan(info.corners[i], pick)) result = -1;
    if (result < 0) break;
    int best = -1;
    double bestD = 0;
    for (int e = 0; e < 2; ++e) {
      tagRPT3 a, b;
      faceEdge(info.corners + 4 * e, &a, &b);
      if (planDistToSeg(pick, a, b) > aperture) continue;
      const double d = planDist(pick, info.pts[e]);
      if (best < 0 || d < bestD) best = e, bestD = d;
    }
    if (best < 0) continue;
    s.ends.push_back(tagACD_SteelEndPick{hit.fig, best, info.pts[best]});
  }
  BGB_sCSel.LoadActSelCnd();
  return result < 0 ? -1 : static_cast<int>(s.ends.size());
}

namespace {

// Input 1: the start of a chain (or the first corner of a plate).
int32_t startPoint() {
  tagACD_SteelState& s = S();
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & kCancel) return bcdRedraw(ACMD_ANS_CANCELLED);
  // The keys step the bar's base point and rotation before a chain starts as well.
  if (ev == kKeyBase || ev == kKeyRotation) {
    if (bar()) {
      if (ev == kKeyBase) bar()->NextBasePoint();
      else bar()->NextRotation();
    }
    return BCD_ASK_AGAIN;
  }
  if (ev & kBarEvent) {
    if (bar() && bar()->m_lastAction == ACD_STEEL_ATTR_PICK) {
      S().skip = 1;
      return bcdMove(6);
    }
    return BCD_ASK_AGAIN;
  }
  if (!(ev & 1) || pickCount() < 1) return BCD_ASK_AGAIN;
  s.placed.clear();
  s.ends.clear();
  s.join = s.removePrev = s.levelKnown = 0;
  if (bar()) bar()->m_changed = 0;
  takeBar();
  if (bar()) bar()->m_refresh = 1;
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  s.sheet = zum ? zum->firstSheet : nullptr;
  s.rho = s.sheet ? bgbSheetScaleRatio(s.sheet) : 1.0;
  s.planKind = zum ? zum->side.GetKindOfPlan() : 0;
  s.startLevel = barLevel();
  s.stepStart = pickPoint(pickCount() - 1);
  s.chainBase = s.basePoint, s.chainRotation = s.rotation, s.chainSwap = s.swap, s.chainLevel = s.startLevel;
  if (s.setting.kind != ACD_STEEL_PLATE && zum &&
      acmdSteelFindMemberEnd(acdPickPointItem(s_rec.host.pickList, pickCount() - 1)->zid, s.stepStart, zum->pickAperture) > 0) {
    const int32_t w = continueMember(s.ends.front());
    if (w) return w;
  }
  if (bar()) bar()->EnableLevel(s.planKind != 2);
  if (s.setting.kind == ACD_STEEL_PLATE) return bcdTake(3);
  bguiChg(adftPrompt(0x4498));
  return BCD_TAKE_NEXT;
}

// Inputs 4 to 6: the corners of a plate.
bool repeatedCorner(const tagRPT3& p, int upto) {
  for (int i = 0; i < upto; ++i)
    if (samePlan(pickPoint(i), p)) return true;
  return false;
}

bool hasArea(int count) {
  B_CFormPolyBase poly;
  for (int i = 0; i < count; ++i) poly.Add(pickPoint(i));
  return poly.Space(0) != 0;
}

int32_t plateCorner(int input) {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & kCancel) return input == 4 ? 0x082FFFFD : 0x02000001;
  if (ev == kKeyBase) {
    if (bar()) bar()->NextBasePoint();
    return BCD_ASK_AGAIN;
  }
  const int n = pickCount();
  if (ev & kBarEvent) {
    if (input != 6 || n < 1) return BCD_ASK_AGAIN;
    if (!hasArea(n)) {
      const char* inserts[] = {"鋼板", nullptr};
      if (bmsgSet(adftMsg(0x50098807), 4, inserts, 0)) bmsgDispMsgBox(0);
      return BCD_ASK_AGAIN;
    }
    return bcdMove(2);
  }
  if (n < 1 || !(ev & 1)) return BCD_ASK_AGAIN;
  const tagRPT3 p = pickPoint(n - 1);
  if (input >= 5 && repeatedCorner(p, n - 1)) {
    if (bmsgSet(0x40009, 4, nullptr, 0)) bmsgDispStsBar(0);
    return BCD_ASK_AGAIN;
  }
  if (input < 6) return BCD_TAKE_NEXT;
  return n - 1 < 19 ? BCD_TAKE_STAY : bcdTake(2);
}

void makePlate() {
  tagACD_SteelState& s = S();
  const int n = pickCount();
  if (n < 3 || !s.sheet) return;
  const double t = s.setting.values[0] / 10.0 * s.rho;
  double z = drawLevel(barLevel());
  if (s.basePoint == 1) z -= t;
  else if (s.basePoint == 2) z -= t / 2;
  tagACD_BziCreateParm rec{};
  rec.unsetMarker = 255;
  tagACD_BziAttrRec attr{};
  std::snprintf(rec.code, sizeof rec.code, "%s", acdSteelKindCodes[ACD_STEEL_PLATE]);
  zbaSteelDimsToAttr(s.setting.values, &attr);
  const int corners = n > 20 ? 20 : n;
  rec.start = {pickPoint(0).x, pickPoint(0).y, z};
  for (int i = 1; i < corners; ++i) rec.pts[i - 1] = {pickPoint(i).x, pickPoint(i).y, z};
  rec.segCount = static_cast<uint8_t>(corners - 2);
  rec.zum = s.sheet->zum;
  rec.shoki = ZGB_sCSys.GetShoki(s.sheet->zum);
  rec.attr = &attr;
  rec.sheet = s.sheet;
  ACC_CMainDataGuard guard(0, 1);
  bobjCreate(s.sheet, ADFT_MEMBER_KIND, 6, &rec, 1);
  s.placed.clear();
}

// Input 7: the attributes of a placed member (kind, size, orientation and level) into the bar;
// back to the input the pick was opened from.
int32_t attributePick() {
  tagACD_SteelState& s = S();
  const int from = s.skip == 2 ? 2 : 1;
  if (bar()) {
    bar()->m_lastAction = ACD_STEEL_REFRESHED;
    bguiChg(from == 1 ? 1 : adftPrompt(0x4498));
  }
  if (BGB_sParmData.eventWord & kCancel) return 0x02000001;
  B_FigNode* node = s_items[7].node;
  tagZBA_SteelInfo info;
  if (!zfigBziGetSteelInfo(node, &info)) return BCD_ASK_AGAIN;
  bdspVivid(node, 0x10001, 0);
  const int kind = acmdSteelKindOf(info.kindNo);
  s.sheet = bfigGetNodeSheet(node);
  s.rho = s.sheet ? bgbSheetScaleRatio(s.sheet) : 1.0;
  int32_t values[ACD_STEEL_VALUES] = {};
  for (int i = 0; i < ZBA_STEEL_DIMS; ++i) values[i] = info.dims[i];
  if (bar()) {
    if (bar()->m_kind != kind) bar()->SetKind(kind);
    if (bar()->SelectSizeByValues(values) < 0) bar()->TakeSizeFromOutside(values);
  }
  double fl = 0;
  if (kind == ACD_STEEL_PLATE) {
    const int b = bar() ? bar()->m_basePoint : 2;
    const double t = info.dims[0] / 10.0;
    fl = accScaleByView2((info.pointCount > 1 ? info.pts[1].z : 0) + (b == 1 ? t : b == 2 ? t * 0.5 : 0), s.sheet);
  } else {
    int side = 0, bp = 0, rot = 0;
    acmdSteelOrientationOfMember(kind, info.pts[0], info.pts[1], info.pts[2], 1, &side, &bp, &rot);
    if (bp != 0 && bar()) {
      bar()->m_swap = side;
      bar()->SetRotation(rot);
      bar()->RefreshPicture();
    }
    const int b = bar() ? bar()->m_basePoint : 2;
    fl = accScaleByView2(info.pts[1].z + acmdSteelLevelOffset(kind, values[0], values[1], side, rot, b, s.rho), s.sheet);
  }
  if (bar() && s.planKind != 2) bar()->ShowLevel(fl);
  s.startLevel = fl;
  s.levelKnown = 1;
  bdspVivid(node, 0x10000, 0);
  takeBar();
  s.skip = 0;
  return 0x082FFFF9 + from;
}

// Cancel on the end-point input: back to the chain's start values.
void restoreOnCancel() {
  tagACD_SteelState& s = S();
  if (bar()) {
    bar()->EnableLevel(s.planKind != 2);
    bar()->m_refresh = 0;
  }
  if (s.placed.size() >= 2) {
    const tagACD_SteelPlaceRec& r = s.placed[s.placed.size() - 2];
    s.swap = r.swap, s.basePoint = r.basePoint, s.rotation = r.rotation;
    s.startLevel = s.placed.back().level;
  } else {
    s.swap = s.chainSwap, s.basePoint = s.chainBase, s.rotation = s.chainRotation, s.startLevel = s.chainLevel;
  }
  if (bar()) {
    bar()->SetBasePoint(s.basePoint);
    bar()->SetRotation(s.rotation);
    bar()->m_swap = s.swap;
    bar()->RefreshPicture();
    if (s.planKind != 2) bar()->ShowLevel(s.startLevel);
  }
}

int32_t work(tagBCD_IF_Item* item) {
  tagACD_SteelState& s = S();
  const int16_t phase = item->counter;
  switch (phase) {
    case BCD_PHASE_START:
      s.basePoint = s.setting.basePoint;
      s.rotation = s.setting.rotation;
      s.swap = s.setting.swap;
      s.placed.clear();
      s.ends.clear();
      s.sheet = nullptr;
      s.finishOnly = s.unusable = s.join = 0;
      s.savedSnapMode = bgbGetSnapMode();
      // The bar stands open from the start, so that the first point already starts a chain.
      openBar();
      return 0x42000021;
    case BCD_PHASE_INPUT: {
      const uint32_t ev = BGB_sParmData.eventWord;
      switch (s_rec.host.curInput) {
        case 0: {
          // The opening input: the bar is shown; a point given here is the chain's start.
          if (ev & kCancel) return 0x02000001;
          if ((ev & kBarEvent) && bar() && bar()->m_lastAction == ACD_STEEL_ATTR_PICK) {
            s.skip = 1;
            return bcdMove(7);
          }
          openBar();
          if (!(ev & 1) || ev == kKeyBase || ev == kKeyRotation) {
            // Keys are the start input's: the opening input is passed.
            const int32_t w = ev == kKeyBase || ev == kKeyRotation ? startPoint() : bcdMove(1);
            return w == BCD_ASK_AGAIN ? bcdMove(1) : w;
          }
          const int32_t w = startPoint();
          return w == BCD_TAKE_NEXT || w == bcdTake(3) ? w + 1 : w;
        }
        case 1: return startPoint();
        case 2:
          if (ev & kCancel) {
            restoreOnCancel();
            return 0x02000001;
          }
          return endPoint();
        case 3: return 0x02000001;
        case 4:
        case 5:
        case 6: return plateCorner(s_rec.host.curInput);
        case 7: return attributePick();
        default: return 0x02000001;
      }
    }
    case BCD_PHASE_EXEC:
      if (s.setting.kind == ACD_STEEL_PLATE && !s.finishOnly) {
        takeBar();
        makePlate();
      }
      s.finishOnly = 0;
      if (bar()) bar()->EnableLevel(true);
      if (bar()) s.snapState = bar()->m_snapState;
      bgbSetSnapMode(s.savedSnapMode);
      return 0x02000022;
    case BCD_PHASE_END:
      if (bar() && bar()->m_swap && (s.setting.kind == 1 || s.setting.kind == 2)) {
        bar()->NextRotation();
        bar()->m_swap = 0;
      }
      acmdSteelCloseBar();
      bgbSetSnapMode(s.savedSnapMode);
      return 0x02000023;
    case BCD_PHASE_SUSPEND:
      if (bar()) {
        s.snapState = bar()->m_snapState;
        bar()->ShowWindow(SW_HIDE);
      }
      bgbSetSnapMode(s.savedSnapMode);
      return 0x02000024;
    case BCD_PHASE_RESUME:
      s.savedSnapMode = bgbGetSnapMode();
      if (bar()) {
        bar()->SetSnap(s.snapState);
        bar()->ShowWindow(SW_SHOWNOACTIVATE);
      }
      if (s_rec.host.curInput == 2)
        for (const tagACD_SteelPlaceRec& r : s.placed)
          if (!r.node || !bfigIsAlive(r.node)) {
            if (bar()) bar()->EnableLevel(true);
            return 0x082FFFFF;
          }
      return 0x02000025;
    default: return 0;
  }
}

}  // namespace

int acmdSteelBackOne(int16_t phase, tagBCD_WIZD_Save*) {
  tagACD_SteelState& s = S();
  if (phase == BCD_PHASE_EXEC || phase == BCD_PHASE_END || phase == BCD_PHASE_RESUME) return 0;
  if (s.skip == 2) {
    s.skip = 1;
    return 0;
  }
  s.startLevel = s.placed.empty() ? s.setting.level : s.placed.back().level;
  if (s.placed.empty()) return 0;
  auto restoreLast = [&]() -> int {
    if (s.placed.empty()) return 0;
    const tagACD_SteelPlaceRec& r = s.placed.back();
    return reshape(r.node, r.vect) ? 0 : -1;
  };
  if (s.placed.back().join == 2) {
    s.placed.pop_back();
    return restoreLast();
  }
  {
    ACC_CMainDataGuard guard(0, 1);
    if (s.placed.back().node && bfigIsAlive(s.placed.back().node)) bobjDelete(s.placed.back().node, 0);
  }
  s.placed.pop_back();
  if (!s.placed.empty() && (s.placed.back().join == 1 || s.placed.back().join == 3)) {
    s.placed.pop_back();
    return restoreLast();
  }
  if (!s.placed.empty()) s.stepStart = s.placed.back().end;
  return 0;
}

int acmdSteelPlaceStep(tagBCD_IF_Item* item) {
  const int start = bclbWizdStart(item, &s_rec.host);
  if (start == -1) return bclbWizdEndFalse(item, &s_rec.host, 0, 0);
  if (start != 0) return bclbWizdEndTrue(item, &s_rec.host, start, 0, 0);
  const int32_t word = work(item);
  if (word == 0) return 0;
  return answer(item, word);
}

ADFT_STEP(steel, 503, acmdSteelPlaceStep);
