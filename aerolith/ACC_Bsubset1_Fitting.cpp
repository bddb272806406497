// The fittings, supports, steel members and sleeves of "bsubset" (see ACC_Bsubset1.h): the
// creation record laid out from the picks, the preview and the creation.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "ACC_Bsubset1.h"
#include "ACC_RecInit.h"
#include "ACC_SourceInfo.h"
#include "ACD_BziSizeDsp.h"
#include "ACD/AcmdRolb2_Frame.h"
#include "ACD/AcmdRunKind.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partindex.h"
#include "partpattern.h"
#include "ventui.h"
#include "zfg_linkin.h"
#include "zba_steel.h"

ACMD_SOURCE_INFO(".\\ACC_Bsubset1_Fitting");

namespace {

// How far out the provisional corner, foot or joint of a fitting is laid before the fitting is
// moved onto its first point: beyond the legs of any fitting the tables make.
constexpr double kFar = 10000.0;
constexpr double kTiny = 0.001;

tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double len(const tagRPT3& a) { return std::sqrt(dot(a, a)); }
tagRPT3 unit(const tagRPT3& a) { return mul(a, 1.0 / len(a)); }

// The level direction at right angles to d, on its left in plan; +x for an upright d.
tagRPT3 leftOf(const tagRPT3& d) {
  const tagRPT3 l{-d.y, d.x, 0};
  return len(l) < 1e-9 ? tagRPT3{1, 0, 0} : unit(l);
}

// The way a third point turns off the first leg d, seen from the second point: the part of
// (third - second) square to d. False when the third point lies on the leg's line.
bool sideOf(const std::vector<tagRPT3>& pts, const tagRPT3& d, tagRPT3* out) {
  if (pts.size() < 3) {
    *out = leftOf(d);
    return true;
  }
  const tagRPT3 v = pts[2].Sub(pts[1]);
  const tagRPT3 across = v.Sub(mul(d, dot(v, d)));
  if (len(across) < kTiny) return false;
  *out = unit(across);
  return true;
}

// The way the run after a bend of a twisted fitting leaves, off the level run `d` that comes into
// it: laid by the point builder's mode from the bend, its reference segment running from the
// bend back along `d` (mode 18 turns by angle 2, mode 17 by angle 1), to the left or the right
// of `d`. False for a run that is not level (the fittings are laid in plan).
bool twistLeg(const tagRPT3& d, bool toLeft, int mode, tagRPT3* out) {
  if (std::fabs(d.z) > 1e-6) return false;
  const double a1 = acdBziTwistAngle(AGB_sCSys.twistAngle[0]), a2 = acdBziTwistAngle(AGB_sCSys.twistAngle[1]);
  const tagRPT3 bend{0, 0, 0};
  tagRPT3 p;
  // The modes turn counter-clockwise from the segment's end behind the bend, which lays the run
  // to the right of `d`: a turn to the left is the mirrored point.
  if (!acmdBsubsetModePoint(mode, bend, {-d.x, -d.y, 0}, 1.0, a1, a2, toLeft, &p) || len(p) < kTiny) return false;
  *out = unit(p);
  return true;
}

// A bend off the level leg `d` toward the third point turns in plan: the point (when given) lies
// beside the leg's line as seen from above, not straight above or below it.
bool turnsInPlan(const std::vector<tagRPT3>& pts, const tagRPT3& d) {
  if (std::fabs(d.z) > 1e-6) return false;
  if (pts.size() < 3) return true;
  const tagRPT3 v = pts[2].Sub(pts[1]);
  const tagRPT3 flat{v.x, v.y, 0};
  return len(flat.Sub(mul(d, dot(flat, d)))) >= kTiny;
}

bool isFourLeg(const char* code) {
  return std::strlen(code) >= 7 && (std::strncmp(code + 5, "93", 2) == 0 || std::strncmp(code + 5, "43", 2) == 0);
}

}  // namespace

