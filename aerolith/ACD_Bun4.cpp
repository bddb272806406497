// Branch path planning and the branch builder.
#include "ACD_Bun4.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "ACC_Geom.h"
#include "bform.h"
#include "ACD_Bun1.h"
#include "ACD_Bun2.h"
#include "ACD_BunD.h"
#include "ACD_FxLn.h"
#include "ACMDROOT_Level.h"
#include "AcmdRolb2.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRootPoint.h"
#include "AcmdRootStraight.h"
#include "AcmdRouteSegEnd.h"
#include "AcmdRootJoin.h"
#include "AcmdRouteEndConn.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Relayout.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "bclb_entarea.h"
#include "lline_side.h"
#include "member_msgs.h"
#include "partengine.h"
#include "stepkit.h"
#include "figref.h"
#include "figplace.h"
#include "ventui.h"
#include "zfg_fitcode.h"
#include "zfg_portstate.h"
#include "ACC_RMov.h"
#include <algorithm>

namespace {

double planDist(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Meeting point in plan of the line through a and b with the line through c and d.
bool meet(const tagRPT3& a, const tagRPT3& b, const tagRPT& c, const tagRPT& d, tagRPT* out) {
  const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
  const double den = rx * sy - ry * sx;
  const double scale = std::hypot(rx, ry) * std::hypot(sx, sy);
  if (scale == 0 || std::fabs(den) < 1e-9 * scale) return false;
  const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / den;
  *out = {a.x + t * rx, a.y + t * ry};
  return true;
}

void removeRepeats(B_CFormVctPt* path) {
  std::vector<tagRPT3> p = path->Points();
  for (size_t i = p.size(); i-- > 1;)
    if (lchkpos3dPtPt(&p[i - 1], &p[i]) == 1) p.erase(p.begin() + static_cast<long>(i - 1));
  path->SetNum(0);
  for (const tagRPT3& v : p) path->Add(v);
}

}  // namespace

namespace {

tagRPT plan(const tagRPT3& p) { return {p.x, p.y}; }

// The foot of p on the run's plan line.
bool footOnRun(const ACD_CBunkiSrcRun* run, const tagRPT3& p, tagRPT* out) {
  const tagRSEG r = acdBunkiRunPlanSeg(run);
  const double dx = r.e.x - r.s.x, dy = r.e.y - r.s.y, l2 = dx * dx + dy * dy;
  if (l2 == 0) return false;
  const double t = ((p.x - r.s.x) * dx + (p.y - r.s.y) * dy) / l2;
  *out = {r.s.x + t * dx, r.s.y + t * dy};
  return true;
}

// The run's height at a plan point (interpolated on a sloped run).
double runHeightAt(const ACD_CBunkiSrcRun* run, const tagRPT& p) {
  double z = acdBunkiRunHeight(run);
  acdBunkiRunHeightAt(run, p, &z);
  return z;
}

bool levelMode() { return AGB_sCSys.block.levelMode != 0; }

// A local polyline placed at s: mirrored about the local x axis when the target lies to the
// right of the run's way, shifted, then turned by the run's angle about s.
void place(const ACD_CBunkiSrcRun* run, std::vector<tagRPT3>* p, const tagRPT3& s, bool mirror, double shiftU,
           double shiftV) {
  if (mirror) {
    // The host's form mirror about the local x axis.
    B_CForm f(BFORM_POLYLINE, 0);
    f.Poly3() = *p;
    f.Rev(tagRSEG{{0, 0}, {100, 0}});
    *p = f.Poly3();
    shiftV = -shiftV;
  }
  const double ang = acdBunkiRunAngle(run);
  const double c = lfigCos(ang), sn = lfigSin(ang);
  for (tagRPT3& v : *p) {
    const double u = v.x + shiftU, w = v.y + shiftV;
    v = {s.x + u * c - w * sn, s.y + u * sn + w * c, v.z};
  }
}

bool rightOfRun(const ACD_CBunkiSrcRun* run, const tagRPT3& s) {
  const tagRSEG r = acdBunkiRunPlanSeg(run);
  return (s.y - r.s.y) * (r.e.x - r.s.x) - (s.x - r.s.x) * (r.e.y - r.s.y) < 0;
}

// The last leg (from point k - 1 to point k) cut at the run's plan line; false when it does not
// meet it or meets it at the path's first point.
bool cutAtRun(const ACD_CBunkiSrcRun* run, std::vector<tagRPT3>* p, size_t k, double z) {
  if (k < 1 || k >= p->size()) return false;
  B_CForm leg(BFORM_SEG, 0), runLine(BFORM_SEG, 0);
  leg.Seg() = {{(*p)[k - 1].x, (*p)[k - 1].y}, {(*p)[k].x, (*p)[k].y}};
  runLine.Seg() = acdBunkiRunPlanSeg(run);
  tagRPT at;
  if (!lxptUnFigUnFig(leg, runLine, &at)) return false;
  const tagRPT3 cut{at.x, at.y, z};
  const tagRPT3 first{(*p)[0].x, (*p)[0].y, cut.z};
  if (lchkpos3dPtPt(&cut, &first) == 1) return false;
  (*p)[k] = cut;
  return true;
}

}  // namespace

int acdBunkiPortOffset(tagACD_BunkiTarget* t, B_FigNode* portNode, int axis, double* out) {
  *out = 0;
  if (axis == -1 || !portNode || accFigNodeKind(portNode) != FIG_KIND_PORT || !t->equipment) return 0;
  tagRPT3 ref;
  if (bobjSend(t->equipment, FIG_MSG_REFERENCE_POINT, &ref) != 0) return 0;
  B_CFormVctPt form;
  if (!zfigPortFigForm(portNode, &form)) return 0;
  const tagRPT3 p1 = form.GetPt(0), p2 = form.GetPt(1);
  if (lfigCmpr0D(std::hypot(p2.x - p1.x, p2.y - p1.y)) == 0) return 1;
  const double ang = acdBunkiRunAngle(t->run) + (axis == 1 ? 90 : 0);
  const tagRPT3 a = ref, b{ref.x + lfigCos(ang), ref.y + lfigSin(ang), ref.z};
  tagRPT x;
  if (!meet(p1, p2, {a.x, a.y}, {b.x, b.y}, &x)) return 1;
  double d = std::hypot(p2.x - x.x, p2.y - x.y);
  // Positive when the port's two points lie on either side of the reference axis, else negative.
  const tagRLINE axisLine{{a.x, a.y}, {b.x, b.y}};
  const tagRPT q1{p1.x, p1.y}, q2{p2.x, p2.y};
  double c[3];
  if (!lfigCoeffLine1(&axisLine, c) || !lchkposPtPtLine(&q1, &q2, c, 0)) d = -d;
  *out = d;
  return 1;
}

int acdBunkiPathHeights(tagACD_BunkiTarget* t, const ACD_CBkPattern& pat, const tagACD_BunkiPort& element,
                        double startHeight, B_CFormVctPt* path, int32_t* riseIndex) {
  ACD_CBunkiSrcRun* run = t->run;
  std::vector<tagRPT3> p = path->Points();
  if (p.empty()) return 0;
  double h = t->shoki ? t->shoki->general.levelStep : 0;
  double Q = startHeight;
  double z0 = acdBunkiRunHeight(run);
  tagRVCT3 axis{acdBunkiRunAxis(run).pt[0], acdBunkiRunAxis(run).pt[1]};
  if (zlmGetKobai2(&axis)) {
    z0 = runHeightAt(run, plan(p.back()));
    for (tagRPT3& v : p) v.z = z0;
    if (element.choice == ACD_BUNKI_CHOICE_FREE) Q = z0;
  }
  const bool level = levelMode();
  int dir = 0;
  if (level) {
    if (pat.GetRiseDir() == 1) Q = z0 + h, dir = 1;
    else if (pat.GetRiseDir() == 2) Q = z0 - h, dir = -1;
    else Q = z0;
  } else if (lfigCmpr1D(Q, z0) == 0) {
    path->SetNum(0);
    for (const tagRPT3& v : p) path->Add(v);
    return 1;
  }
  auto setZ = [&](size_t from, size_t to, double z) {
    for (size_t i = from; i <= to && i < p.size(); ++i) p[i].z = z;
  };
  auto insertCopy = [&](size_t at, const tagRPT3& v) { p.insert(p.begin() + static_cast<long>(at), v); };
  const int seg0 = pat.GetRiseSection();
  if (pat.GetDirection() == 1) {
    int seg = seg0;
    if (pat.GetPicture() == 1) {
      if (p.size() != 4) return 0;
      if (acdBunkiRunClass(run) == ACD_BUNKI_RECT && element.attr[0] != ACD_BUNKI_ROUND && seg == 4) seg = 0;
      if (seg == 4) {
        setZ(0, 1, Q);
      } else if (seg == 2) {
        const tagRPT3 old = p[2];
        setZ(0, 2, Q);
        insertCopy(3, old);
        *riseIndex = 2;
      } else if (seg == 3) {
        const tagRPT3 old = p[1];
        setZ(0, 1, Q);
        insertCopy(2, old);
        *riseIndex = 1;
      } else if (seg == 1 || (seg == 0 && !level)) {
        const tagRPT3 old = p[3];
        setZ(0, 3, Q);
        insertCopy(4, old);
        *riseIndex = 3;
      }
    } else if (pat.GetPicture() == 4) {
      if (p.size() != 2) return 0;
      if (seg == 2 && level) {
        const tagRPT3 m{(p[0].x + p[1].x) / 2, (p[0].y + p[1].y) / 2, Q};
        insertCopy(1, m);
        insertCopy(2, {m.x, m.y, z0});
        p[0].z = Q;
        *riseIndex = 1;
      } else if (!level || seg == 1) {
        const tagRPT3 old = p[1];
        setZ(0, 1, Q);
        insertCopy(2, old);
        *riseIndex = 1;
      }
    } else if (pat.GetPicture() == 2) {
      if (p.size() != 3) return 0;
      if (seg == 2 && level) {
        const tagRPT3 old = p[1];
        setZ(0, 1, Q);
        insertCopy(2, old);
        *riseIndex = 1;
      } else if (!level || seg == 1) {
        const tagRPT3 old = p[2];
        setZ(0, 2, Q);
        insertCopy(3, old);
        *riseIndex = 2;
      }
    }
  } else if (pat.GetDirection() == 2) {
    if (p.size() < 2) return 0;
    const int form = acdBunkiPortClassifyForm(element);
    bool lead = true;
    if (!level) {
      insertCopy(0, {p[0].x, p[0].y, Q});
    } else if (form == 3 || form == 4) {
      insertCopy(0, {p[0].x, p[0].y, p[0].z + (form == 3 ? -1 : 1)});
    } else {
      lead = false;
    }
    const size_t g = lead ? 3 : 2;
    const double m = (Q + z0) / 2;
    if (lfigCmpr1D(m, z0) != 0) {
      const uint8_t pic = pat.GetPicture();
      const double zz = level ? Q : m;
      if (((pic == 1 || pic == 4) && seg0 == 1) || (pic == 2 && seg0 == 2)) {
        if (g - 1 < p.size()) {
          const tagRPT3 keep = p[g - 1];
          setZ(g - 2, g - 1, zz);
          if (level && lead) p[0].z += dir * h;
          insertCopy(std::min(g, p.size()), keep);
          *riseIndex = static_cast<int32_t>(g - 1);
        }
      } else if (pic == 2 && seg0 == 1) {
        if (g < p.size()) {
          const tagRPT3 keep = p[g];
          setZ(g - 2, g, zz);
          if (level && lead) p[0].z += dir * h;
          insertCopy(g + 1, keep);
          *riseIndex = static_cast<int32_t>(g);
        }
      }
    }
  }
  path->SetNum(0);
  for (const tagRPT3& v : p) path->Add(v);
  return 1;
}

int acdBunkiPathBuild(tagACD_BunkiTarget* t, ACD_CBunkiDlg* panel, tagACD_BunkiPort* element, B_CFormVctPt* path,
                      int32_t* riseIndex) {
  ACD_CBunkiSrcRun* run = t->run;
  *riseIndex = -1;
  if (!run || !panel) return 0;
  const ACD_CBkPattern& pat = panel->GetPattern();
  tagRPT3 s;
  if (element->choice == ACD_BUNKI_CHOICE_FREE) {
    if (element->form.GetNum() != 1) return 0;
    s = element->form.GetPt(0);
  } else {
    if (element->form.GetNum() != 2) return 0;
    s = element->form.GetPt(1);
  }
  const double Q = s.z;
  const double runZ = acdBunkiRunHeight(run);
  std::vector<tagRPT3> p;
  if (element->choice != ACD_BUNKI_CHOICE_FALLBACK) {
    const int j = acdBunkiRunJointKindTest(run, 0) && !(pat.GetDirection() == 1 && pat.GetPicture() == 2) ? 1 : 0;
    double x = 0;
    if (element->choice == ACD_BUNKI_CHOICE_PORT && pat.GetDirection() == 1) {
      if (pat.GetPicture() == 1) acdBunkiPortOffset(t, element->node, 0, &x);
      else if (pat.GetPicture() == 2) acdBunkiPortOffset(t, element->node, 1, &x);
    }
    B_CFormVctPt local;
    panel->BuildPatternShape(element->relaxed, &local, j, x);
    p = local.Points();
    if (p.size() < 2) return 0;
    place(run, &p, s, rightOfRun(run, s), 0, 0);
    if (!cutAtRun(run, &p, p.size() - 1, s.z)) return 0;
    for (tagRPT3& v : p) v.z = runZ;
    path->SetNum(0);
    for (const tagRPT3& v : p) path->Add(v);
    return acdBunkiPathHeights(t, pat, *element, Q, path, riseIndex);
  }
  // Fallback paths, by the way the port leaves the equipment.
  const int form = acdBunkiPortClassifyForm(*element);
  const tagRPT3 e0 = element->form.GetPt(0);
  const int cls = form == 5 ? acdBunkiRunClassifySeg(run, plan(e0), plan(s), 1) : 0;
  const bool level = levelMode();
  tagRPT f;
  if (form == 3 || form == 4) {
    if (!footOnRun(run, s, &f)) return 0;
    const double h = runHeightAt(run, f);
    p = {s, {f.x, f.y, h}};
    if (level) {
      p[0].z = runZ;
      p.insert(p.begin(), {p[0].x, p[0].y, p[0].z + (form == 3 ? -1 : 1)});
    } else if (lfigCmpr1D(Q, runZ) != 0) {
      p.insert(p.begin() + 1, {s.x, s.y, runZ});
    }
  } else if (cls == 1 || cls == 2) {
    tagRPT3 from = s;
    if (cls == 1) {
      const tagRSEG r = acdBunkiRunPlanSeg(run);
      tagRPT x;
      if (!meet(e0, s, r.s, r.e, &x)) return 0;
      from = {(s.x + x.x) / 2, (s.y + x.y) / 2, s.z};
    }
    if (!footOnRun(run, from, &f)) return 0;
    const double h = runHeightAt(run, f);
    p = {s};
    if (cls == 1) p.push_back(from);
    p.push_back({f.x, f.y, h});
    if (level) {
      for (size_t i = 0; i + 1 < p.size(); ++i) p[i].z = runZ;
    } else if (lfigCmpr1D(Q, h) != 0) {
      p.insert(p.end() - 1, {f.x, f.y, Q});
    }
  } else if (cls == 4 || cls == 5 || cls == 6) {
    double x = 0;
    double shiftU = 0, shiftV = 0;
    if (cls == 4) {
      acdBunkiPortOffset(t, element->node, 0, &x);
      const double a = panel->GetLengthA(), b = panel->GetLengthB();
      double ap = a - x;
      if (lfigCmpr1D(x, a) >= 0) {
        ap = 1;
        shiftV = -(x - a + 1);
      }
      p = {{0, 0, Q}, {0, ap, Q}, {-b, ap, Q}, {-b, ap - 1, Q}};
      if (!acdBunkiRunJointKindTest(run, 0) && pat.IsEvenVariant())
        for (tagRPT3& v : p) v.x = -v.x;
    } else {
      acdBunkiPortOffset(t, element->node, 1, &x);
      const double c = panel->GetLengthC();
      double cp = c - x;
      if (lfigCmpr1D(x, c) >= 0) {
        cp = 1;
        shiftU = x - c + 1;
      }
      p = {{0, 0, Q}, {-cp, 0, Q}, {-cp, -1, Q}};
      if (cls == 5) {
        for (tagRPT3& v : p) v.x = -v.x;
        shiftU = -shiftU;
      }
    }
    place(run, &p, s, rightOfRun(run, s), shiftU, shiftV);
    tagRPT fl;
    const double hz = footOnRun(run, p.back(), &fl) ? runHeightAt(run, fl) : runZ;
    if (level) {
      for (tagRPT3& v : p) v.z = runZ;
      if (!cutAtRun(run, &p, p.size() - 1, runZ)) return 0;
    } else if (lfigCmpr1D(Q, hz) != 0) {
      const size_t k = p.size() - 1;
      tagRPT3 extra = p[k];
      extra.z = Q;
      p.insert(p.begin() + static_cast<long>(k), extra);
      if (!cutAtRun(run, &p, p.size() - 1, hz)) return 0;
      p[p.size() - 2] = {p.back().x, p.back().y, Q};
    } else {
      if (!cutAtRun(run, &p, p.size() - 1, hz)) return 0;
    }
  } else {
    return 0;
  }
  path->SetNum(0);
  for (const tagRPT3& v : p) path->Add(v);
  return 1;
}

bool acdBunkiTargetPlan(tagACD_BunkiTarget* t, ACD_CBunkiDlg* panel, tagACD_BunkiPort* element, B_CFormVctPt* path,
                        int32_t* riseIndex) {
  if (!t->run || !t->run->node || !panel) return false;
  const ACD_CBkPattern& pat = panel->GetPattern();
  *element = tagACD_BunkiPort{};
  if (t->equipment) {
    if (t->ports.empty()) return false;
    const tagACD_BunkiPort* chosen = nullptr;
    int32_t choice = ACD_BUNKI_CHOICE_PORT, relaxed = 0;
    for (const tagACD_BunkiPort& e : t->ports)
      if (acdBunkiPortMatchesPattern(t->run, e, pat, 1)) {
        chosen = &e;
        break;
      }
    if (!chosen && pat.GetDirection() == 1 && pat.GetPicture() == 2)
      for (const tagACD_BunkiPort& e : t->ports)
        if (acdBunkiPortMatchesPattern(t->run, e, pat, 0)) {
          chosen = &e;
          relaxed = 1;
          break;
        }
    if (!chosen && acdBunkiPortIsVertOrAway(t->run, t->ports.front())) {
      chosen = &t->ports.front();
      choice = ACD_BUNKI_CHOICE_FALLBACK;
    }
    if (!chosen) return false;
    *element = *chosen;
    element->choice = choice;
    element->relaxed = relaxed;
  } else {
    element->form.Add({t->point.x, t->point.y, acdBunkiRunHeight(t->run)});
    element->choice = ACD_BUNKI_CHOICE_FREE;
  }
  path->SetNum(0);
  if (BGB_CZum* zum = t->sheet ? t->sheet->zum : nullptr) path->SetCurrent(104, zum, 1);
  if (!acdBunkiPathBuild(t, panel, element, path, riseIndex)) return false;
  removeRepeats(path);
  return path->GetNum() >= 2;
}

// ---- builder --------------------------------------------------------------------------------

void acdBunkiBuilderReset(ACD_CBunkiBuilder* b) {
  b->failed = 0;
  b->sheet = nullptr;
  b->shoki = nullptr;
  b->settingKind = 255;
  b->recordKind = 255;
  b->usage = -1;
  b->usageGroup = 255;
  b->runW = b->runH = b->runD = b->runPipe = 0;
  b->run = nullptr;
  b->panel = nullptr;
  b->paths.clear();
  b->elements.clear();
  b->riseIndices.clear();
}

int acdBunkiBuilderSetup(ACD_CBunkiBuilder* b, tagACD_RootContext& ctx, ACD_CBunkiSrcRun* run, ACD_CBunkiDlg* panel) {
  if (!run || !panel || !run->node || !bfigIsAlive(run->node)) return 0;
  b->sheet = run->part.GetSheet();
  b->shoki = run->part.GetShoki();
  if (!b->sheet || !b->shoki) return 0;
  switch (acdBunkiRunClass(run)) {
    case ACD_BUNKI_ROUND: b->settingKind = 3; break;
    case ACD_BUNKI_PIPE: b->settingKind = 0; break;
    case ACD_BUNKI_RECT: b->settingKind = 2; break;
    default: return 0;
  }
  b->recordKind = b->settingKind;
  b->usage = run->part.GetBziYoto();
  b->usageGroup = run->part.GetBziYotoGrp();
  acdBunkiRunSizes(run, &b->runW, &b->runH, &b->runD, &b->runPipe);
  b->run = run;
  b->panel = panel;
  b->ctx = &ctx;
  return 1;
}

int acdBunkiBuilderPreparePath(ACD_CBunkiBuilder* b, const tagACD_BunkiPort& element) {
  uint8_t kind = b->recordKind;
  if (b->panel && b->panel->UseBranchDuct()) {
    const int sizeKind = b->panel->GetBranchDuctSizeKind();
    if (sizeKind == 0) kind = 2;
    else if (sizeKind == 4096 || sizeKind == 4176) kind = 3;
  } else if (b->recordKind == 2) {
    // (The run's kind as the builder took it: an earlier branch of the pass may have cut the
    // picked straight.)
    kind = element.attr[0] == ACD_BUNKI_ROUND && element.choice != ACD_BUNKI_CHOICE_FREE ? 3 : 2;
  }
  b->settingKind = kind;
  return 1;
}

int acdBunkiBuilderAdd(ACD_CBunkiBuilder* b, const tagACD_BunkiPort& element, const B_CFormVctPt& path, int32_t index) {
  b->elements.push_back(element);
  b->paths.push_back(path);
  b->riseIndices.push_back(index);
  return 1;
}

void acdBunkiBuilderSizes(const ACD_CBunkiBuilder* b, const tagACD_BunkiPort& element, int16_t* w, int16_t* h,
                          int16_t* d, int16_t* pipe) {
  *w = *h = *d = *pipe = 0;
  if ((b->shoki && b->shoki->general.sizePriority == 1) || element.choice == ACD_BUNKI_CHOICE_FREE || !element.node) {
    b->panel->GetBranchSize(w, h, d, pipe);
    return;
  }
  int16_t s0;
  std::memcpy(&s0, element.attr + 4, 2);
  *w = *h = *d = *pipe = element.attr[0] == 4 ? -1 : s0;
  if (element.attr[0] == 2) std::memcpy(h, element.attr + 6, 2);
}

int acdBunkiBuilderSetSizes(const ACD_CBunkiBuilder* b, int source, const tagACD_BunkiPort& element,
                            tagACD_RouteSize* out) {
  int16_t w = b->runW, h = b->runH, d = b->runD, pipe = b->runPipe;
  if (source == 1) acdBunkiBuilderSizes(b, element, &w, &h, &d, &pipe);
  *out = tagACD_RouteSize{};
  if (b->settingKind == 0) {
    out->size1 = pipe;
  } else if (b->settingKind == 2) {
    out->size1 = w;
    out->size2 = h;
    if (out->size2 <= 0) return 0;
  } else {
    out->size1 = d;
  }
  return out->size1 > 0 ? 1 : 0;
}

uint16_t acdBunkiBuilderKindCode(uint8_t settingKind) {
  switch (settingKind) {
    case 0: return 8192;
    case 2: return 0;
    case 3: return 4096;
    default: return 0xFFFF;
  }
}

namespace {

B_FigNode* chainMemberAt(const ACD_CBunkiBuilder* b, const tagRPT3& t, tagZFG_BziGetSizeParm* q);

// True when every point of the outline lies, along the straight's axis, strictly between its ends.
bool withinStraight(B_FigNode* member, const B_CListForm& outline) {
  Z_CBziComn part(member);
  tagRPT3 a, c;
  if (!part.GetVectPoi(0, &a) || !part.GetVectPoi(1, &c)) return false;
  const double len = planDist(a, c);
  if (len < 0.001) return false;
  bool any = false;
  for (const B_CListForm::Node* n = outline.GetFirstNode(); n; n = outline.GetNextNode(n))
    for (const tagRPT3& p : n->form->Points()) {
      const double along = ((p.x - a.x) * (c.x - a.x) + (p.y - a.y) * (c.y - a.y)) / len;
      if (along < 0.01 || along > len - 0.01) return false;
      any = true;
    }
  return any;
}

// The take-off pick at t: among the parts at t in plan (in the pick area of the run's drawing),
// the tee an earlier branch made there, with three ends, its branch standing on t the other way
// from `way` and its two other ends on the run's line at t's height. The tee, and the length of
// its branch arm in `arm`; none when there is no such tee.
B_FigNode* acdBunkiTakeoffPick(const ACD_CBunkiBuilder* b, const tagRPT3& t, const tagRPT3& way, double* arm) {
  const int16_t zid = b->sheet && b->sheet->zum ? b->sheet->zum->zid : 0;
  tagRAREA area{};
  const tagRPT at{t.x, t.y};
  if (!bclbExchgEntArea(&area, &at, zid, zid)) return nullptr;
  BGB_sCSel.SaveActSelCnd();
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BCLB_CPickOut2 pick(1);
  const int found = pick.Set(zid, static_cast<int32_t>(area.Width() / 2 + 0.5), at);
  B_FigNode* tee = nullptr;
  tagBCLB_PickFig hit;
  for (int n = 0; found && !tee && n < 16 && pick.Get(&hit, 0); ++n) {
    if (!hit.fig || !bfigIsAlive(hit.fig)) continue;
    Z_CBzi part(hit.fig, 1);
    if (part.GetFlngCnt() != 3) continue;
    double a = 0;
    int onRun = 0;
    for (int k = 0; k < 3; ++k) {
      tagRPT3 e;
      if (!part.GetVectPoi(part.GetCtrNo(k), &e)) break;
      const tagRPT3 d = e.Sub(t);
      if (std::hypot(d.x, d.y) < 0.001 && d.z * way.z < 0) a = std::fabs(d.z);
      else if (lfigCmpr1D(e.z, t.z) == 0) ++onRun;
    }
    if (a > 0 && onRun == 2) tee = hit.fig, *arm = a;
  }
  BGB_sCSel.LoadActSelCnd();
  return tee;
}

struct PathBuild {
  ACD_CBunkiBuilder* b;
  B_CListForm* list;
  int mode;
  uint8_t runKind;
  tagACD_RouteSize size;
  int8_t sysKind;
  int16_t usage;
  uint8_t style = 0;   // the representation every piece of the path is asked for

  
  // The run's straight that ends at `end` laid again from its far end to `to`, in place: it
  // keeps its identity and its other joint.
  // The piece keeps its own size: `pieceSize` when given (the run's, where the branch is of
  // another size), else the branch's.
  bool stretch(B_FigNode* piece, const tagRPT3& end, const tagRPT3& to, const tagACD_RouteSize* pieceSize = nullptr) const {
    Z_CBziComn part(piece);
    tagRPT3 a, c;
    if (!part.GetVectPoi(0, &a) || !part.GetVectPoi(1, &c)) return false;
    const tagRPT3 far = lchkpos3dPtPt(&a, &end) == 1 ? c : a;
    tagRVCT3 line{far, to};
    if (line.Length() < 0.001) return false;
    tagRPT3 up{0, 0, 1};
    tagACD_RouteSize s = pieceSize ? *pieceSize : size;
    B_FigNode* made = acmdRouteMakeStraightRun(*b->ctx, b->sheet, piece, &line, &up, &s, list, mode, runKind,
                                               0, style, 1, sysKind,
                                               usage, FIG_KIND_MEMBER, 0, nullptr, 1);
    if (mode != ACD_BUILD_COMMIT) return true;
    if (made) zfigSetBziSetugoInfo(made, 1, 0, nullptr, nullptr);
    return made != nullptr;
  }

