// "steel" step 506: two placed members that meet at a right angle in plan are joined at their
// corner. The first member runs through (way 0), the second runs through (way 1), or, for two
// angles, both are mitred (way 2); the corner is previewed, a Ctrl+click steps the way and Enter
// joins. Members at another angle are mitred at once. A member that the corner would reduce to
// nothing is deleted.
#include <cmath>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "AcdPickCallbacks.h"
#include "ACC_DraftProfile.h"
#include "ACC_MainDataGuard.h"
#include "ACD_SteelKind.h"
#include "ACMDSRCMR.h"
#include "AcmdRouteShared.h"
#include "AcmdSteel.h"
#include "bsel.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "lfig_trivct.h"
#include "partengine.h"
#include "zba_steel.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdSteel6");

namespace {

constexpr uint32_t kBarEvent = 0x400, kCancel = 0x20000, kNextWay = 0x40000;

tagBCD_PromptDef s_prompts[3];
tagBCD_PickDef s_picks[3];
tagBCD_InputDef s_inputs[3];
tagBCD_InputWork s_work[3];
tagBCD_SelDef s_sel[3];
tagBCD_InputItem s_items[3];

int firstTest(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int secondTest(tagBCD_IF_Item*, tagBCD_WIZD_Save*);

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, adftSteps_steel, sizeof(tagBCD_WIZD_Save), {},
                      {{.guidance = int16_t(adftPrompt(0x4E80)), .selMode = 1, .selCond = &acdSelCondPartFigures,
                        .pickFilter = &firstTest},
                       {.guidance = int16_t(adftPrompt(0x4E86)), .selMode = 1, .selCond = &acdSelCondPartFigures,
                        .pickFilter = &secondTest},
                       {.guidance = int16_t(adftPrompt(0x4E81))}},
                      s_prompts, s_picks, s_inputs, s_work, s_sel, s_items);
  return w;
}();

int s_ways = 2, s_way = 0;
BDP_HTEMP s_preview = 0;

// A member's plan band: the centre line (plan points, at the axis levels), the width across and
// the plan face, from the member's outline as the part engine drew it.
struct Band {
  B_FigNode* node = nullptr;
  tagZBA_SteelInfo info{};
  tagRPT3 c1{}, c2{};       // centre line
  double width = 0;
  double lo = 0, hi = 0;    // across the axis, to its left
  tagRPT3 left{};           // unit plan normal to the left of the axis
};

bool bandOf(B_FigNode* node, Band* b) {
  b->node = node;
  if (!zfigBziGetSteelInfo(node, &b->info) || b->info.pointCount < 2) return false;
  const tagRPT3 s = b->info.pts[0], e = b->info.pts[1];
  const double dx = e.x - s.x, dy = e.y - s.y, l = std::hypot(dx, dy);
  if (l < 1e-9) return false;
  b->left = {-dy / l, dx / l, 0};
  b->lo = 1e300, b->hi = -1e300;
  for (int i = 0; i < b->info.cornerCount; ++i) {
    const tagRPT3& p = b->info.corners[i];
    const double d = (p.x - s.x) * b->left.x + (p.y - s.y) * b->left.y;
    b->lo = std::min(b->lo, d), b->hi = std::max(b->hi, d);
  }
  if (b->lo > b->hi) b->lo = b->hi = 0;
  b->width = b->hi - b->lo;
  const double c = (b->lo + b->hi) / 2;
  b->c1 = {s.x + b->left.x * c, s.y + b->left.y * c, s.z};
  b->c2 = {e.x + b->left.x * c, e.y + b->left.y * c, e.z};
  return true;
}

bool crossLines(const tagRPT3& a1, const tagRPT3& a2, const tagRPT3& b1, const tagRPT3& b2, tagRPT3* x) {
  const double dx1 = a2.x - a1.x, dy1 = a2.y - a1.y, dx2 = b2.x - b1.x, dy2 = b2.y - b1.y;
  const double den = dx1 * dy2 - dy1 * dx2;
  if (std::fabs(den) < 1e-12) return false;
  const double t = ((b1.x - a1.x) * dy2 - (b1.y - a1.y) * dx2) / den;
  *x = {a1.x + dx1 * t, a1.y + dy1 * t, 0};
  return true;
}