int acmdBsubsetFitKind(const tagZ_BziSrchData& d) {
  if (d.flags & BZI_FLAG_REFR) return ACC_SBS_FIT_NONE;
  // Laid by the point builder: the three-point kinds and the parts whose record carries a
  // drawing pattern.
  if (acmdBsubsetIsThreePointKind(d.kindNo) || zbiGetPatternData(d).drawPattern != 0) return ACC_SBS_FIT_POINTS;
  // The twisted fittings take the picks of an elbow.
  if (acmdBsubsetTwistKind(d.code)) return ACC_SBS_FIT_ELBOW;
  if (std::strncmp(d.family, "SLEB", 4) == 0) return ACC_SBS_FIT_SLEEVE;
  const int steel = zbaSteelKindOfCode(d.code);
  if (steel >= 0 && steel <= 4) return ACC_SBS_FIT_STEEL;
  switch (d.searchKind) {
    case BZI_SRCH_ELBOW45:
    case BZI_SRCH_ELBOW90:
    case BZI_SRCH_ELBOWANY: return ACC_SBS_FIT_ELBOW;
    case BZI_SRCH_TEE90:
    case BZI_SRCH_TEE45:
    case BZI_SRCH_CROSS: return ACC_SBS_FIT_TEE;
    case BZI_SRCH_REDUCER: return ACC_SBS_FIT_JOINT;
    case BZI_SRCH_END: return ACC_SBS_FIT_CAP;
    case BZI_SRCH_NOPORT: return (d.flags & BZI_FLAG_AREA) ? int(ACC_SBS_FIT_NONE) : int(ACC_SBS_FIT_SUPPORT);
    default: return ACC_SBS_FIT_NONE;
  }
}

int acmdBsubsetFitPicks(int kind) {
  return kind == ACC_SBS_FIT_ELBOW || kind == ACC_SBS_FIT_TEE ? 3 : 2;
}

void ACC_CBsubset1::FitSizes(ACD_CRouteFitFrame* f) const {
  tagACD_RouteSize s;
  s.size1 = int16_t(m_madeW > 0 ? m_madeW : m_W);
  s.size2 = int16_t(m_madeH > 0 ? m_madeH : m_H);
  const uint8_t kind = RunKind();
  for (int k = 0; k < 4; ++k) f->SetSlot(kind, k, s);
  // The pipe sizes of the settings would stand before a round sleeve's diameter.
  for (auto& p : f->attr.pipe) p = kind == ACD_RUN_PIPE ? uint16_t(s.size1) : uint16_t(0);
}

