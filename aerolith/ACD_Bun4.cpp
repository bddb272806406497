// Branch path planning and the branch builder.
#include "ACD_Bun4.h"

#include <cmath>
#include <cstring>

#include "ACC_Geom.h"
#include "ACD_Bun1.h"
#include "ACD_Bun2.h"
#include "ACD_BunD.h"
#include "ACMDROOT_Level.h"
#include "AcmdRolb2.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRootStraight.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Relayout.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"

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

int acdBunkiPathBuild(tagACD_BunkiTarget* t, ACD_CBunkiDlg* panel, tagACD_BunkiPort* element, B_CFormVctPt* path,
                      int32_t* riseIndex) {
  ACD_CBunkiSrcRun* run = t->run;
  *riseIndex = -1;
  if (!run || !panel) return 0;
  tagRPT3 s;
  if (element->choice == ACD_BUNKI_CHOICE_FREE) {
    if (element->form.GetNum() != 1) return 0;
    s = element->form.GetPt(0);
  } else {
    if (element->form.GetNum() != 2) return 0;
    s = element->form.GetPt(1);
  }
  if (element->choice == ACD_BUNKI_CHOICE_FALLBACK) return 0;   // ports only: not reached by free targets
  panel->BuildPatternShape(0, path, 0, 0);
  const tagRSEG r = acdBunkiRunPlanSeg(run);
  std::vector<tagRPT3> p = path->Points();
  if (p.size() < 2) return 0;
  // Mirrored when the target lies to the right of the run's direction.
  if ((s.y - r.s.y) * (r.e.x - r.s.x) - (s.x - r.s.x) * (r.e.y - r.s.y) < 0)
    for (tagRPT3& v : p) v.y = -v.y;
  const double ang = acdBunkiRunAngle(run);
  const double c = lfigCos(ang), sn = lfigSin(ang);
  for (tagRPT3& v : p) v = {s.x + v.x * c - v.y * sn, s.y + v.x * sn + v.y * c, s.z};
  tagRPT at;
  if (!meet(p[p.size() - 2], p.back(), r.s, r.e, &at)) return 0;
  const tagRPT3 cut{at.x, at.y, p[0].z};
  if (lchkpos3dPtPt(&cut, &p[0]) == 1) return 0;
  p.back() = cut;
  const double h = acdBunkiRunHeight(run);
  path->SetNum(0);
  for (tagRPT3& v : p) {
    v.z = h;
    path->Add(v);
  }
  return 1;
}

bool acdBunkiTargetPlan(tagACD_BunkiTarget* t, ACD_CBunkiDlg* panel, tagACD_BunkiPort* element, B_CFormVctPt* path,
                        int32_t* riseIndex) {
  if (!t->run || !t->run->node) return false;
  *element = tagACD_BunkiPort{};
  if (t->equipment) return false;   // equipment targets carry no ports yet (see the target build)
  element->form.Add({t->point.x, t->point.y, acdBunkiRunHeight(t->run)});
  element->choice = ACD_BUNKI_CHOICE_FREE;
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
  b->run = nullptr;
  b->panel = nullptr;
  b->paths.clear();
  b->elements.clear();
  b->riseIndices.clear();
}

int acdBunkiBuilderSetup(ACD_CBunkiBuilder* b, ACD_CBunkiSrcRun* run, ACD_CBunkiDlg* panel) {
  if (!run || !panel || !run->node || !bfigIsAlive(run->node)) return 0;
  b->sheet = run->part.GetSheet();
  b->shoki = run->part.GetShoki();
  if (!b->sheet || !b->shoki) return 0;
  switch (acdBunkiRunClass(run)) {
    case ACD_BUNKI_ROUND: b->settingKind = 3; break;
    case ACD_BUNKI_PIPE: b->settingKind = 0; break;
    default: return 0;   // the branch take-off is built on round ducts and pipes
  }
  b->run = run;
  b->panel = panel;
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
  if (element.choice == ACD_BUNKI_CHOICE_FREE || !element.node) {
    b->panel->GetBranchSize(w, h, d, pipe);
    return;
  }
  int16_t s0;
  std::memcpy(&s0, element.attr + 4, 2);
  *w = *h = *d = *pipe = element.attr[0] == 4 ? -1 : s0;
  if (element.attr[0] == 2) std::memcpy(h, element.attr + 6, 2);
}