double planDist(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The first-member test of a figure: a level steel member (not a plate) whose orientation point
// lies level with its start or straight above or below it.
bool memberOk(B_FigNode* node) {
  if (!node || !bfigIsAlive(node)) return false;
  const uint32_t kind = node->kind & 0xFFFF;
  if (kind != 0x500 && kind != 0x600) return false;
  tagZBA_SteelInfo info;
  if (!zfigBziGetSteelInfo(node, &info)) return false;
  const int k = acmdSteelKindOf(info.kindNo);
  if (k < 0 || k == ACD_STEEL_PLATE || info.pointCount < 2) return false;
  const tagRPT3 &a = info.pts[0], &b = info.pts[1];
  if (std::fabs(a.z - b.z) > 1e-6) return false;
  if (info.pointCount < 3) return true;
  const tagRPT3& o = info.pts[2];
  return std::fabs(o.z - a.z) < 1e-6 || (std::fabs(o.x - a.x) < 1e-6 && std::fabs(o.y - a.y) < 1e-6);
}

B_FigNode* picked(int input) { return s_items[input].node; }

bool rightAngle(B_FigNode* first, B_FigNode* second) {
  tagZBA_SteelInfo a, b;
  if (!zfigBziGetSteelInfo(first, &a) || !zfigBziGetSteelInfo(second, &b)) return false;
  const double a1 = std::atan2(a.pts[1].y - a.pts[0].y, a.pts[1].x - a.pts[0].x) * 180 / M_PI;
  const double a2 = std::atan2(b.pts[1].y - b.pts[0].y, b.pts[1].x - b.pts[0].x) * 180 / M_PI;
  double d = a2 - a1;
  while (d > 180) d -= 360;
  while (d <= -180) d += 360;
  return std::fabs(std::fabs(d) - 90) < 1e-6;
}

bool mitreOffered(B_FigNode* first, B_FigNode* second) {
  Band a, b;
  tagRPT3 x;
  return bandOf(first, &a) && bandOf(second, &b) && a.info.kindNo == 1445 && b.info.kindNo == 1445 &&
         rightAngle(first, second) && crossLines(a.c1, a.c2, b.c1, b.c2, &x);
}

int firstTest(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  return bclbZidExistChk(it.zid) && memberOk(it.node) ? BCD_CB_ACCEPT : BCD_CB_REFUSE;
}

int secondTest(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* first = picked(0);
  if (!bclbZidExistChk(it.zid) || !memberOk(it.node) || it.node == first || !first) return BCD_CB_REFUSE;
  if (bfigGetNodeSheet(it.node) != bfigGetNodeSheet(first)) return BCD_CB_REFUSE;
  Band a, b;
  tagRPT3 x;
  if (!bandOf(first, &a) || !bandOf(it.node, &b) || !crossLines(a.c1, a.c2, b.c1, b.c2, &x)) return BCD_CB_REFUSE;
  // The height ranges of the two members must overlap.
  auto range = [](const tagZBA_SteelInfo& i, double* lo, double* hi) {
    *lo = std::min(i.pts[0].z, i.pts[1].z), *hi = *lo;
    if (i.pointCount >= 3) *lo = std::min(*lo, i.pts[2].z), *hi = std::max(*hi, i.pts[2].z);
  };
  double alo, ahi, blo, bhi;
  range(a.info, &alo, &ahi);
  range(b.info, &blo, &bhi);
  // The orientation point is one unit from the axis: the section reaches A (or B) that way.
  auto reach = [](const tagZBA_SteelInfo& i, double* lo, double* hi) {
    if (i.pointCount < 3) return;
    const double dz = i.pts[2].z - i.pts[0].z;
    const double size = std::max(i.dims[0], i.dims[1]) / (acmdSteelKindOf(i.kindNo) == ACD_STEEL_PIPE ? 10.0 : 1.0);
    if (dz < -0.5) *lo = i.pts[0].z - size;
    else if (dz > 0.5) *hi = i.pts[0].z + size;
    else *lo = i.pts[0].z - size, *hi = i.pts[0].z + size;
  };
  reach(a.info, &alo, &ahi);
  reach(b.info, &blo, &bhi);
  return alo <= bhi && ahi >= blo ? BCD_CB_ACCEPT : BCD_CB_REFUSE;
}

// Extensions of the first and second member beyond X (negative: short of it).
void extensions(int way, const Band& a, const Band& b, const tagRPT3& x, const tagRPT3& p1, const tagRPT3& p2,
                double* e1, double* e2) {
  const double w1 = a.width, w2 = b.width;
  if (way == 0) {
    *e1 = w2 / 2, *e2 = -w1 / 2;
    return;
  }
  if (way == 1) {
    *e1 = -w2 / 2, *e2 = w1 / 2;
    return;
  }
  // The angle at X between the two centre lines.
  const tagRPT px{x.x, x.y}, pa{p1.x, p1.y}, pb{p2.x, p2.y};
  double t = lfigGetTriVctAng(&pa, &px, &pb);
  if (t < 90 || t >= 270) {
    if (t >= 270) t = 360 - t;
    const double r = t * M_PI / 180;
    *e1 = w2 / std::sin(r) * 0.5, *e2 = w1 / std::sin(r) * 0.5;
    if (std::isfinite(std::tan(r)) && std::fabs(std::tan(r)) > 1e-12) *e1 += w1 / std::tan(r) * 0.5, *e2 += w2 / std::tan(r) * 0.5;
  } else {
    const double phi = ((t >= 180 ? 360 - t : t) - 90) * M_PI / 180;
    *e1 = (w2 / std::cos(phi) - std::tan(phi) * w1) * 0.5;
    *e2 = (w1 / std::cos(phi) - std::tan(phi) * w2) * 0.5;
  }
}

// One member's new extent: its near end (to X) moved to X plus the extension along it.
struct Change {
  Band band;
  tagRPT3 pts[3];
  bool vanish = false;
  int count = 3;
};

bool changeOf(const Band& b, const tagRPT3& x, double ext, Change* c) {
  c->band = b;
  c->count = b.info.pointCount < 3 ? b.info.pointCount : 3;
  for (int i = 0; i < c->count; ++i) c->pts[i] = b.info.pts[i];
  const bool firstNear = planDist(b.c1, x) < planDist(b.c2, x);
  const tagRPT3 nearC = firstNear ? b.c1 : b.c2, farC = firstNear ? b.c2 : b.c1;
  const double l = planDist(farC, x);
  if (l < 1e-9) return false;
  const tagRPT3 u{(x.x - farC.x) / l, (x.y - farC.y) / l, 0};
  const tagRPT3 newC{x.x + u.x * ext, x.y + u.y * ext, nearC.z};
  // The new end on the ray from the near end back to the far end, at least as far as the far end.
  const double along = (newC.x - nearC.x) * -u.x + (newC.y - nearC.y) * -u.y;
  c->vanish = along >= planDist(nearC, farC) - 1e-9;
  const tagRPT3 d{newC.x - nearC.x, newC.y - nearC.y, 0};
  const int idx = firstNear ? 0 : 1;
  c->pts[idx] = {c->pts[idx].x + d.x, c->pts[idx].y + d.y, c->pts[idx].z};
  if (idx == 0 && c->count >= 3) c->pts[2] = {c->pts[2].x + d.x, c->pts[2].y + d.y, c->pts[2].z};
  return true;
}

// The plan face of a member in its new extent.
void addFace(const Change& c, B_CListForm* list) {
  const tagRPT3 s = c.pts[0], e = c.pts[1];
  const tagRPT3& L = c.band.left;
  B_CFormVctPt f;
  f.kind = 56;
  f.closed = 1;
  f.Add({s.x + L.x * c.band.lo, s.y + L.y * c.band.lo, s.z});
  f.Add({e.x + L.x * c.band.lo, e.y + L.y * c.band.lo, e.z});
  f.Add({e.x + L.x * c.band.hi, e.y + L.y * c.band.hi, e.z});
  f.Add({s.x + L.x * c.band.hi, s.y + L.y * c.band.hi, s.z});
  f.Add({s.x + L.x * c.band.lo, s.y + L.y * c.band.lo, s.z});
  list->Entry(f);
}

// The corners of a member's plan face in its new extent: start and end at the low side, end and
// start at the high side.
void faceCorners(const Change& c, tagRPT3 out[4]) {
  const tagRPT3 s = c.pts[0], e = c.pts[1];
  const tagRPT3& L = c.band.left;
  out[0] = {s.x + L.x * c.band.lo, s.y + L.y * c.band.lo, s.z};
  out[1] = {e.x + L.x * c.band.lo, e.y + L.y * c.band.lo, e.z};
  out[2] = {e.x + L.x * c.band.hi, e.y + L.y * c.band.hi, e.z};
  out[3] = {s.x + L.x * c.band.hi, s.y + L.y * c.band.hi, s.z};
}

void addLine(const tagRPT3& a, const tagRPT3& b, B_CListForm* list) {
  B_CFormVctPt f;
  f.kind = 16;
  f.closed = 0;
  f.Add(a);
  f.Add(b);
  list->Entry(f);
}

// The mitre of two members as lines: the edges of both plan faces, each face's inner side
// shortened by the other member's width at the corner, and the mitre line from the corner the
// two faces share to that shortened end. False (nothing added) when a member is not longer than
// the other is wide or the faces share no corner.
bool addMitre(const Change& c1, const Change& c2, B_CListForm* list) {
  tagRPT3 f[2][4];
  faceCorners(c1, f[0]);
  faceCorners(c2, f[1]);
  const double len1 = planDist(c1.pts[0], c1.pts[1]), len2 = planDist(c2.pts[0], c2.pts[1]);
  if (c1.band.width >= len2 || c2.band.width >= len1) return false;
  int shared[2] = {-1, -1};
  for (int i = 0; i < 4 && shared[0] < 0; ++i)
    for (int j = 0; j < 4; ++j)
      if (planDist(f[0][i], f[1][j]) < 1e-6) {
        shared[0] = i, shared[1] = j;
        break;
      }
  if (shared[0] < 0) return false;
  const double widths[2] = {c2.band.width, c1.band.width};   // the other member's
  for (int m = 0; m < 2; ++m) {
    const tagRPT3* q = f[m];
    const int i = shared[m];
    // The corner at the same end as the shared one, across the face, and the face's inner side
    // from it to the far end.
    const int inner = (i == 0) ? 3 : (i == 1) ? 2 : (i == 2) ? 1 : 0;
    const int far = (inner == 3) ? 2 : (inner == 2) ? 3 : (inner == 1) ? 0 : 1;
    const double l = planDist(q[inner], q[far]);
    const tagRPT3 cut{q[inner].x + (q[far].x - q[inner].x) / l * widths[m],
                      q[inner].y + (q[far].y - q[inner].y) / l * widths[m], q[inner].z};
    for (int e = 0; e < 4; ++e) {
      const int a = e, b = (e + 1) % 4;
      const bool innerSide = (a == inner && b == far) || (a == far && b == inner);
      if (innerSide) addLine(a == inner ? cut : q[a], b == inner ? cut : q[b], list);
      else addLine(q[a], q[b], list);
    }
    addLine(q[i], cut, list);
  }
  return true;
}

bool reshapeTo(B_FigNode* node, const Change& c) {
  B_CFormVctPt form;
  for (int i = 0; i < c.count; ++i) form.Add(c.pts[i]);
  auto chg = std::make_unique<tagZFG_BziChgRec>();
  std::memset(chg.get(), 0, sizeof *chg);
  chg->fig = node;
  chg->mode = 3;
  chg->form = &form;
  return bobjSend(node, FIT_MSG_NEW_FORM, chg.get()) != 0x10000;
}

void dropPreview() {
  if (s_preview > 1) bdspTempDel(&s_preview);
  s_preview = 0;
}

}  // namespace