namespace {

// The second leg of an elbow: it runs from the second point toward the third; a twisted fitting
// turns by its angles toward the side of the third point, and so does a rectangular elbow of any
// angle turned in plan (by the first angle). That elbow turns by the angle the picks make when it
// rises: off a rising first leg, or toward a third point straight above or below it. A twin
// twisted fitting is laid by its own frame: `twin` is then set, with the side it turns to.
bool elbowSecondLeg(const std::vector<tagRPT3>& pts, const tagRPT3& d, const char* code, tagRPT3* d2, bool* twin,
                    bool* toLeft) {
  *d2 = leftOf(d);
  *twin = false;
  int twist = acmdBsubsetTwistKind(code);
  if (twist == ACC_SBS_TWIST_ANY && !turnsInPlan(pts, d)) twist = 0;
  if (twist) {
    tagRPT3 side;
    if (!sideOf(pts, d, &side)) return false;
    *toLeft = d.x * side.y - d.y * side.x > 0;
    if (twist == ACC_SBS_TWIST_TWIN) {
      *twin = true;
      return true;
    }
    return twistLeg(d, *toLeft, twist == ACC_SBS_TWIST_ANY ? 17 : 18, d2);
  }
  if (pts.size() >= 3) {
    const tagRPT3 w = pts[2].Sub(pts[1]);
    if (len(w) < kTiny || !sideOf(pts, d, d2)) return false;
    *d2 = unit(w);
  }
  return true;
}

// The picks a tee or a joint is laid from: the first point and the first leg's way, the part's
// code, whether it is round or a pipe, and its width.
struct FitPicks {
  tagRPT3 p0, d;
  const char* code;
  bool round, pipe;
  int32_t width;
};

// A tee, a branch piece or a cross, its branch toward `n`; true when it is laid at kFar, to be
// moved onto the first point.
bool layTee(const FitPicks& k, const tagRPT3& n, tagACD_BziCreateParm& r) {
  const tagRPT3 p0 = k.p0, d = k.d;
  const tagRPT3 foot = p0.Add(mul(d, kFar)), end = p0.Add(mul(d, 2 * kFar));
  if (!k.round && !k.pipe && isFourLeg(k.code)) {
    // A rectangular cross is made of its legs, each a short run whose near end is its port:
    // the first arriving at the first point, the main run leaving 200 beyond the width,
    // the branch and the leg across from it leaving from the middle, 100 beyond the half width.
    const double w = k.width > 0 ? k.width : 100;
    const double main = w + 200, leg = w / 2 + 100;
    const tagRPT3 mid = p0.Add(mul(d, main / 2));
    const tagRPT3 legs[4][2] = {{p0.Sub(mul(d, 100)), p0},
                                {p0.Add(mul(d, main)), p0.Add(mul(d, main + 100))},
                                {mid.Add(mul(n, leg)), mid.Add(mul(n, leg + 100))},
                                {mid.Sub(mul(n, leg)), mid.Sub(mul(n, leg + 100))}};
    r.start = legs[0][0];
    for (int i = 0; i < 7; ++i) r.pts[i] = legs[(i + 1) / 2][(i + 1) % 2];
    r.segCount = 6;
    return false;
  }
  if (!k.round && !k.pipe) {
    // A rectangular branch piece: its foot, the main run's start and end, the branch.
    r.start = foot;
    r.pts[0] = p0;
    r.pts[1] = foot;
    r.pts[2] = end;
    r.pts[3] = foot.Add(n);
    r.pts[4] = foot.Add(mul(n, kFar));
    r.segCount = 4;
  } else {
    // The branch's foot, the main run, then the legs (a cross: the leg across first).
    r.start = foot;
    r.pts[0] = p0;
    r.pts[1] = end;
    if (isFourLeg(k.code)) {
      r.pts[2] = foot.Sub(mul(n, kFar));
      r.pts[3] = foot.Add(mul(n, kFar));
      r.segCount = 3;
    } else {
      r.pts[2] = foot.Add(mul(n, kFar));
      r.segCount = 2;
    }
  }
  return true;
}

// A joint or transition; true when it is laid at kFar, to be moved onto the first point.
bool layJoint(const FitPicks& k, tagACD_BziCreateParm& r) {
  const tagRPT3 p0 = k.p0, d = k.d;
  if (!k.round && !k.pipe) {
    // A rectangular joint or transition starts at its first end.
    r.start = p0;
    r.pts[0] = p0.Sub(mul(d, 100));
    r.pts[1] = p0;
    r.pts[2] = p0.Add(mul(d, kFar));
    r.segCount = 2;
    return false;
  }
  if (k.round) {
    // Round joints take the run before their joint point, then the joint, then the run on.
    r.start = p0;
    r.pts[0] = p0.Add(mul(d, kFar));
    r.pts[1] = p0.Add(mul(d, 2 * kFar));
  } else {
    // Pipe joints take their joint point first, then the run before it.
    r.start = p0.Add(mul(d, kFar));
    r.pts[0] = p0;
    r.pts[1] = p0.Add(mul(d, 2 * kFar));
  }
  r.segCount = 1;
  return true;
}

// A support. Seen from above, under the run at the first point and across it: two rods standing
// on a crossbar below the run, reaching above it. The view the member view panel gave it turns
// it about the run's axis onto its right (3) or left (4) side, the crossbar then upright beside
// the run and the rods reaching across it; or about the line across the run onto its front (2)
// or back (5), the rods then reaching back or on along the run. Turned about the axis, it clears
// the run's height where it cleared its width.
void laySupport(const FitPicks& k, int32_t height, tagACD_BziCreateParm& r) {
  const tagRPT3 p0 = k.p0, d = k.d, up{0, 0, 1};
  const double w = k.width > 0 ? k.width : 100;
  const double h = !k.round && !k.pipe && height > 0 ? height : w;
  const tagRPT3 s = leftOf(d);
  const int dir = AGB_sCSys.block.placeDir;
  tagRPT3 bar = s, rods = up;   // the crossbar's way and the rods' way
  double clear = w, depth = h;  // the run's extent along the bar and along the rods
  switch (dir) {
    case 2: rods = mul(d, -1); break;
    case 5: rods = d; break;
    case 3: bar = up, rods = mul(s, -1), clear = h, depth = w; break;
    case 4: bar = mul(up, -1), rods = s, clear = h, depth = w; break;
    default: break;
  }
  const double half = clear / 2 + 50, rod = depth + 200;
  const tagRPT3 foot = p0.Sub(mul(rods, depth / 2));
  const tagRPT3 a = foot.Sub(mul(bar, half)), b = foot.Add(mul(bar, half));
  r.start = a.Add(mul(rods, rod));
  r.pts[0] = a;
  r.pts[1] = b;
  r.pts[2] = b.Add(mul(rods, rod));
  r.segCount = 2;
}

// Moves a fitting laid at kFar onto the first point. Where the part engine puts the first end of
// the fitting so laid: the nearest of the points it answers on the first leg, past the first
// point (a fitting that answers its first point as it stands is there already; an elbow that
// answers its corner first has its end one leg before). False when the engine refuses it or
// answers no end on the first leg.
bool moveOntoFirstPoint(const FitPicks& k, int fitKind, BGB_CSheet* sheet, tagACD_BziCreateParm& r) {
  const tagRPT3 p0 = k.p0, d = k.d;
  ZFG_PreBziQuery q;
  q.parm = &r;
  if (bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_PRE_BZI, &q) != 0) {
    zfigPrePointsFree(&q.points);
    return false;
  }
  double along = -1;
  bool there = false;
  const int32_t count = zfigPrePointCount(&q.points);
  for (int32_t i = 0; i < count; ++i) {
    const tagRPT3 p = *zfigPrePoint(&q.points, i);
    const tagRPT3 w = p.Sub(p0);
    if (len(w) < kTiny) there = true;
    const double t = dot(w, d);
    if (t <= kTiny || len(w.Sub(mul(d, t))) > 0.5) continue;
    if (along < 0 || t < along) along = t;
  }
  if (fitKind == ACC_SBS_FIT_ELBOW && along > 0 && std::fabs(along - kFar) < 0.01 && count >= 3) {
    const tagRPT3 c = *zfigPrePoint(&q.points, 0), e2 = *zfigPrePoint(&q.points, 2);
    along = kFar - len(e2.Sub(c));
  }
  zfigPrePointsFree(&q.points);
  if (there && fitKind != ACC_SBS_FIT_ELBOW) return true;
  if (along <= 0) return false;
  const tagRPT3 shift = mul(d, -along);
  r.start = r.start.Add(shift);
  for (int i = 0; i <= r.segCount; ++i) r.pts[i] = r.pts[i].Add(shift);
  // The points that only give the legs their way are brought in from afar, so that the part keeps
  // points near it: an elbow's start of its first run 100 behind its first end and the end of its
  // second run 100 beyond its second; a rectangular branch piece's branch end 100 beyond its end.
  if (fitKind == ACC_SBS_FIT_ELBOW) {
    const double leg = kFar - along;
    r.pts[0] = p0.Sub(mul(d, 100));
    r.pts[1] = r.start.Add(mul(unit(r.pts[1].Sub(r.start)), leg + 100));
  } else if (fitKind == ACC_SBS_FIT_TEE && r.segCount == 4) {
    r.pts[4] = r.start.Add(mul(unit(r.pts[4].Sub(r.start)), (k.width > 0 ? k.width : 100) / 2.0 + 200));
  }
  return true;
}

}  // namespace