namespace {

struct PathBuild {
  ACD_CBunkiBuilder* b;
  B_CListForm* list;
  int mode;
  uint8_t runKind;
  tagACD_RouteSize size;
  int8_t sysKind;
  int16_t usage;

  bool straight(const tagRPT3& a, const tagRPT3& c) const {
    tagRVCT3 stretch{a, c};
    if (stretch.Length() < 0.001) return true;
    tagRPT3 up{0, 0, 1};
    tagACD_RouteSize s = size;
    B_FigNode* made = acmdRouteMakeStraightRun(b->sheet, nullptr, &stretch, &up, &s, list, mode, runKind, 0, 0, 1,
                                               sysKind, usage, FIG_KIND_MEMBER, 0, nullptr, 1);
    return made != nullptr || mode != ACD_BUILD_COMMIT;
  }

  // The elbow at the vertex between the legs; the two ports it leaves on them.
  bool elbow(const tagRPT3& prev, const tagRPT3& at, const tagRPT3& next, tagRPT3* in, tagRPT3* out) const {
    tagRVCT3 a{prev, at}, z{at, next};
    const double turn = 180 - lfig3dGetPtPtPtAng(&at, &prev, &next);
    tagACD_RouteSize s = size;
    int r;
    if (std::fabs(turn - 90) < 1e-6)
      r = acmdRouteMakeElbow90(b->sheet, &a, &z, &s, list, 0, 1, mode, runKind, 0, 0, &acmdRootContext, nullptr, 0, 0,
                               sysKind, usage);
    else if (std::fabs(turn - 45) < 1e-6)
      r = acmdRouteMakeElbow45(b->sheet, &a, &z, &s, list, 0, 1, mode, runKind, 0, 0, &acmdRootContext, nullptr, 0, 0,
                               sysKind, usage);
    else
      r = acmdRouteMakeElbowAny(b->sheet, &a, &z, &s, list, 0, 1, mode, runKind, 0, 0, &acmdRootContext, nullptr, 0,
                                sysKind, usage);
    if (!r) return false;
    *in = lchkpos3dPtPt(&a.e, &at) == 1 ? a.s : a.e;
    *out = lchkpos3dPtPt(&z.s, &at) == 1 ? z.e : z.s;
    return true;
  }

  // The take-off tee on the run at t, its branch toward `toward`; the branch port.
  bool tee(const tagRPT3& t, const tagRPT3& toward, tagRPT3* port) const {
    B_FigNode* member = b->run->node && bfigIsAlive(b->run->node) ? b->run->node : nullptr;
    tagZFG_BziGetSizeParm q;
    q.pt = {t.x, t.y};
    q.zid = b->sheet && b->sheet->zum ? b->sheet->zum->zid : 0;
    int16_t code = zfigBziGetSize(member, 1, 1, &q, nullptr);
    if (code != ZFG_SIZE_SIDE || !q.node || bobjSend(q.node, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) != 1)
      return false;
    tagACD_RootMember end;
    acmdRouteEndInit(&end);
    const tagRVCT3 up{{0, 0, 0}, {0, 0, 1}};
    acmdRouteEndFromPick(&q, 0, &code, &end, up, runKind, &acmdRootContext);
    if (code != ZFG_SIZE_SIDE || end.meeting != ACD_END_SIDE) return false;
    const tagRPT3 base = end.seg.s;
    tagRPT3 u{toward.x - t.x, toward.y - t.y, 0};
    const double len = u.Length();
    if (len < 0.001) return false;
    u = {u.x / len, u.y / len, 0};
    const double reach = planDist(base, toward);
    tagRVCT3 branch{base, {base.x + u.x * reach, base.y + u.y * reach, base.z}};
    tagACD_RouteSize s = size;
    if (!acmdRouteBuildTeeRun(b->sheet, &end, &branch, &s, list, mode, runKind)) return false;
    *port = branch.e;
    return true;
  }
};

// True when the take-off point lies strictly inside the run member's axis.
bool insideRun(const ACD_CBunkiSrcRun* run, const tagRPT3& t) {
  tagRPT3 a, c;
  if (!run->part.GetVectPoi(0, &a) || !run->part.GetVectPoi(1, &c)) return false;
  const double len = planDist(a, c);
  if (len < 0.001) return false;
  const double along = ((t.x - a.x) * (c.x - a.x) + (t.y - a.y) * (c.y - a.y)) / len;
  return along > 0.5 && along < len - 0.5;
}

}  // namespace