int acmdSteelCornerMitreOk(B_FigNode* first, B_FigNode* second) { return mitreOffered(first, second) ? 1 : 0; }

int acmdSteelCornerJoinWay(B_FigNode* first, B_FigNode* second, int way, B_CListForm* preview) {
  Band a, b;
  tagRPT3 x;
  if (!bandOf(first, &a) || !bandOf(second, &b) || !crossLines(a.c1, a.c2, b.c1, b.c2, &x)) return 0;
  const tagRPT3 p1 = planDist(a.c1, x) > planDist(a.c2, x) ? a.c1 : a.c2;
  const tagRPT3 p2 = planDist(b.c1, x) > planDist(b.c2, x) ? b.c1 : b.c2;
  double e1 = 0, e2 = 0;
  extensions(way, a, b, x, p1, p2, &e1, &e2);
  Change c1, c2;
  if (!changeOf(a, x, e1, &c1) || !changeOf(b, x, e2, &c2)) return 0;
  if (preview) {
    preview->DelAll();
    if (way == 2 && !c1.vanish && !c2.vanish) {
      if (addMitre(c1, c2, preview)) return 1;
      preview->DelAll();
      return 0;   // the mitre cannot be drawn
    }
    if (!c1.vanish) addFace(c1, preview);
    if (!c2.vanish) addFace(c2, preview);
    return 1;
  }
  ACC_CMainDataGuard guard(0, 1);
  bool ok = true;
  for (Change* c : {&c1, &c2}) {
    if (c->vanish) ok = bobjDelete(c->band.node, 0) == 0 && ok;
    else ok = reshapeTo(c->band.node, *c) && ok;
  }
  return ok ? 1 : 0;
}