bool ACC_CBsubset1::FitFrame(const std::vector<tagRPT3>& pts, ACD_CRouteFitFrame* f) const {
  if (pts.size() < 2 || !m_sheet || !f->Init(m_sheet, RunKind(), 1, 0)) return false;
  f->SetCode(m_code);
  FitSizes(f);
  if (m_fitKind == ACC_SBS_FIT_POINTS) {
    // Laid on the position points the point builder set.
    if (pts.size() < 3) return false;
    f->rec.start = pts[0];
    f->rec.pts[0] = pts[1];
    f->rec.pts[1] = pts[2];
    f->rec.segCount = 1;
    return true;
  }
  const tagRPT3 p0 = pts[0];
  const tagRPT3 v = pts[1].Sub(p0);
  if (len(v) < kTiny) return false;
  // The first leg, the run's way or the member's axis.
  const tagRPT3 d = unit(v);
  const tagRPT3 up{0, 0, 1};
  const FitPicks picks{p0, d, m_code, m_round, m_pipe, m_W};
  tagACD_BziCreateParm& r = f->rec;
  bool moveOnto = false;   // laid out at kFar, then moved so that its first end is on p0
  switch (m_fitKind) {
    case ACC_SBS_FIT_ELBOW: {
      if (OnRiserLeg()) {
        // On a riser's end: the first leg carries the riser on, the second runs level toward
        // the second pick.
        std::vector<tagRPT3> frame;
        if (!RiserLegFrame(p0, pts[1], &frame)) return false;
        const FitPicks up{p0, m_riserLeg, m_code, m_round, m_pipe, m_W};
        r.start = frame[0];
        r.pts[0] = p0;
        r.pts[1] = frame[2];
        r.segCount = 1;
        return moveOntoFirstPoint(up, m_fitKind, m_sheet, r);
      }
      tagRPT3 d2;
      bool twin = false, toLeft = false;
      if (!elbowSecondLeg(pts, d, m_code, &d2, &twin, &toLeft)) return false;
      if (twin) return TwinFrame(pts, d, toLeft, f);
      const tagRPT3 c = p0.Add(mul(d, kFar));
      r.start = c;
      r.pts[0] = p0;
      r.pts[1] = c.Add(mul(d2, kFar));
      r.segCount = 1;
      moveOnto = true;
      break;
    }
    case ACC_SBS_FIT_TEE: {
      tagRPT3 n;
      if (!sideOf(pts, d, &n)) return false;
      moveOnto = layTee(picks, n, r);
      break;
    }
    case ACC_SBS_FIT_JOINT: moveOnto = layJoint(picks, r); break;
    case ACC_SBS_FIT_CAP:
      // Its end on the first point, closing the run that comes from behind it.
      r.start = p0;
      r.pts[0] = p0.Add(d);
      r.pts[1] = p0.Add(up);
      r.segCount = 1;
      break;
    case ACC_SBS_FIT_SUPPORT: laySupport(picks, m_H, r); break;
    case ACC_SBS_FIT_STEEL:
      // From its start to its end, its section hanging below the axis.
      r.start = p0;
      r.pts[0] = pts[1];
      r.pts[1] = p0.Sub(up);
      r.segCount = 1;
      break;
    case ACC_SBS_FIT_SLEEVE:
      // From the face where the run enters to the face where it leaves.
      r.start = p0;
      r.pts[0] = pts[1];
      r.pts[1] = p0.Add(up);
      r.segCount = 1;
      break;
    default: return false;
  }
  return !moveOnto || moveOntoFirstPoint(picks, m_fitKind, m_sheet, r);
}