  // The elbow at the vertex between the legs; the two ports it leaves on them.
  
  // The take-off tee on the run at t, its branch toward `toward`; the branch port.
  // The take-off on a rectangular duct's side: the joint the drawing's branch method asks for (a
  // collar on the face, or a fitting cut into the duct), from the route's segment end builder;
  // the port where the branch's straight begins.
  bool rectTakeOff(const tagRPT3& t, const tagRPT3& toward, tagRPT3* port) const {
    tagZFG_BziGetSizeParm q;
    B_FigNode* member = chainMemberAt(b, t, &q);
    tagRPT3 u{toward.x - t.x, toward.y - t.y, 0};
    const double len = u.Length();
    if (!member || len < 0.001 || std::fabs(toward.z - t.z) > 0.001) return false;
    u = {u.x / len, u.y / len, 0};
    // The side is asked for just off the axis toward the branch, so that the end's line faces it.
    q = tagZFG_BziGetSizeParm{};
    q.pt = {t.x + u.x, t.y + u.y};
    q.zid = b->sheet && b->sheet->zum ? b->sheet->zum->zid : 0;
    int16_t code = zfigBziGetSize(member, 1, 1, &q, nullptr);
    if (code != ZFG_SIZE_SIDE) return false;
    tagACD_RootMember end;
    acmdRouteEndInit(&end);
    const tagRVCT3 up{{0, 0, 0}, {0, 0, 1}};
    acmdRouteEndFromPick(&q, 0, &code, &end, up, runKind, b->ctx);
    if (code != ZFG_SIZE_SIDE || end.endState != ACD_END_SIDE) return false;
    auto lay = [&](B_CListForm* into, int32_t m, tagRPT3* at) {
      tagRVCT3 seg = end.seg;
      tagRPT3 upVec = end.axisVectors.axisUp;
      tagACD_RouteSize startSize = end.size, runSize = size;
      tagACD_RootMember e = end;
      e.runSize = size;
      uint8_t extended = 0, joined = 0;
      if (runKind == ACD_RUN_ROUND) {
        // A round branch stands on the duct's face on the collar or transition the drawing's
        // round take-off asks for.
        const tagRPT picked{toward.x, toward.y};
        tagACD_RouteSize endSize = end.size;
        uint8_t continues = 0;
        acmdRouteBuildRunSub(*b->ctx, b->sheet, &seg, &upVec, &picked, &endSize, runKind, 0, into, 4,
                             end.seg.e.z, 0, m, &continues, &joined, 1, &e, &runSize, 0, nullptr, 1);
        // The segment comes back ending at the round end of the piece.
        *at = seg.e;
        return lchkpos3dPtPt(&seg.e, &t) != 1;
      }
      acmdRouteBuildSegmentEnd(*b->ctx, b->sheet, &seg, &upVec, &startSize, into, 0, end.seg.e.z, 0, m,
                               &extended, &joined,
                               &e, &runSize, 1, 0, 1);
      *at = seg.s;
      return seg.Length() > 0.001 || lchkpos3dPtPt(&seg.s, &t) != 1;
    };
    return layTried(lay, [&](const B_CListForm& trial) { return !trial.GetEntryNum() || withinStraight(member, trial); },
                    port);
  }