int acmdSteelCornerJoin(B_FigNode* first, B_FigNode* second, B_CListForm* preview) {
  return acmdSteelCornerJoinWay(first, second, s_way, preview);
}

namespace {

void drawPreview() {
  dropPreview();
  B_CListForm list;
  if (!acmdSteelCornerJoin(picked(0), picked(1), &list)) {
    // a mitre that cannot be drawn: back to the first way, without the mitre
    if (s_way != 2) return;
    s_way = 0;
    s_ways = 2;
    if (!acmdSteelCornerJoin(picked(0), picked(1), &list)) return;
  }
  BDP_CTempInf info;
  info.SetLockColor(0x7F100012);
  s_preview = bdspTempFig(s_items[0].zid, &info, &list, 0);
}

int32_t work(tagBCD_IF_Item* item) {
  const int16_t phase = item->counter;
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (phase) {
    case BCD_PHASE_START:
      dropPreview();
      return 0x02000021;
    case BCD_PHASE_INPUT:
      if (ev & kCancel) {
        dropPreview();
        return 0x02000001;
      }
      switch (s_rec.curInput) {
        case 0: return (ev & 1) && picked(0) ? BCD_TAKE_NEXT : BCD_ASK_AGAIN;
        case 1:
          if (!(ev & 1) || !picked(1)) return BCD_ASK_AGAIN;
          if (rightAngle(picked(0), picked(1))) {
            s_ways = mitreOffered(picked(0), picked(1)) ? 3 : 2;
            s_way = 0;
            drawPreview();
            return BCD_TAKE_NEXT;
          }
          s_way = 2, s_ways = 1;
          return bcdTake(2);
        default:
          if (ev & kBarEvent) return bcdMove(1);
          if (ev & kNextWay) {
            s_way = (s_way + 1) % s_ways;
            drawPreview();
          }
          return BCD_ASK_AGAIN;
      }
    case BCD_PHASE_EXEC:
      acmdSteelCornerJoin(picked(0), picked(1), nullptr);
      dropPreview();
      burPartition();
      return 0x02000022;
    case BCD_PHASE_END: dropPreview(); return 0x02000023;
    case BCD_PHASE_SUSPEND: dropPreview(); return 0x02000024;
    case BCD_PHASE_RESUME:
      if (s_rec.curInput == 2) {
        if (!rightAngle(picked(0), picked(1))) return 0x082FFFFF;
        const int was = s_ways;
        s_ways = mitreOffered(picked(0), picked(1)) ? 3 : 2;
        if (was == 3 && s_ways == 2 && s_way == 2) s_way = 0;
        drawPreview();
      }
      return 0x02000025;
    default: return 0;
  }
}

}  // namespace