bool ACC_CBsubset1::TwinFrame(const std::vector<tagRPT3>& pts, const tagRPT3& d, bool toLeft,
                              ACD_CRouteFitFrame* f) const {
  // The middle run turns off the first by angle 2 toward the third point, the last run back off
  // the middle by angle 1.
  tagRPT3 dm, d3;
  if (!twistLeg(d, toLeft, 18, &dm) || !twistLeg(dm, !toLeft, 17, &d3)) return false;
  const tagRPT3 p0 = pts[0];
  tagACD_BziCreateParm& r = f->rec;
  // Laid far along the first run with a long middle run, the part engine answers its first end
  // first: how far that end stands before the first corner gives the first bend's legs.
  r.start = p0.Add(mul(d, kFar));
  r.pts[0] = p0;
  r.pts[1] = r.start.Add(mul(dm, kFar));
  r.pts[2] = r.pts[1].Add(mul(d3, kFar));
  r.segCount = 2;
  ZFG_PreBziQuery q;
  q.parm = &r;
  const bool answered = bobjSendStatic(FIG_KIND_MEMBER, m_sheet, ZFG_MSG_PRE_BZI, &q) == 0 && zfigPrePointCount(&q.points) > 0;
  const tagRPT3 e1 = answered ? *zfigPrePoint(&q.points, 0) : p0;
  zfigPrePointsFree(&q.points);
  const double leg1 = kFar - dot(e1.Sub(p0), d);
  if (!answered || leg1 <= kTiny || leg1 >= kFar) return false;
  // Both bends have one radius: the second bend's legs follow from the first's and the angles.
  const double a1 = acdBziTwistAngle(AGB_sCSys.twistAngle[0]), a2 = acdBziTwistAngle(AGB_sCSys.twistAngle[1]);
  const double kDeg = 3.14159265358979323846 / 180.0;
  const double leg2 = leg1 / std::tan(a2 * kDeg / 2) * std::tan(a1 * kDeg / 2);
  // The first end on the first point; the middle run reaches as far as the third point stands
  // along it, and at least as far as the two bends take.
  const tagRPT3 c1 = p0.Add(mul(d, leg1));
  double middle = leg1 + leg2;
  if (pts.size() >= 3) middle = std::max(middle, dot(pts[2].Sub(c1), dm));
  const tagRPT3 c2 = c1.Add(mul(dm, middle));
  r.start = c1;
  r.pts[0] = p0.Sub(mul(d, 100));
  r.pts[1] = c2;
  r.pts[2] = c2.Add(mul(d3, leg2 + 100));
  return true;
}