int acdBunkiBuildPath(ACD_CBunkiBuilder* b, B_CListForm* list, int mode, const B_CFormVctPt& path,
                      const tagACD_BunkiPort& element) {
  if (!b->sheet || !b->shoki || !b->run) return 0;
  const std::vector<tagRPT3> p = path.Points();
  if (p.size() < 2 || !insideRun(b->run, p.back())) return 0;
  PathBuild pb{b, list, mode, ACD_RUN_ROUND, {}, static_cast<int8_t>(b->settingKind), b->run->part.GetBziYoto()};
  int16_t w, h, d, pipe;
  acdBunkiBuilderSizes(b, element, &w, &h, &d, &pipe);
  if (b->settingKind == 0) {
    pb.runKind = ACD_RUN_PIPE;
    pb.size.size1 = pipe;
  } else {
    pb.size.size1 = d;
  }
  if (pb.size.size1 <= 0) return 0;
  // Where each straight starts and ends: from the target through the elbows' ports to the tee.
  std::vector<std::pair<tagRPT3, tagRPT3>> straights;
  tagRPT3 from = p[0];
  for (size_t i = 1; i + 1 < p.size(); ++i) {
    tagRPT3 in, out;
    if (!pb.elbow(p[i - 1], p[i], p[i + 1], &in, &out)) return 0;
    straights.push_back({from, in});
    from = out;
  }
  tagRPT3 port;
  if (!pb.tee(p.back(), from, &port)) return 0;
  straights.push_back({from, port});
  for (const auto& s : straights)
    if (!pb.straight(s.first, s.second)) return 0;
  return 1;
}

int acdBunkiBuilderPreview(ACD_CBunkiBuilder* b, B_CListForm* list, B_CListForm* fallback) {
  for (size_t i = 0; i < b->paths.size(); ++i) {
    B_CListForm one;
    if (!acdBunkiBuildPath(b, &one, ACD_BUILD_PREVIEW, b->paths[i], b->elements[i])) {
      b->failed = 1;
      continue;
    }
    if (b->elements[i].choice == ACD_BUNKI_CHOICE_FALLBACK) *fallback += one;
    else *list += one;
  }
  return 1;
}

int acdBunkiBuilderCreate(ACD_CBunkiBuilder* b) {
  for (size_t i = 0; i < b->paths.size(); ++i) {
    // Each path is tried in outline first, so that one whose joint cannot be made leaves the
    // drawing as it was.
    B_CListForm trial;
    if (!acdBunkiBuildPath(b, &trial, ACD_BUILD_PREVIEW, b->paths[i], b->elements[i])) {
      b->failed = 1;
      continue;
    }
    B_CListForm made;
    if (!acdBunkiBuildPath(b, &made, ACD_BUILD_COMMIT, b->paths[i], b->elements[i])) b->failed = 1;
  }
  return 1;
}