int acmdSteelCornerStep(tagBCD_IF_Item* item) {
  const int start = bclbWizdStart(item, &s_rec);
  if (start == -1) return bclbWizdEndFalse(item, &s_rec, 0, 0);
  if (start != 0) return bclbWizdEndTrue(item, &s_rec, start, 0, 0);
  const int32_t word = work(item);
  if (word == 0) return 0;
  return bclbWizdEndTrue(item, &s_rec, word, 0, 0);
}

ADFT_STEP(steel, 506, acmdSteelCornerStep);

// ---- step 507: stretch over drawn regions --------------------------------------------------------
// The user selects steel figures (Enter ends the selection), draws rectangular regions by two
// corners each (Enter ends the regions), then gives a base point and a destination: every
// selected figure that a region holds a point of is stretched by the displacement, the first
// region that holds one deciding; the preview follows the pointer.
namespace {

AcmdStepTables<4> s_sTables;

int stretchSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);
int stretchDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);
int regionDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);

tagBCD_WIZD_Save s_sRec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, adftSteps_steel, sizeof(tagBCD_WIZD_Save), {.selMode = 1},
                      {{.kind = 4, .guidance = 0x0F, .selMode = 1, .selCond = &stretchSelCond},
                       {.guidance = 0x55, .inputMode = 0x100, .drag = &regionDrag},
                       {.guidance = 3},
                       {.guidance = 4, .inputMode = 0x100, .drag = &stretchDrag}}, s_sTables);
  return w;
}();