B_FigNode* ACC_CBsubset1::CommitFitting() {
  ACD_CRouteFitFrame f;
  B_FigNode* node = nullptr;
  if (m_sheet && FitFrame(m_posPt, &f)) node = f.Create(nullptr);
  m_madeW = m_madeH = 0;
  if (!node) {
    // (fixed sites, so that the log names the same place whatever the file around them)
    ACMD_ERR(0x177);
    bmsgSet(0x50040025, 4, nullptr, 0);
    bmsgDispMsgBox(0);
    return nullptr;
  }
  // Sleeve types 2 and 8 stand in the run in place of a length of it; the others are casings
  // around the run, which the run passes through whole.
  const bool casing = m_fitKind == ACC_SBS_FIT_SLEEVE && m_sleeveType != 2 && m_sleeveType != 8;
  if (AGB_sCSys.popIn == 1 && m_onMember && bfigIsAlive(m_onMember) == 1 && !casing) {
    // Picked on a member's side with the pop-in switch: the member is cut at the part's run ends
    // and joined to them (a part whose ends the member does not carry, an elbow or a support,
    // stands as made).
    tagACC_MsgParm50003 link;
    link.flag1 = 1;
    link.nodes = new B_CAEAR<B_FigNode*>(2, 2);
    link.nodes->Add(m_onMember);
    // Only a tee or joint is refused against the odds: the other parts may well have no run ends.
    const bool runEnds = m_fitKind == ACC_SBS_FIT_TEE || m_fitKind == ACC_SBS_FIT_JOINT;
    if (bobjSend(node, ZFG_MSG_LINK_IN, &link) != 0 && runEnds) ACMD_MARK(0x189);
  }
  // The ends that meet open ends of the drawing are joined (parts without ends join nothing).
  ACD_CRouteFitFrame::Join(node);
  return node;
}