  // A take-off laid first in outline (which must pass the check), then in the pass's own mode;
  // the port where the branch's straight begins.
  template <class Lay, class Check>
  bool layTried(Lay& lay, Check check, tagRPT3* port) const {
    tagRPT3 at;
    B_CListForm trial;
    if (!lay(&trial, ACD_BUILD_PREVIEW, &at) || !check(trial)) return false;
    if (mode != ACD_BUILD_PREVIEW && !lay(list, mode, &at)) return false;
    if (mode == ACD_BUILD_PREVIEW) *list += trial;
    *port = at;
    return true;
  }

  // Whether a tee of this run can become a cross: a round duct's or a pipe's, whose branch has
  // the run's kind.
  bool crossKind() const {
    return (runKind == ACD_RUN_ROUND && b->recordKind == 3) || (runKind == ACD_RUN_PIPE && b->recordKind == 0);
  }

  // The take-off at a tee that an earlier branch made on the run, whose side opposite that
  // branch is free: the tee becomes a cross (as a route started at a tee's centre makes it), its
  // fourth port the branch's start.
  bool crossTakeOff(const tagRPT3& t, const tagRPT3& toward, tagRPT3* port) const {
    // Round ducts and pipes: a rectangular duct's branches stand on its faces without cutting it.
    if (!crossKind()) return false;
    tagZFG_BziGetSizeParm q;
    q.pt = {t.x, t.y};
    q.zid = b->sheet && b->sheet->zum ? b->sheet->zum->zid : 0;
    int16_t code = zfigBziGetSize(nullptr, 1, 1, &q, nullptr);
    if (!q.node) return false;
    tagACD_RootMember end;
    acmdRouteEndInit(&end);
    const tagRVCT3 up{{0, 0, 0}, {0, 0, 1}};
    acmdRouteEndFromPick(&q, 0, &code, &end, up, runKind, b->ctx);
    // Only a branch that meets the run at the tee's own centre goes on from its free side.
    if (end.endState != ACD_END_BEND93 || std::hypot(end.seg.s.x - t.x, end.seg.s.y - t.y) > 0.5 ||
        lfigCmpr1D(end.seg.s.z, t.z) != 0)
      return false;
    // The free side faces the branch: the new port stands where the side's line ends.
    const tagRPT3 side = end.seg.e.Sub(end.seg.s), way = toward.Sub(t);
    if (side.Length() < 0.001 || side.x * way.x + side.y * way.y + side.z * way.z <= 0) return false;
    auto lay = [&](B_CListForm* into, int32_t m, tagRPT3* at) {
      tagRVCT3 seg{end.seg.e, toward};
      tagRPT3 upVec = end.axisVectors.axisUp;
      tagACD_RouteSize startSize = end.size, runSize = size;
      tagACD_RootMember e = end;
      e.runSize = size;
      uint8_t extended = 0, joined = 0;
      if (runKind == ACD_RUN_PIPE) {
        // A pipe's tee gives way to the cross of its joint family, as where a pipe route starts
        // at a tee's centre: the run's straights are laid again to the cross's run ends and the
        // old branch is handed to the arm opposite the new one, the new arm's port the branch's
        // start. The cross takes the run's usage, and so the joint family of its tee.
        seg = {end.seg.s, toward};
        e.usageCode = static_cast<uint8_t>(sysKind);
        e.usageRow = usage;
        const tagRPT picked{toward.x, toward.y};
        uint8_t continues = 0;
        acmdRouteBuildRunSub(*b->ctx, b->sheet, &seg, &upVec, &picked, &startSize, end.runKind, 0, into, 4,
                             end.seg.s.z, 0, m, &continues, &joined, 1, &e, &runSize, 0, nullptr, 1);
        *at = seg.e;
        return lchkpos3dPtPt(&seg.e, &end.seg.s) != 1 && (into->GetEntryNum() > 0 || m != ACD_BUILD_PREVIEW);
      }
      acmdRouteBuildSegmentEnd(*b->ctx, b->sheet, &seg, &upVec, &startSize, into, 0, end.seg.e.z, 0, m,
                               &extended, &joined,
                               &e, &runSize, 1, 0, 1);
      *at = end.seg.e;
      return into->GetEntryNum() > 0 || m != ACD_BUILD_PREVIEW;
    };
    return layTried(lay, [](const B_CListForm&) { return true; }, port);
  }