std::vector<tagRAREA>* s_regions = nullptr;
bool s_cornerPending = false;
tagRPT3 s_firstCorner{};

int steelOnly(B_FigNode* n, void*) {
  tagZBA_SteelInfo info;
  return zfigBziGetSteelInfo(n, &info) ? 1 : 0;
}

int stretchSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(0x500, 1);
    BGB_sCSel.AddSelFigCnd(0x600, 1);
    BGB_sCSel.SetSelCheckFunc(0, &steelOnly, 1);
  }
  return 0;
}

int pickCountOf(tagBCD_WIZD_Save* rec) { return rec->pickList ? static_cast<int>(rec->pickList->GetSize()) : 0; }
tagRPT3 pickAt(tagBCD_WIZD_Save* rec, int i) { return acdPickPointItem(rec->pickList, i)->point; }

std::vector<B_FigNode*> selected() {
  std::vector<B_FigNode*> out;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) return out;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) out.push_back(f);
  bselGetSelFigEnd(h);
  return out;
}

void freeRegions() {
  delete s_regions;
  s_regions = nullptr;
}

B_CFormVctPt regionForm(const tagRPT3& a, const tagRPT3& b) {
  B_CFormVctPt f;
  f.kind = 56;
  f.closed = 1;
  f.Add({a.x, a.y, 0});
  f.Add({b.x, a.y, 0});
  f.Add({b.x, b.y, 0});
  f.Add({a.x, b.y, 0});
  f.Add({a.x, a.y, 0});
  return f;
}

int regionDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  tagRPT3 m{};
  if (!s_cornerPending || !bclbGetMousePos(&m, BGB_sCSys.curZid)) return 0;
  B_CListForm list;
  list.Entry(regionForm(s_firstCorner, m));
  (void)rec;
  brubberDraw(BGB_sCSys.curZid, &list, 0, 0);
  return 0;
}

int stretchDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  tagRPT3 m{};
  if (pickCountOf(rec) < 1 || !bclbGetMousePos(&m, BGB_sCSys.curZid)) return 0;
  acmdSteelStretch(pickAt(rec, pickCountOf(rec) - 1), m, s_regions, 1);
  return 0;
}

}  // namespace