  // The cross that a tee at t becomes when this branch meets it from the other side, its new
  // arm ending at `port`: outlined, or made in the pass's mode.
  bool crossAt(const tagRPT3& t, const tagRPT3& port, int m) const {
    if (!crossKind()) return false;
    const tagRSEG r = acdBunkiRunPlanSeg(b->run);
    tagRVCT3 mainLine{{r.s.x, r.s.y, t.z}, {r.e.x, r.e.y, t.z}}, branch{t, port};
    tagACD_RouteSize mainSize{}, branchSize = size;
    mainSize.size1 = runKind == ACD_RUN_PIPE ? b->runPipe : b->runD;
    return acmdRouteMakeFitting93(*b->ctx, b->sheet, &mainLine, &branch, &mainSize, &branchSize, list, 1, m,
                                  runKind, 0, 0, sysKind, usage, nullptr) != 0;
  }
  bool previewCross(const tagRPT3& t, const tagRPT3& port) const { return crossAt(t, port, ACD_BUILD_PREVIEW); }

  // The take-off at a tee that an earlier branch of the pass made on the run with its branch
  // straight up (or down) from the run's axis at t, for a branch that comes straight down (or up)
  // to t: the tee is replaced by a cross whose new arm points this branch's way, joined to
  // everything the tee was joined to; its port where the branch's straight begins.
  bool uprightCross(const tagRPT3& t, const tagRPT3& from, tagRPT3* port) const {
    if (!crossKind()) return false;
    const tagRPT3 way = from.Sub(t);
    const double reach = way.Length();
    if (reach < 0.001 || std::fabs(way.z) < 0.9999 * reach) return false;
    double arm = 0;
    B_FigNode* tee = acdBunkiTakeoffPick(b, t, way, &arm);
    if (!tee) return false;
    *port = {t.x, t.y, t.z + (way.z > 0 ? arm : -arm)};
    if (mode == ACD_BUILD_PREVIEW) return previewCross(t, *port);
    // The tee gives way first, so that the cross joins what it was joined to.
    BFGUR_CMark mark;
    mark.Now(0);
    if (bobjDelete(tee, 0) != 0 || !crossAt(t, *port, mode)) {
      mark.Wind();
      return false;
    }
    return true;
  }
};

// The straight of a path between two points: a chain of straight pieces of the branch's kind
// and size, outlined or made in the pass's mode.
bool acdBunkiChainStraight(const PathBuild& pb, const tagRPT3& a, const tagRPT3& c) {
  tagRVCT3 stretch{a, c};
  if (stretch.Length() < 0.001) return true;
  tagRPT3 up{0, 0, 1};
  if (std::fabs(stretch.Vector().z) > 0.9999 * stretch.Length()) up = {1, 0, 0};   // a riser
  tagACD_RouteSize s = pb.size;
  B_FigNode* made = acmdRouteMakeStraightRun(*pb.b->ctx, pb.b->sheet, nullptr, &stretch, &up, &s, pb.list,
                                             pb.mode, pb.runKind, 0, pb.style, 1,
                                             pb.sysKind, pb.usage, FIG_KIND_MEMBER, 0, nullptr, 1);
  if (pb.mode != ACD_BUILD_COMMIT) return true;
  // The straight gets its joint information: it joins what meets its ends (an equipment port
  // of its kind and size at the branch's start).
  if (made) zfigSetBziSetugoInfo(made, 1, 0, nullptr, nullptr);
  return made != nullptr;
}

// The elbow at a vertex of a path between its two legs; the two ports it leaves on them. With
// `firstSize` the elbow reduces: its end on the first leg has that size, its end on the second
// the branch's. The turn chooses the fitting class (0x2900 a right angle, 0x2400 45 degrees,
// 0x2F00 any other); a class the part tables hold no code of for the branch's kind and usage
// makes no elbow.
bool acdBunkiBend(const PathBuild& pb, const tagRPT3& prev, const tagRPT3& at, const tagRPT3& next, tagRPT3* in, tagRPT3* out,
                  const tagACD_RouteSize* firstSize = nullptr) {
  tagRVCT3 a{prev, at}, z{at, next};
  const double turn = 180 - lfig3dGetPtPtPtAng(&at, &prev, &next);
  const int16_t cls = std::fabs(turn - 90) < 1e-6   ? ZFG_FITTING_RISE_ELBOW
                      : std::fabs(turn - 45) < 1e-6 ? ZFG_FITTING_HALF_ELBOW
                                                    : ZFG_FITTING_ANY_ELBOW;
  char code[16] = {};
  if (!acdBunkiBuilderPartCode(pb.b, code, cls)) return false;
  tagACD_RouteSize s = firstSize ? *firstSize : pb.size, s2 = pb.size;
  tagACD_RouteSize* second = firstSize ? &s2 : nullptr;
  int r;
  if (std::fabs(turn - 90) < 1e-6)
    r = acmdRouteMakeElbow90(*pb.b->ctx, pb.b->sheet, &a, &z, &s, pb.list, 0, 1, pb.mode, pb.runKind, 0, pb.style,
                             second, 0, 0,
                             pb.sysKind, pb.usage);
  else if (std::fabs(turn - 45) < 1e-6)
    r = acmdRouteMakeElbow45(*pb.b->ctx, pb.b->sheet, &a, &z, &s, pb.list, 0, 1, pb.mode, pb.runKind, 0, pb.style,
                             second, 0, 0,
                             pb.sysKind, pb.usage);
  else
    r = acmdRouteMakeElbowAny(*pb.b->ctx, pb.b->sheet, &a, &z, &s, pb.list, 0, 1, pb.mode, pb.runKind, 0, pb.style,
                              second, 0,
                              pb.sysKind, pb.usage);
  if (!r) return false;
  *in = lchkpos3dPtPt(&a.e, &at) == 1 ? a.s : a.e;
  *out = lchkpos3dPtPt(&z.s, &at) == 1 ? z.e : z.s;
  return true;
}

// Instead of the bend's elbow on a rectangular run, where the branch is of another kind: the
// transition at the run's end `runEnd` (of the run's size) to the branch's size, along the plan
// direction u. It stands on the run's centre line, its far end toward the bend, where the branch
// goes on (`goOn`).
bool acdBunkiTransition(const PathBuild& pb, const tagRPT3& runEnd, const tagRPT3& u, tagACD_RouteSize runSize,
                        tagRPT3* goOn) {
  tagACD_RouteSize to = pb.size;
  if (to.size1 <= 0) return false;
  BGB_CSheet* sheet = pb.b->sheet;
  const double h = acdBunkiBuilderTransitionLength(pb.b, runSize, to, 1) * acmdSheetScaleRatio(sheet) * 0.5;
  const tagRPT3 far{runEnd.x + 2 * h * u.x, runEnd.y + 2 * h * u.y, runEnd.z};
  tagRVCT3 arriving{{runEnd.x - 2 * h * u.x, runEnd.y - 2 * h * u.y, runEnd.z}, runEnd};
  tagRVCT3 leaving{far, {far.x + 2 * h * u.x, far.y + 2 * h * u.y, far.z}};
  tagRPT3 up{0, 0, 1};
  if (!acmdRouteMakeDuctTransition(sheet, &arriving, &leaving, &up, &runSize, &to, pb.list, 1, pb.mode, 0,
                                   &acmdRouteRunOr(pb.b->ctx), -1, -1))
    return false;
  *goOn = leaving.s;
  return true;
}

// The tee that takes a branch off the run at t, its branch toward `toward`; the branch port.
bool acdBunkiTee(const PathBuild& pb, const tagRPT3& t, const tagRPT3& toward, tagRPT3* port) {
  // A rectangular duct's side takes the branch of either kind through the drawing's branch
  // method; a round duct or a pipe takes a tee of the branch's own kind only.
  if (pb.b->recordKind == 2) return pb.rectTakeOff(t, toward, port);
  if (acdBunkiBuilderKindCode(pb.b->recordKind) != acdBunkiBuilderKindCode(pb.b->settingKind)) return false;
  tagZFG_BziGetSizeParm q;
  B_FigNode* member = chainMemberAt(pb.b, t, &q);
  if (!member) return false;
  int16_t code = ZFG_SIZE_SIDE;
  tagACD_RootMember end;
  acmdRouteEndInit(&end);
  const tagRVCT3 up{{0, 0, 0}, {0, 0, 1}};
  acmdRouteEndFromPick(&q, 0, &code, &end, up, pb.runKind, pb.b->ctx);
  if (code != ZFG_SIZE_SIDE || end.endState != ACD_END_SIDE) return false;
  // The branch line leaves the run's axis at the take-off point toward the branch's last
  // fitting (level, or straight up or down to it).
  tagRPT3 u = toward.Sub(t);
  const double reach = u.Length();
  if (reach < 0.001) return false;
  u = {u.x / reach, u.y / reach, u.z / reach};
  const bool vertical = std::fabs(u.z) > 0.9999;
  const tagRPT3 base = vertical ? t : end.seg.s;
  const double along = vertical ? reach : planDist(base, toward);
  const tagRVCT3 line{base, {base.x + u.x * along, base.y + u.y * along, base.z + u.z * along}};
  // The tee is tried in outline first: it must lie within the straight it is cut into.
  {
    tagACD_RootMember e = end;
    tagRVCT3 branch = line;
    tagACD_RouteSize s = pb.size;
    B_CListForm trial;
    if (!acmdRouteBuildTeeRun(*pb.b->ctx, pb.b->sheet, &e, &branch, &s, &trial, ACD_BUILD_PREVIEW, pb.runKind,
                              1))
      return false;
    if (!withinStraight(member, trial)) return false;
  }
  tagRVCT3 branch = line;
  tagACD_RouteSize s = pb.size;
  if (!acmdRouteBuildTeeRun(*pb.b->ctx, pb.b->sheet, &end, &branch, &s, pb.list, pb.mode, pb.runKind, 1)) return false;
  *port = branch.e;
  return true;
}

// A vertex check's answers: 0 nothing stands on the vertex; -1 a part's joint stands there that
// the branch cannot take; 11 a straight of the branch's kind and size ends free on the vertex,
// lying along the path's leg from the target (that leg is drawn already); 10 the same along the
// leg toward the run.
enum { ACD_BUNKI_JOIN_TOWARD_RUN = 10, ACD_BUNKI_JOIN_FROM_TARGET = 11 };

// What a vertex check found: its answer, and for a join the straight and its far end.
struct tagACD_BunkiVertexFound {
  int answer = 0;
  B_FigNode* part = nullptr;
  tagRPT3 far{};
};

// Whether a member is a straight of the branch's kind and size.
bool sameStraight(const PathBuild& pb, B_FigNode* member) {
  if (bobjSend(member, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) != 1) return false;
  Z_CBzi part(member, 1);
  const uint32_t f = part.GetFlag();
  switch (pb.runKind) {
    case ACD_RUN_RECT:
      return (f & 0x2) && !(f & 0x9000) && part.GetDdctSizeW() == pb.size.size1 &&
             part.GetDdctSizeH() == pb.size.size2;
    case ACD_RUN_ROUND: return (f & 0x4) && !(f & 0x9000) && part.GetDspiSize() == pb.size.size1;
    case ACD_RUN_PIPE: return (f & 0x8) && !(f & 0x29000) && part.GetPipeSize() == pb.size.size1;
    default: return false;
  }
}

// Whether p lies on the segment from a to c (its ends included).
bool onSegment(const tagRPT3& a, const tagRPT3& c, const tagRPT3& p) {
  const tagRPT3 u = c.Sub(a), v = p.Sub(a);
  const double len = u.Length();
  if (len < 0.001) return false;
  const double along = (u.x * v.x + u.y * v.y + u.z * v.z) / len;
  const tagRPT3 off{v.x - u.x * along / len, v.y - u.y * along / len, v.z - u.z * along / len};
  return off.Length() < 0.5 && along > -0.5 && along < len + 0.5;
}

// The existing parts at a vertex of a path: the air-conditioning members (kind 1280) in the pick
// area about it in the run's drawing, with a port standing on the vertex. A straight of the
// branch's kind and size whose end there is free and whose other end lies on one of the vertex's
// legs answers a join (10 or 11, that straight and its far end); any other part with a port
// there answers -1: the branch would be laid over that part's joint, and its path is not drawn.
int acdBunkiVertexCheck(const PathBuild& pb, const tagRPT3& prev, const tagRPT3& at, const tagRPT3& next,
                        tagACD_BunkiVertexFound* found) {
  const ACD_CBunkiBuilder* b = pb.b;
  *found = tagACD_BunkiVertexFound{};
  const int16_t zid = b->sheet && b->sheet->zum ? b->sheet->zum->zid : 0;
  tagRAREA area{};
  const tagRPT plan{at.x, at.y};
  if (!bclbExchgEntArea(&area, &plan, zid, zid)) return 0;
  BGB_sCSel.SaveActSelCnd();
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BCLB_CPickOut2 pick(1);
  const int any = pick.Set(zid, static_cast<int32_t>(area.Width() / 2 + 0.5), plan);
  int answer = 0;
  tagBCLB_PickFig hit, first;
  for (int n = 0; any && answer >= 0 && pick.Get(&hit, 0); ++n) {
    if (n == 0) first = hit;
    else if (hit.fig == first.fig) break;
    if (!hit.fig || bfigIsAlive(hit.fig) != 1 || bfigHandleID(hit.fig) != FIG_KIND_MEMBER) continue;
    Z_CBzi part(hit.fig, 1);
    for (int k = 0; k < part.GetFlngCnt(); ++k) {
      tagRPT3 port;
      if (!part.GetCtrPos(k, &port) || lchkpos3dPtPt(&port, &at) != 1) continue;
      // A joint of its own stands there, or a part the branch cannot continue: refused.
      tagRPT3 a, c;
      const bool straight = sameStraight(pb, hit.fig) && zfigBziGetSetuNo(hit.fig, k) == -1 &&
                            part.GetVectPoi(0, &a) && part.GetVectPoi(1, &c);
      const tagRPT3 far = straight && lchkpos3dPtPt(&a, &at) == 1 ? c : a;
      int join = 0;
      if (straight && answer == 0) {
        if (onSegment(prev, at, far)) join = ACD_BUNKI_JOIN_FROM_TARGET;
        else if (onSegment(at, next, far)) join = ACD_BUNKI_JOIN_TOWARD_RUN;
      }
      if (!join) {
        answer = -1;
        break;
      }
      answer = join;
      found->part = hit.fig;
      found->far = far;
      break;
    }
  }
  BGB_sCSel.LoadActSelCnd();
  found->answer = answer;
  if (answer < 0) found->part = nullptr;
  return answer;
}

// A stretch the path makes of a straight it joins: the straight, its end that moves and where.
struct tagACD_BunkiStretch {
  B_FigNode* piece;
  tagRPT3 end;
  tagRPT3 to;
};

// The join of a path to a straight already standing at one of its vertices (vertex-check answers
// 10 and 11): the straight takes the place of the path's straight along its leg, its free end
// moved to the elbow's port on that leg (`port`) unless `noStretch` is set. Placement groups are
// switched off while the straight is laid again. The walk's current point `cur` goes on from the
// straight's far end, and `out` receives where the path's own straight along that leg ends (the
// straight's far end); -1 for any other answer.
int acdBunkiJoinExisting(int answer, int noStretch, tagRPT3* cur, tagRPT3* out,
                         const tagACD_BunkiVertexFound& found, const tagRPT3& vertex, const tagRPT3& port,
                         std::vector<tagACD_BunkiStretch>* stretches) {
  if ((answer != ACD_BUNKI_JOIN_TOWARD_RUN && answer != ACD_BUNKI_JOIN_FROM_TARGET) || !found.part) return -1;
  if (BPG_CPlaceGroup::IsAlive()) BPG_CPlaceGroup::Instance()->SetMode(0);
  if (!noStretch && lchkpos3dPtPt(&vertex, &port) != 1) stretches->push_back({found.part, vertex, port});
  *out = found.far;
  if (answer == ACD_BUNKI_JOIN_TOWARD_RUN) *cur = found.far;
  return answer;
}

// The fitting at an inner vertex of a path: the vertex angle chooses the fitting class (0x2900 a
// right angle, 0x2400 a 135-degree vertex, 0x2F00 any other), and the elbow is laid between
// the legs; 0 with its two ports, -1 when it cannot be laid. Where a straight of the branch
// stands along one of the legs, ending free on the vertex, the elbow joins it (the answer of the
// join, 10 or 11, with the straight's stretch noted and `keep` the far end of that straight).
int acdBunkiVertexFitting(const PathBuild& pb, const tagRPT3& prev, const tagRPT3& at, const tagRPT3& next,
                          tagRPT3* in, tagRPT3* out, tagRPT3* keep, std::vector<tagACD_BunkiStretch>* stretches) {
  if (lchkpos3dPtPt(&prev, &at) == 1 || lchkpos3dPtPt(&at, &next) == 1) return -1;
  tagACD_BunkiVertexFound found;
  const int check = acdBunkiVertexCheck(pb, prev, at, next, &found);
  if (check < 0) return -1;
  if (!acdBunkiBend(pb, prev, at, next, in, out)) return -1;
  if (check == 0) return 0;
  tagRPT3 cur = at;
  const tagRPT3 port = check == ACD_BUNKI_JOIN_FROM_TARGET ? *in : *out;
  const int joined = acdBunkiJoinExisting(check, 0, &cur, keep, found, at, port, stretches);
  if (joined < 0) return -1;
  if (joined == ACD_BUNKI_JOIN_TOWARD_RUN) *out = cur;
  return joined;
}

// The take-off of the path's last leg at t on the run: a tee cut into the run's straight, or,
// where an earlier branch's tee stands at t, the cross it becomes. The port where the branch's
// straight begins.
bool acdBunkiTakeoff(const PathBuild& pb, const tagRPT3& t, const tagRPT3& from, bool atTee, tagRPT3* port) {
  if (atTee) return pb.crossTakeOff(t, from, port) || pb.uprightCross(t, from, port);
  return acdBunkiTee(pb, t, from, port);
}

// The straight of the source run's chain that the take-off point lies on, strictly inside its
// axis (the run may have been cut around earlier tees); null when there is none.
B_FigNode* chainMemberAt(const ACD_CBunkiBuilder* b, const tagRPT3& t, tagZFG_BziGetSizeParm* q) {
  *q = tagZFG_BziGetSizeParm{};
  q->pt = {t.x, t.y};
  q->zid = b->sheet && b->sheet->zum ? b->sheet->zum->zid : 0;
  B_FigNode* member = b->run->node && bfigIsAlive(b->run->node) ? b->run->node : nullptr;
  int16_t code = member ? zfigBziGetSize(member, 1, 1, q, nullptr) : 0;
  if (code != ZFG_SIZE_SIDE) {
    *q = tagZFG_BziGetSizeParm{};
    q->pt = {t.x, t.y};
    q->zid = b->sheet && b->sheet->zum ? b->sheet->zum->zid : 0;
    code = zfigBziGetSize(nullptr, 1, 1, q, nullptr);
  }
  if (code != ZFG_SIZE_SIDE || !q->node || bobjSend(q->node, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) != 1)
    return nullptr;
  Z_CBziComn part(q->node);
  tagRPT3 a, c;
  if (!part.GetVectPoi(0, &a) || !part.GetVectPoi(1, &c)) return nullptr;
  // On the run's line and level, strictly between the straight's ends.
  const tagRSEG r = acdBunkiRunPlanSeg(b->run);
  const tagRLINE line{r.s, r.e};
  const tagRPT pa{a.x, a.y}, pc{c.x, c.y};
  if (lchkposPtLine(&line, &pa) != 0 || lchkposPtLine(&line, &pc) != 0) return nullptr;
  if (lfigCmpr1D(a.z, t.z) != 0 || lfigCmpr1D(c.z, t.z) != 0) return nullptr;
  const double len = planDist(a, c);
  if (len < 0.001) return nullptr;
  const double along = ((t.x - a.x) * (c.x - a.x) + (t.y - a.y) * (c.y - a.y)) / len;
  return along > 0.5 && along < len - 0.5 ? q->node : nullptr;
}

}  // namespace

namespace {

// The open end of the source run's chain that the take-off point lies beyond, on the run's line
// and level: the end point and the straight that ends there with its end free. False when the
// point lies within the chain, off its line, or the end is joined to something.
bool chainEndBefore(const ACD_CBunkiBuilder* b, const tagRPT3& t, tagRPT3* endPt, B_FigNode** endPiece = nullptr) {
  const tagACD_BunkiAxis axis = acdBunkiRunAxis(b->run);
  const tagRPT3 s = axis.pt[2], e = axis.pt[3];
  const double len = planDist(s, e);
  if (len < 0.001 || lfigCmpr1D(t.z, s.z) != 0) return false;
  const tagRLINE line{{s.x, s.y}, {e.x, e.y}};
  const tagRPT pt{t.x, t.y};
  if (lchkposPtLine(&line, &pt) != 0) return false;
  const double along = ((t.x - s.x) * (e.x - s.x) + (t.y - s.y) * (e.y - s.y)) / len;
  if (along >= 0 && along <= len) return false;
  const tagRPT3 end = along < 0 ? s : e;
  tagZFG_BziGetSizeParm q;
  q.pt = {end.x, end.y};
  q.zid = b->sheet && b->sheet->zum ? b->sheet->zum->zid : 0;
  const int16_t code = zfigBziGetSize(nullptr, 1, 1, &q, nullptr);
  if ((code != ZFG_SIZE_END0 && code != ZFG_SIZE_END) || !q.node ||
      bobjSend(q.node, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) != 1)
    return false;
  if (zfigBziGetSetuNo(q.node, q.endNo) != -1) return false;   // joined there: nothing to go on from
  *endPt = end;
  if (endPiece) *endPiece = q.node;
  return true;
}

}  // namespace

namespace {

// Where a path's last leg meets the run (acdBunkiLegCheck).
enum { ACD_BUNKI_LEG_INSIDE = 0, ACD_BUNKI_LEG_END = 1, ACD_BUNKI_LEG_TEE = 2 };

// Where a path's last point meets the run: inside a straight of the run's chain (a tee there),
// beyond the run's open end (a bend into it: the end and its piece given), or at neither, where
// an earlier branch's tee stands.
int acdBunkiLegCheck(const ACD_CBunkiBuilder* b, const tagRPT3& t, tagRPT3* runEnd, B_FigNode** endPiece) {
  tagZFG_BziGetSizeParm q;
  if (chainMemberAt(b, t, &q)) return ACD_BUNKI_LEG_INSIDE;
  return chainEndBefore(b, t, runEnd, endPiece) ? ACD_BUNKI_LEG_END : ACD_BUNKI_LEG_TEE;
}

}  // namespace

uint8_t acdBunkiBuilderDrawStyle(const ACD_CBunkiBuilder* b) {
  if (!b->sheet || !b->shoki) return 0;
  const uint8_t runKind = b->settingKind == 0 ? ACD_RUN_PIPE : b->settingKind == 2 ? ACD_RUN_RECT : ACD_RUN_ROUND;
  // The form the drawing's display-scale table gives the kind at the sheet's scale, as "route"
  // asks its pieces for; where the table leaves the form to the piece's size, the piece is asked
  // for no form of its own and the part engine draws it by its size at the scale, as it draws
  // the route's pieces.
  const uint8_t forced = acmdRouteDrawStyleAtScale(b->sheet, b->shoki, 0, runKind, 0);
  return forced == 1 || forced == 2 ? forced : 0;
}

double acdBunkiBuilderTransitionLength(const ACD_CBunkiBuilder* b, const tagACD_RouteSize& from,
                                       const tagACD_RouteSize& to, int transition) {
  if (!b->sheet || !b->shoki) return 100;
  const ZGB_CMarume& m = b->shoki->marume;
  const double angle = m.transAngle;
  if (transition) {
    // A rectangular-to-round transition: the settings' length of such transitions (or the
    // taper angle), as the route gives the transition at a change from one kind to the other.
    return acmdRouteTransitionLengthFor(b->sheet, &from, &to, 0, 0, m.transLengthRound, angle);
  }
  // A change of size within one kind: the settings' length for the size difference.
  const double dW = std::fabs(double(from.size1) - to.size1), dH = std::fabs(double(from.size2) - to.size2);
  const double fixed = acmdRouteTransitionForDiff(b->shoki, static_cast<int>(std::max(dW, dH)));
  return acmdRouteTaperLengthFor(b->sheet, dW, dH, AGB_sCSys.levelRef, 0, 2.0, fixed, angle);
}

int acdBunkiBuilderPartCode(const ACD_CBunkiBuilder* b, char* code, int16_t fittingClass) {
  code[0] = '\0';
  if (!b->sheet || !b->shoki) return 0;
  ZFG_FittingCodeQuery query;
  query.usageGroup = b->settingKind;
  query.kind = fittingClass;
  query.usage = b->usage;
  query.settings = b->shoki;
  ZFG_FittingCodeRequest request;
  request.query = &query;
  if (bobjSendStatic(FIG_KIND_MEMBER, b->sheet, ZFG_MSG_FITTING_CODE, &request) != 0) return 0;
  std::memcpy(code, query.code, sizeof query.code);
  code[sizeof query.code - 1] = '\0';
  return 1;
}

int acdBunkiBuilderStraight(ACD_CBunkiBuilder* b, B_CListForm* list, int mode, const B_CFormVctPt& path,
                            const tagRPT3& port, int16_t diameter) {
  const std::vector<tagRPT3> p = path.Points();
  if (!b->panel || p.size() < 2 || p.size() > 10) return 0;
  // The path's points in reverse order: the take-off's port in place of the point on the run.
  B_CAEAR<tagRPT3> v;
  v.Create(static_cast<uint32_t>(p.size()), 1);
  v.Add(port);
  for (size_t k = p.size() - 1; k-- > 0;) v.Add(p[k]);
  char code[16] = {};
  b->panel->GetBranchDuctCode(code, sizeof code);
  int16_t dia = diameter;
  uint8_t failure = 0;
  B_FigNode* made = nullptr;
  if (acmdRouteMakeFlexDuct(*b->ctx, b->sheet, code, &v, &dia, 0, 0, list, 1, ACD_RUN_ROUND, mode, 0,
                            b->usageGroup, b->usage, &failure, &made) != 1)
    return 0;
  if (mode == ACD_BUILD_COMMIT && made) {
    zfigSetBziSetugoInfo(made, 1, 0, nullptr, nullptr);
    // A long flexible duct takes the panel's length, when that is no shorter than its path.
    const double length = AGB_sCSys.flexLongLength;
    if (b->panel->IsFlexBranchDuct() && length >= acmdFlexPathLength(Z_CBziComn(made)))
      acmdFlexWriteLength(made, length);
  }
  return 1;
}

int acdBunkiBuildPath(ACD_CBunkiBuilder* b, B_CListForm* list, int mode, const B_CFormVctPt& path,
                      const tagACD_BunkiPort& element) {
  if (!b->sheet || !b->shoki || !b->run) return 0;
  acdBunkiBuilderPreparePath(b, element);
  const std::vector<tagRPT3> p = path.Points();
  tagZFG_BziGetSizeParm q;
  if (p.size() < 2) return 0;
  tagRPT3 runEnd;
  B_FigNode* endPiece = nullptr;
  const int meets = acdBunkiLegCheck(b, p.back(), &runEnd, &endPiece);
  bool intoEnd = meets == ACD_BUNKI_LEG_END;
  const bool atTee = meets == ACD_BUNKI_LEG_TEE;
  PathBuild pb{b, list, mode, ACD_RUN_ROUND, {}, static_cast<int8_t>(b->settingKind), b->usage};
  pb.runKind = b->settingKind == 0 ? ACD_RUN_PIPE : b->settingKind == 2 ? ACD_RUN_RECT : ACD_RUN_ROUND;
  if (!acdBunkiBuilderSetSizes(b, 1, element, &pb.size)) return 0;
  pb.style = acdBunkiBuilderDrawStyle(b);
  if (b->panel && b->panel->UseBranchDuct() && b->panel->GetBranchDuctSizeKind() == 4176) {
    // A flexible branch duct: the take-off on the run, then the branch's one straight piece.
    if (intoEnd || p.size() < 2 || p.size() > 10) return 0;
    tagRPT3 port;
    const tagRPT3& toward = p[p.size() - 2];
    if (!(atTee ? pb.crossTakeOff(p.back(), toward, &port) : acdBunkiTee(pb, p.back(), toward, &port))) return 0;
    return acdBunkiBuilderStraight(b, list, mode, path, port, pb.size.size1);
  }
  // Where each straight starts and ends: from the target through the elbows' ports to the tee.
  std::vector<std::pair<tagRPT3, tagRPT3>> straights;
  B_FigNode* stretched = nullptr;
  tagRPT3 stretchTo{};
  tagACD_RouteSize stretchSize = pb.size;   // the run's end piece keeps its own size
  std::vector<tagACD_BunkiStretch> joins;
  tagRPT3 from = p[0];
  for (size_t i = 1; i + 1 < p.size(); ++i) {
    tagRPT3 in, out, keep;
    const int fit = acdBunkiVertexFitting(pb, p[i - 1], p[i], p[i + 1], &in, &out, &keep, &joins);
    if (fit < 0) return 0;
    // A leg drawn already from the target: the path's straight runs only up to that straight.
    straights.push_back({from, fit == ACD_BUNKI_JOIN_FROM_TARGET ? keep : in});
    from = out;
  }
  if (intoEnd) {
    // Beyond the run's open end: the run goes on to a bend that turns it into the branch. A
    // round duct or pipe branch of another size than the run's begins with the size change at
    // the run's end; a rectangular branch of another size on a rectangular run turns through a
    // reducing elbow, its first end at the run's size and its second at the branch's.
    const int16_t rw = b->runW, rh = b->runH, rd = b->runD, rp = b->runPipe;
    const bool sameKind = pb.runKind == ACD_RUN_PIPE   ? b->recordKind == 0
                          : pb.runKind == ACD_RUN_RECT ? b->recordKind == 2
                                                       : b->recordKind == 3;
    // A round branch beyond a rectangular run's end begins with the transition to its diameter.
    const bool roundOnRect = b->recordKind == 2 && pb.runKind == ACD_RUN_ROUND;
    const bool same = roundOnRect                  ? false
                      : pb.runKind == ACD_RUN_PIPE ? pb.size.size1 == rp
                      : pb.runKind == ACD_RUN_RECT ? pb.size.size1 == rw && pb.size.size2 == rh
                                                   : pb.size.size1 == rd;
    if (!sameKind && !roundOnRect) return 0;
    const bool reducing = !same && pb.runKind == ACD_RUN_RECT;
    tagACD_RouteSize runSize{};
    runSize.size1 = rw;
    runSize.size2 = rh;
    if (reducing && (rw <= 0 || rh <= 0)) return 0;
    const bool sizeChange = !same && !reducing;
    tagRPT3 in, out;
    if (!acdBunkiBend(pb, runEnd, p.back(), from, &in, &out, reducing ? &runSize : nullptr)) return 0;
    tagRPT3 goOn = runEnd;
    if (sizeChange) {
      const tagRPT3 d = p.back().Sub(runEnd);
      const double len = std::hypot(d.x, d.y);
      if (len < 0.001) return 0;
      tagRVCT3 seg{{runEnd.x - d.x / len, runEnd.y - d.y / len, runEnd.z}, runEnd};
      tagRPT3 up{0, 0, 1};
      tagACD_RouteSize to = pb.size;
      if (roundOnRect) {
        if (rw <= 0 || rh <= 0 || !acdBunkiTransition(pb, runEnd, {d.x / len, d.y / len, 0}, runSize, &goOn)) return 0;
      } else {
        if (!acdBunkiBuilderSetSizes(b, 0, element, &runSize)) return 0;
        acmdRouteJointGeometry(*b->ctx, b->sheet, &seg, &up, &runSize, &to, 10.0, pb.runKind, 0, 0, 0, list,
                               pb.sysKind,
                               pb.usage, mode, 1, nullptr, 0);
        // The size change's far port, where the run goes on at the branch's size.
        goOn = planDist(seg.s, runEnd) > planDist(seg.e, runEnd) ? seg.s : seg.e;
      }
      if (lchkpos3dPtPt(&goOn, &runEnd) == 1) return 0;
    }
    // The bend must leave room between the run's end (or the size change) and itself.
    const tagRPT3 d1 = p.back().Sub(goOn), d2 = in.Sub(goOn);
    if (d1.x * d2.x + d1.y * d2.y <= 0) return 0;
    straights.push_back({from, out});
    // Without a size change the run's end piece is stretched to the bend at the run's size; after
    // a size change a new straight of the branch's size runs from it.
    if (!sizeChange) {
      stretchTo = in;
      stretched = endPiece;
      if (reducing) stretchSize = runSize;
    } else {
      straights.push_back({goOn, in});
    }
  } else if (mode == ACD_BUILD_PREVIEW && b->crossPreview && !atTee) {
    // In a preview the earlier path's tee is not in the drawing yet: the pair's tee is laid as
    // if alone, out of sight, and the later path shows the cross the tee becomes.
    PathBuild alone = pb;
    B_CListForm scratch;
    alone.list = &scratch;
    tagRPT3 port;
    if (!acdBunkiTee(alone, p.back(), from, &port)) return 0;
    if (b->crossPreview == 2 && !pb.previewCross(p.back(), port)) return 0;
    straights.push_back({from, port});
  } else {
    tagRPT3 port;
    if (!acdBunkiTakeoff(pb, p.back(), from, atTee, &port)) return 0;
    straights.push_back({from, port});
  }
  // Each straight runs the way of its leg of the path: fittings whose ports pass each other on
  // a leg too short for them leave no room for the branch.
  for (size_t k = 0; k < straights.size() && k + 1 < p.size(); ++k) {
    const tagRPT3 leg = p[k + 1].Sub(p[k]), piece = straights[k].second.Sub(straights[k].first);
    if (leg.x * piece.x + leg.y * piece.y + leg.z * piece.z < -0.001) return 0;
  }
  for (const auto& s : straights)
    if (!acdBunkiChainStraight(pb, s.first, s.second)) return 0;
  if (stretched && !pb.stretch(stretched, runEnd, stretchTo, &stretchSize)) return 0;
  for (const tagACD_BunkiStretch& j : joins)
    if (!pb.stretch(j.piece, j.end, j.to)) return 0;
  return 1;
}

namespace {

// Whether two paths of a pass meet the run at one point from either side, both level or one
// rising and one dropping to it: the later one turns the earlier one's tee into a cross.
bool meetFromEitherSide(const B_CFormVctPt& a, const B_CFormVctPt& c) {
  const uint32_t na = a.GetNum(), nc = c.GetNum();
  if (na < 2 || nc < 2) return false;
  const tagRPT3 ta = a.GetPt(na - 1), tc = c.GetPt(nc - 1);
  if (lchkpos3dPtPt(&ta, &tc) != 1) return false;
  const tagRPT3 da = a.GetPt(na - 2).Sub(ta), dc = c.GetPt(nc - 2).Sub(tc);
  const double la = da.Length(), lc = dc.Length();
  if (la < 0.001 || lc < 0.001) return false;
  // Both level, or both upright (one rising to the point, one dropping to it).
  const bool level = std::fabs(da.z) <= 0.001 && std::fabs(dc.z) <= 0.001;
  const bool upright = std::fabs(da.z) >= 0.9999 * la && std::fabs(dc.z) >= 0.9999 * lc;
  return (level || upright) && (da.x * dc.x + da.y * dc.y + da.z * dc.z) / (la * lc) < -0.9999;
}

}  // namespace

int acdBunkiBuilderPreview(ACD_CBunkiBuilder* b, B_CListForm* list, B_CListForm* fallback) {
  // The paths that meet an earlier one's tee on a round duct or a pipe from the other side
  // (partner), and those earlier ones.
  const size_t n = b->paths.size();
  std::vector<int32_t> pairing(n, 0);
  std::vector<size_t> partner(n, n);
  if (b->recordKind == 3 || b->recordKind == 0)
    for (size_t i = 0; i < n; ++i)
      for (size_t j = 0; j < i; ++j)
        if (pairing[j] == 0 && pairing[i] == 0 && meetFromEitherSide(b->paths[j], b->paths[i])) {
          pairing[j] = 1;
          pairing[i] = 2;
          partner[i] = j;
        }
  std::vector<B_CListForm> shown(n);
  std::vector<bool> built(n, false);
  auto outline = [&](size_t i, int32_t cross) {
    shown[i].DelAll();
    b->crossPreview = cross;
    built[i] = acdBunkiBuildPath(b, &shown[i], ACD_BUILD_PREVIEW, b->paths[i], b->elements[i]) != 0;
    b->crossPreview = 0;
  };
  for (size_t i = 0; i < n; ++i) {
    outline(i, pairing[i]);
    // A later path that cannot be drawn leaves the earlier one's tee a tee.
    if (!built[i] && pairing[i] == 2) outline(partner[i], 0);
  }
  for (size_t i = 0; i < n; ++i) {
    if (!built[i]) {
      b->failed = 1;
      continue;
    }
    if (b->elements[i].choice == ACD_BUNKI_CHOICE_FALLBACK) *fallback += shown[i];
    else *list += shown[i];
  }
  return 1;
}

namespace {

// The length of the branch along its path, from the target to the run.
double branchLength(const B_CFormVctPt& path) {
  double len = 0;
  for (uint32_t i = 1; i < path.GetNum(); ++i) {
    const tagRPT3 a = path.GetPt(i - 1), c = path.GetPt(i);
    len += lfig3dLengPtPt(&a, &c);
  }
  return len;
}

// Shows a length message with the branch's outline as a temporary figure while the box is open;
// the answer.
int askLength(ACD_CBunkiBuilder* b, uint32_t code, const char* const* inserts, const tagACD_BunkiPort& e) {
  BDP_CTempInf info;
  info.SetLockColor(2131755025u);
  const int16_t zid = b->sheet && b->sheet->zum ? b->sheet->zum->zid : 0;
  BDP_HTEMP shown = e.outline.GetEntryNum() ? bdspTempFig(zid, &info, &e.outline, 0) : 0;
  int answer = 0;
  if (bmsgSet(code, 4, inserts, 0)) answer = bmsgDispMsgBox(0);
  if (shown != 0 && shown != 1) bdspTempDel(&shown);
  return answer;
}

}  // namespace

bool acdBunkiPathPair(const B_CFormVctPt& a, const B_CFormVctPt& c) {
  const uint32_t na = a.GetNum(), nc = c.GetNum();
  if (na < 2 || nc < 2) return false;
  const tagRPT3 ta = a.GetPt(na - 1), tc = c.GetPt(nc - 1), pa = a.GetPt(na - 2), pc = c.GetPt(nc - 2);
  if (lchkpos3dPtPt(&ta, &tc) != 1) return false;
  // Both last legs upright: their two points share x and y.
  const tagRPT qa{pa.x, pa.y}, qta{ta.x, ta.y}, qc{pc.x, pc.y}, qtc{tc.x, tc.y};
  if (!lchkposPtPt(&qa, &qta) || !lchkposPtPt(&qc, &qtc)) return false;
  // In line and opposed: one rises to the point, the other drops to it.
  const tagRPT3 da = ta.Sub(pa), dc = tc.Sub(pc);
  const double la = da.Length(), lc = dc.Length();
  if (la < 0.001 || lc < 0.001) return false;
  return (da.x * dc.x + da.y * dc.y + da.z * dc.z) / (la * lc) < -0.9999;
}

int acdBunkiBuilderPairPaths(ACD_CBunkiBuilder* b) {
  // Each path that a later one meets from the other side goes right after that partner, which
  // moves up to it; the elements and rise/drop indices go with their paths.
  std::vector<size_t> left(b->paths.size());
  for (size_t i = 0; i < left.size(); ++i) left[i] = i;
  std::vector<size_t> order;
  while (!left.empty()) {
    const size_t first = left.front();
    left.erase(left.begin());
    for (auto it = left.begin(); it != left.end(); ++it)
      if (acdBunkiPathPair(b->paths[first], b->paths[*it])) {
        order.push_back(*it);
        left.erase(it);
        break;
      }
    order.push_back(first);
  }
  std::vector<B_CFormVctPt> paths;
  std::vector<tagACD_BunkiPort> elements;
  std::vector<int32_t> indices;
  for (size_t i : order) {
    paths.push_back(b->paths[i]);
    elements.push_back(b->elements[i]);
    indices.push_back(i < b->riseIndices.size() ? b->riseIndices[i] : -1);
  }
  b->paths = std::move(paths);
  b->elements = std::move(elements);
  b->riseIndices = std::move(indices);
  return 1;
}

int acdBunkiBuilderOutputPass(ACD_CBunkiBuilder* b) {
  if (b->panel && b->panel->IsOutputMode())
    for (size_t i = 0; i < b->paths.size(); ++i) {
      tagACD_BunkiPort& e = b->elements[i];
      e.outline.DelAll();
      acdBunkiBuildPath(b, &e.outline, ACD_BUILD_PREVIEW, b->paths[i], e);
      e.branchLength = branchLength(b->paths[i]);
    }
  acdBunkiBuilderPairPaths(b);
  return 1;
}

int acdBunkiBuilderCreate(ACD_CBunkiBuilder* b) {
  const double limit = AGB_sCSys.block.branchLimit;
  for (size_t i = 0; i < b->paths.size(); ++i) {
    tagACD_BunkiPort& e = b->elements[i];
    if (b->panel && b->panel->IsOutputMode()) {
      if (e.branchLength > 10000) {
        const char* inserts[] = {"10000", nullptr};
        if (askLength(b, 0x50040121, inserts, e) == 2) break;
        continue;
      }
      if (e.branchLength > limit) {
        char len[32];
        std::snprintf(len, sizeof len, "%d", static_cast<int>(e.branchLength));
        const char* inserts[] = {"\n", len, nullptr};
        const int answer = askLength(b, 0x50040122, inserts, e);
        if (answer == 2) break;
        if (answer == 7) continue;
      }
    }
    // Each path is tried in outline first, so that one whose joint cannot be made leaves the
    // drawing as it was.
    B_CListForm trial;
    if (!acdBunkiBuildPath(b, &trial, ACD_BUILD_PREVIEW, b->paths[i], e)) {
      b->failed = 1;
      continue;
    }
    B_CListForm made;
    if (!acdBunkiBuildPath(b, &made, ACD_BUILD_COMMIT, b->paths[i], e)) {
      b->failed = 1;
      continue;
    }
    // The branch's size goes back to the equipment's port.
    int16_t w, h, d, pipe;
    acdBunkiBuilderSizes(b, e, &w, &h, &d, &pipe);
    e.attr[0] = b->settingKind;
    const int16_t slot2 = b->settingKind == 0 ? pipe : b->settingKind == 2 ? w : d;
    std::memcpy(e.attr + 8, &slot2, 2);
    if (b->settingKind == 2) std::memcpy(e.attr + 10, &h, 2);
    acdBunkiPortSendAttr(e);
  }
  return 1;
}