int acmdSteelStretch(const tagRPT3& base, const tagRPT3& dest, const std::vector<tagRAREA>* regions, int preview) {
  const tagRPT3 move{dest.x - base.x, dest.y - base.y, 0};
  if (!bgbZidToPtr(BGB_sCSys.curZid)) return -1;
  const std::vector<B_FigNode*> figs = selected();
  if (figs.empty() || !regions) return 0;
  B_CListForm list;
  for (B_FigNode* f : figs) {
    BGB_CSheet* sheet = bfigGetNodeSheet(f);
    if (!sheet || !sheet->IsNowEditOn()) continue;
    for (const tagRAREA& r : *regions) {
      tagZBA_SteelInfo info;
      if (!zfigBziGetSteelInfo(f, &info)) break;
      bool holds = false;
      for (int i = 0; i < info.pointCount; ++i)
        holds = holds || (info.pts[i].x >= std::min(r.x1, r.x2) && info.pts[i].x <= std::max(r.x1, r.x2) &&
                          info.pts[i].y >= std::min(r.y1, r.y2) && info.pts[i].y <= std::max(r.y1, r.y2));
      if (!holds) continue;
      if (preview) {
        // The moved points as a line through the member's vector points.
        B_CFormVctPt line;
        line.kind = 16;
        line.closed = 0;
        for (int i = 0; i < info.pointCount && i < 2; ++i) {
          const bool in = info.pts[i].x >= std::min(r.x1, r.x2) && info.pts[i].x <= std::max(r.x1, r.x2) &&
                          info.pts[i].y >= std::min(r.y1, r.y2) && info.pts[i].y <= std::max(r.y1, r.y2);
          line.Add({info.pts[i].x + (in ? move.x : 0), info.pts[i].y + (in ? move.y : 0), info.pts[i].z});
        }
        list.Entry(line);
      } else {
        ACC_CMainDataGuard guard(0, 1);
        if (zfigBziSteelStretch(f, r, move) < 0) {
          ldbgSetErr(acmdSourceInfo.base() | 0x88);
          bselExecSelFreeAll();
          return -1;
        }
      }
      break;
    }
  }
  if (preview && list.GetEntryNum() > 0) brubberDraw(BGB_sCSys.curZid, &list, 0, 0);
  return 0;
}

int acmdSteelStretchStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_sRec;
  const int start = bclbWizdStart(item, rec);
  if (start == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (start != 0) return bclbWizdEndTrue(item, rec, start, 0, 0);
  auto end = [&](int32_t w, int32_t msg = 0) { return bclbWizdEndTrue(item, rec, w, msg, 0); };
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START:
      freeRegions();
      s_regions = new std::vector<tagRAREA>();
      s_cornerPending = false;
      return end(0x02000021);
    case BCD_PHASE_INPUT:
      if (ev & kCancel) return end(0x02000001);
      switch (rec->curInput) {
        case 0:
          if (!(ev & kBarEvent)) return end(BCD_TAKE_STAY);
          if (selected().empty()) return end(BCD_ASK_AGAIN);
          s_cornerPending = false;
          return end(BCD_TAKE_NEXT);
        case 1: {
          if (ev & kBarEvent) {
            s_cornerPending = false;
            return end(s_regions && !s_regions->empty() ? BCD_TAKE_NEXT : BCD_ASK_AGAIN);
          }
          if (!(ev & 1) || pickCountOf(rec) < 1) return end(BCD_ASK_AGAIN);
          const tagRPT3 p = pickAt(rec, pickCountOf(rec) - 1);
          if (s_cornerPending) {
            if (s_regions) s_regions->push_back(tagRAREA{s_firstCorner.x, s_firstCorner.y, p.x, p.y});
            s_cornerPending = false;
          } else {
            s_firstCorner = p;
            s_cornerPending = true;
          }
          return end(BCD_TAKE_STAY);
        }
        default: return end(BCD_TAKE_NEXT);
      }
    case BCD_PHASE_EXEC: {
      const int n = pickCountOf(rec);
      const int r = n >= 2 ? acmdSteelStretch(pickAt(rec, n - 2), pickAt(rec, n - 1), s_regions, 0) : -1;
      if (r != 0) ldbgSetErr(acmdSourceInfo.base() | 0x2B2);
      freeRegions();
      bselExecSelFreeAll();
      burPartition();
      return end(0x02000022, r != 0 ? 0x2103000F : 0);
    }
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      freeRegions();
      return end(0x02000023);
    case BCD_PHASE_SUSPEND: return end(0x02000024);
    case BCD_PHASE_RESUME:
      if (rec->curInput == 0 && s_regions) s_regions->clear();
      return end(0x02000025);
    default: return 0;
  }
}

ADFT_STEP(steel, 507, acmdSteelStretchStep);
