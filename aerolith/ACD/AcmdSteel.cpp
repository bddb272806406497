// "steel": steel supports (angles, channels, H sections) placed point by point with the steel
// panel in the command bar. Step 501: the first point starts a run (at the end of an existing
// support when one lies under the pick, taking its kind, size, level and orientation), every
// further point places a support from the last point to it and goes on from its end; the choice
// key mirrors the profile, the pattern key turns it. Step 502 hands over to "bsubset".
//
// The sheet scale ratio: sizes of the drawing's base scale become lengths at a sheet's scale.
//
// Scale pairs (first term a, second term b; the scale is a : b): a sheet has a pair of its own
// when it carries its own scale values (flags A and B set): (own1, own2); otherwise it takes its
// drawing's pair (1, scale denominator). The drawing's base sheet is its first sheet.
#include "AcmdSteel.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "AcdPartRecord.h"
#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RecInit.h"
#include "Acmdrolb.h"
#include "corekit.h"
#include "ACD_SteelDlg.h"
#include "ACMDSRCH.h"
#include "AcmdCmdLine.h"
#include "AcmdDriver.h"
#include "AcmdModeSwitch.h"
#include "AcmdRootSvc.h"
#include "AcmdRouteShared.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "ventui.h"
#include "zba_steel.h"
#include "zbzi.h"
#include "zhi_autohide.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdSteel");

void acmdSheetScalePair(const BGB_CSheet* sheet, double* a, double* b) { bgbSheetScalePair(sheet, a, b); }

double acmdSheetScaleDen(const BGB_CSheet* sheet) {
  double a, b;
  acmdSheetScalePair(sheet, &a, &b);
  return b / a;
}

double acmdSheetScaleRatio(BGB_CSheet* sheet) { return bgbSheetScaleRatio(sheet); }

// The orientation after the choice key (mirror: 1<->2, 3<->4 ...) and the pattern key (turn:
// 1 -> 3 -> 5 -> 7 -> 1, 2 -> 4 -> 6 -> 8 -> 2).
int acmdSteelMirror(int o) { return o >= 1 && o <= 8 ? (o % 2 ? o + 1 : o - 1) : o; }
int acmdSteelRotate(int o) {
  if (o < 1 || o > 8) return o;
  const int n = o + 2;
  return n > 8 ? n - 8 : n;
}

// The flange direction of an orientation with the member along +x.
static tagRPT3 flangeDir(int o) {
  switch (o) {
    case 1: case 2: return {0, 0, -1};
    case 3: case 4: return {0, -1, 0};
    case 5: case 6: return {0, 0, 1};
    default: return {0, 1, 0};
  }
}

// The support from P1 to P2 of the orientation: start and end (odd: P1 to P2, even: P2 to P1),
// made at least `minLength` long beyond P2, and the direction point; false for no orientation or
// two points at one place.
bool acmdSteelAxis(tagRPT3 p1, tagRPT3 p2, int orientation, double minLength, tagRPT3 out[3]) {
  if (orientation < 1 || orientation > 8) return false;
  const tagRPT3 d{p2.x - p1.x, p2.y - p1.y, p2.z - p1.z};
  const double len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (len < 1e-9) return false;
  // Too short: the second point goes on along the line away from the first.
  if (lfigCmpr1D(len, minLength) < 0) acmdSteelPtBeyondEnd(tagRVCT3{p1, p2}, minLength - len, &p2);
  const tagRPT3 s = orientation % 2 ? p1 : p2, e = orientation % 2 ? p2 : p1;
  // The flange direction turned with the rotation that takes +x onto the axis.
  const double l = std::sqrt((e.x - s.x) * (e.x - s.x) + (e.y - s.y) * (e.y - s.y) + (e.z - s.z) * (e.z - s.z));
  const tagRPT3 u{(e.x - s.x) / l, (e.y - s.y) / l, (e.z - s.z) / l};
  const tagRPT3 f = flangeDir(orientation);
  tagRPT3 k{0, -u.z, u.y};   // x cross u
  const double sn = std::sqrt(k.y * k.y + k.z * k.z), cs = u.x;
  tagRPT3 r = f;
  if (sn > 1e-12) {
    k = {0, k.y / sn, k.z / sn};
    const double kd = k.x * f.x + k.y * f.y + k.z * f.z;
    const tagRPT3 kx{k.y * f.z - k.z * f.y, k.z * f.x - k.x * f.z, k.x * f.y - k.y * f.x};
    r = {f.x * cs + kx.x * sn + k.x * kd * (1 - cs), f.y * cs + kx.y * sn + k.y * kd * (1 - cs),
         f.z * cs + kx.z * sn + k.z * kd * (1 - cs)};
  } else if (cs < 0) {
    r = {-f.x, -f.y, f.z};   // turned half round about z
  }
  out[0] = s;
  out[1] = e;
  out[2] = {s.x + r.x, s.y + r.y, s.z + r.z};
  return true;
}

void acmdPt3SetInit(tagACD_SteelPt3Set* set) {
  if (set) *set = tagACD_SteelPt3Set{};
}

B_FigNode* acmdSteelMake(BGB_CSheet* sheet, const char* code, tagRPT3 p1, tagRPT3 p2, const int32_t* size,
                         int orientation, int mode, B_CListForm* list, tagACD_SteelPt3Set* out) {
  if (!sheet || !code || !size) return nullptr;
  tagRPT3 axis[3];
  if (!acmdSteelAxis(p1, p2, orientation, 100.0, axis)) return nullptr;
  if (out) *out = {axis[0], axis[1], axis[2]};
  if (mode == 2) return nullptr;
  if (mode == 0) {
    if (!list) return nullptr;
    B_CFormVctPt line;
    line.Add(axis[0]);
    line.Add(axis[1]);
    list->Entry(line);
    const tagRPT3 d{axis[2].x - axis[0].x, axis[2].y - axis[0].y, axis[2].z - axis[0].z};
    const double l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), f = size[0] * acmdSheetScaleRatio(sheet);
    if (lfigCmpr0D(l) == 0 || lfigCmpr0D(f) == 0) return nullptr;
    B_CFormVctPt flange;
    flange.Add(axis[0]);
    flange.Add({axis[0].x + d.x / l * f, axis[0].y + d.y / l * f, axis[0].z + d.z / l * f});
    list->Entry(flange);
    return nullptr;
  }
  BGB_CZum* cur = bgbZidToPtr(BGB_sCSys.curZid);
  if (!cur) cur = sheet->zum;
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  acdPartRecordInit(&rec, &attr, code);
  rec.segCount = 1;
  rec.start = axis[0];
  rec.pts[0] = axis[1];
  rec.pts[1] = axis[2];
  rec.zum = sheet->zum;
  rec.shoki = ZGB_sCSys.GetShoki(cur);
  rec.attr = &attr;
  rec.sheet = sheet;
  rec.flag552 = 0;
  rec.drawStyle = 2;
  attr.sysKind = 3;
  attr.flag14 = 0;
  attr.flag15 = 1;
  attr.flag465 = 1;
  attr.flag466 = 2;
  zbaSteelDimsToAttr(size, &attr);
  ACC_CMainDataGuard guard(0, 1);
  return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
}

void acmdSteelPtBeyondEnd(const tagRVCT3& seg, double d, tagRPT3* out) {
  const tagRPT3 u = accPt3Unit({seg.e.x - seg.s.x, seg.e.y - seg.s.y, seg.e.z - seg.s.z});
  *out = {seg.e.x + u.x * d, seg.e.y + u.y * d, seg.e.z + u.z * d};
}

void acmdSteelPtAlong(const tagRPT3& p, const tagRVCT3& seg, double d, tagRPT3* out) {
  const tagRPT3 v{p.x - seg.e.x, p.y - seg.e.y, p.z - seg.e.z};
  acmdSteelPtBeyondEnd(tagRVCT3{{seg.s.x + v.x, seg.s.y + v.y, seg.s.z + v.z}, p}, d, out);
}

void acmdSteelOffsetEdge(double d, const tagRPT3& p0, const tagRPT3& p1, const tagRPT3& p2, int useNormal, int swap,
                         tagRVCT3* out) {
  tagRPT3 a{p2.x - p0.x, p2.y - p0.y, p2.z - p0.z};
  if (useNormal == 1) {
    const tagRPT3 b{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
    a = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  const tagRPT3 u = accPt3Unit(a);
  const tagRPT3 q0{p0.x + u.x * d, p0.y + u.y * d, p0.z + u.z * d}, q1{p1.x + u.x * d, p1.y + u.y * d, p1.z + u.z * d};
  if (swap == 0) *out = {q0, q1};
  else if (swap == 1) *out = {q1, q0};
  else *out = tagRVCT3{};
}

int acmdSteelOrientation(const tagRPT3& p0, const tagRPT3& p1, const tagRPT3& p2, int endIndex) {
  int code = 0;
  const tagRPT a{p0.x, p0.y}, b{p1.x, p1.y};
  if (lchkposPtPt(&a, &b)) return 0;
  const tagRVCT3 axis{p0, p1};
  // The first of three test lines through the direction point that meets the axis line tells
  // on which side the flange lies: the vertical one above or below, the level ones left or right.
  const tagRVCT3 lines[3] = {{{p2.x, p2.y, 0}, {p2.x, p2.y, 1}}, {{p2.x, 0, p2.z}, {p2.x, 1, p2.z}},
                             {{0, p2.y, p2.z}, {1, p2.y, p2.z}}};
  for (int i = 0; i < 3; ++i) {
    tagRPT3 x{};
    if (zlmGeom3dXptLineLine(&axis, &lines[i], &x) != 1) continue;
    if (i == 0) {
      const int c = lfigCmpr1D(x.z, p2.z);
      code = c > 0 ? 1 : c < 0 ? 5 : 0;
    } else {
      const tagRLINE plan{a, b};
      const tagRPT q{p2.x, p2.y};
      const int side = lchkposPtLine(&plan, &q);
      code = side < 0 ? 3 : side > 0 ? 7 : 0;
    }
    break;
  }
  return endIndex == 0 ? code + 1 : code;
}

tagACD_SteelRec& acmdSteelRecInit(tagACD_SteelRec& rec) {
  rec = tagACD_SteelRec{};
  rec.orientation = 1;
  return rec;
}

void acmdSteelRecFromFigure(B_FigNode* node, tagACD_SteelRec* rec, int orientation, const int32_t* size,
                            double scaleRatio) {
  rec->node = node;
  Z_CBzi b(node, 1);
  char code[16] = {};
  if (b.GetBuzaiCode(code) == 1) lstrCopyField(rec->code, code, sizeof(rec->code) - 1);
  rec->orientation = orientation;
  if (size) std::memcpy(rec->size, size, sizeof rec->size);
  for (int i = 0; i < 3; ++i) b.GetVectPoi(i, &rec->vertex[i]);
  const tagRPT3 &p0 = rec->vertex[0], &p1 = rec->vertex[1], &p2 = rec->vertex[2];
  int swap = 0;
  if (orientation >= 1 && orientation <= 8) {
    swap = orientation % 2 ? 0 : 1;
    rec->axis = swap ? tagRVCT3{p1, p0} : tagRVCT3{p0, p1};
  }
  // The edge lies off the axis by the section's height (flange up or down) or its width.
  const bool upDown = orientation == 1 || orientation == 2 || orientation == 5 || orientation == 6;
  const bool side = orientation == 3 || orientation == 4 || orientation == 7 || orientation == 8;
  const double d = upDown ? rec->size[1] * scaleRatio : side ? rec->size[0] * scaleRatio : 0;
  acmdSteelOffsetEdge(d, p0, p1, p2, upDown ? 1 : 0, swap, &rec->edge);
}

int acmdSteelCollectEnds(BGB_CZum* zum, const tagRPT& pick, double tolerance, std::vector<tagACD_SteelEndCand>* out) {
  out->clear();
  if (!zum) return 0;
  const tagRAREA square{pick.x - tolerance, pick.y - tolerance, pick.x + tolerance, pick.y + tolerance};
  BFG_CWalkTop walk(zum);
  for (B_FigNode* f = bfigNodeFirst(zum); f; f = walk.Next()) {
    if (bfigIsAlive(f) != 1) continue;
    tagZBA_SteelInfo info{};
    if (!zfigBziGetSteelInfo(f, &info) || info.pointCount < 2) continue;
    const int k = zbaSteelKindOfNo(info.kindNo);
    if (k < 0 || k > 2) continue;
    tagACD_SteelEndCand c;
    double best = 0;
    for (int i = 0; i < 2; ++i) {
      const tagRPT e{info.pts[i].x, info.pts[i].y};
      if (!lchkposPtArea(&e, &square)) continue;
      const double d = lfigLengPtPt(&e, &pick);
      // The second end only when strictly nearer.
      if (!c.node || lfigCmpr1D(d, best) < 0) {
        c.node = f;
        c.endIndex = i;
        c.end = info.pts[i];
        best = d;
      }
    }
    if (c.node) out->push_back(c);
  }
  return static_cast<int>(out->size());
}

int acmdPickFilterAcceptAll(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return BCD_CB_ACCEPT; }

namespace {

constexpr int32_t kBack = 0x2000001;
constexpr uint32_t kBackFlag = 0x20000;
constexpr uint32_t kMirrorKey = 0x90001, kTurnKey = 0x50001;

// Kept between runs: the panel's kind, size and level, the orientation, code and size block.
struct Saved {
  int32_t kind = 0, sizeIndex = 0;
  double level = 0;
  int32_t orientation = 1;
  char code[16] = "DSNTKOZIL0";
  int32_t size[ACD_STEEL_SIZE_VALUES] = {};
} s_saved;
ACD_SteelDlg* s_panel = nullptr;
RECT s_panelRect{0, 0, 0, 0};

// The run under way: its sheet, the point the next support starts from and its level.
struct Run {
  BGB_CSheet* sheet = nullptr;
  tagRPT3 from{0, 0, 0};
  int32_t orientation = 1;
  int32_t lastOrientation = 0;   // orientation of the newest support
  std::vector<tagACD_SteelRec> placed;   // the placement stack, newest last
} s_run;

AcmdStepTables<2> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_steel, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 2, .guidance = 1, .inputMode = 0x100, .pickFilter = &acmdPickFilterAcceptAll},
                       {.kind = 2, .guidance = 17549, .pickCallback = &acmdSteelUndo, .inputMode = 0x100,
                        .drag = &acmdSteelRubber, .pickFilter = &acmdPickFilterAcceptAll}}, s_tables);
  return w;
}();

void openPanel() {
  if (!acmdSteelPanelExists()) acmdSteelCreatePanel();
  if (!s_panel->HasWindow()) {
    s_panel->position = s_run.orientation;
    s_panel->Create(ACD_STEEL_PANEL_TEMPLATE, bwndGetMainFrame());
    if (s_panel->HasWindow()) ::ShowWindow(s_panel->m_hWnd, SW_SHOWNOACTIVATE);
    accFocusMainWnd();
  }
  s_panel->guidance = 1;
}

void showOrientation() {
  if (!s_panel) return;
  s_panel->position = s_run.orientation;
  s_panel->DispPicture();
}

int32_t firstPoint() {
  if (!s_panel || !s_panel->HasWindow() || !s_panel->UpdateData(TRUE)) return BCD_CB_REFUSE;
  acmdSteelSavePanel();
  s_run = Run{};
  s_run.orientation = s_saved.orientation;
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  s_run.sheet = zum ? zum->firstSheet : nullptr;
  const tagRPT pick = BGB_sParmData.point;
  s_run.from = {pick.x, pick.y, s_saved.level};
  const double tolerance = zum ? std::max<double>(zum->pickAperture, 1.0) : 10.0;
  std::vector<tagACD_SteelEndCand> ends;
  if (acmdSteelCollectEnds(zum, pick, tolerance, &ends) > 0) {
    // The run goes on from the support's end with its kind, size, level and orientation.
    const tagACD_SteelEndCand& e = ends.front();
    tagZBA_SteelInfo info{};
    zfigBziGetSteelInfo(e.node, &info);
    s_run.sheet = bfigGetNodeSheet(e.node);
    s_run.from = e.end;
    lstrCopyField(s_saved.code, info.code, sizeof(s_saved.code) - 1);
    std::memset(s_saved.size, 0, sizeof s_saved.size);
    std::memcpy(s_saved.size, info.dims, sizeof info.dims);
    s_saved.kind = zbaSteelKindOfNo(info.kindNo);
    s_saved.level = e.end.z;
    s_panel->kind = s_saved.kind;
    s_panel->InitList();
    s_saved.sizeIndex = s_panel->SelectSize(s_saved.size);
    std::memcpy(s_panel->sizeBlock, s_saved.size, sizeof s_saved.size);
    s_panel->level = s_saved.level;
    s_panel->DispFL();
    const int o = info.pointCount >= 3 ? acmdSteelOrientation(info.pts[0], info.pts[1], info.pts[2], e.endIndex) : 0;
    if (o != 0) {
      s_run.orientation = o;
      tagACD_SteelRec r;
      acmdSteelRecInit(r);
      acmdSteelRecFromFigure(e.node, &r, o, s_saved.size, acmdSheetScaleRatio(s_run.sheet));
      // The axis runs from the far end towards the end picked.
      r.axis = e.endIndex == 0 ? tagRVCT3{info.pts[1], info.pts[0]} : tagRVCT3{info.pts[0], info.pts[1]};
      r.takenOver = 1;
      r.fromBefore = s_run.from;
      s_run.placed.push_back(r);
      s_run.lastOrientation = o;
    }
  }
  s_panel->variant = 1;
  showOrientation();
  s_panel->EnableFL(true);
  s_panel->guidance = 17549;
  return ACMD_ANS_TAKEN;
}

// A point on the line of the newest support, beyond its end in its own direction, with the same
// kind, size and orientation: the support is lengthened to it instead of a new one being made.
// Whether a support to the point would continue the newest support of the run straight on (its
// line, beyond its end in its own direction, the same kind, size and orientation): its data and
// the end the run goes on from.
bool continuesNewest(const tagRPT3& to, const int32_t* size, tagZBA_SteelInfo* info, int* endIdx) {
  if (s_run.placed.empty() || s_run.lastOrientation != s_run.orientation) return false;
  const tagACD_SteelRec& last = s_run.placed.back();
  *info = tagZBA_SteelInfo{};
  if (!last.node || bfigIsAlive(last.node) != 1 || !zfigBziGetSteelInfo(last.node, info) || info->pointCount < 3) return false;
  if (std::strncmp(info->code, s_saved.code, 10) != 0 || std::memcmp(info->dims, size, sizeof info->dims) != 0) return false;
  // The end the run goes on from, and the support's direction towards it.
  *endIdx = s_run.orientation % 2 ? 1 : 0;
  const tagRPT3 a = info->pts[1 - *endIdx], b = info->pts[*endIdx];
  const tagRPT3 u{b.x - a.x, b.y - a.y, b.z - a.z}, v{to.x - b.x, to.y - b.y, to.z - b.z};
  const double lu = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z), lv = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (lu < 1e-9 || lv < 1e-9) return false;
  const tagRPT3 cr{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
  const double dot = (u.x * v.x + u.y * v.y + u.z * v.z) / (lu * lv);
  return dot > 0 && lfigCmpr0D(std::sqrt(cr.x * cr.x + cr.y * cr.y + cr.z * cr.z) / lu) == 0;
}

bool extendNewest(const tagRPT3& to, const int32_t* size) {
  tagZBA_SteelInfo info{};
  int endIdx = 0;
  if (!continuesNewest(to, size, &info, &endIdx)) return false;
  tagACD_SteelRec& last = s_run.placed.back();
  const tagRPT3 b = info.pts[endIdx];
  const tagRPT3 v{to.x - b.x, to.y - b.y, to.z - b.z};
  tagRPT3 pts[3] = {info.pts[0], info.pts[1], info.pts[2]};
  tagACD_SteelRec ext = last;
  ext.fromBefore = s_run.from;
  ext.origin = 2;
  ext.takenOver = 0;
  std::memcpy(ext.vertexBefore, pts, sizeof pts);
  pts[endIdx] = to;
  if (endIdx == 0) pts[2] = {pts[2].x + v.x, pts[2].y + v.y, pts[2].z + v.z};   // the direction point goes with the start
  {
    ACC_CMainDataGuard guard(0, 1);
    if (zfigBziSteelRebuild(last.node, info.code, info.dims, pts) != 1) return false;
  }
  s_run.placed.push_back(ext);
  s_run.from = to;
  burPartition();
  return true;
}

// The half length of the arrow at a support's start: half the side of the profile that lies across
// the plan for the orientation (on paper, taken to the drawing), or 35 on paper.
double arrowHalf(const int32_t* size, int orientation, double ratio) {
  switch (orientation) {
    case 1: case 2: case 5: case 6: return size[1] * ratio * 0.5;
    case 3: case 4: case 7: case 8: return size[0] * ratio * 0.5;
    default: return ratio * 70 * 0.5;
  }
}

// A point d along the plan direction from a to b, at a's level (a when the two are one in plan).
tagRPT3 alongPlan(const tagRPT3& a, const tagRPT3& b, double d) {
  const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
  return lfigCmpr0D(l) == 0 ? a : tagRPT3{a.x + dx / l * d, a.y + dy / l * d, a.z};
}

// The preview of one support from p1 to p2: its axis and its flange from its start.
int32_t furtherPoint() {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev == kMirrorKey || ev == kTurnKey) {
    s_run.orientation = ev == kMirrorKey ? acmdSteelMirror(s_run.orientation) : acmdSteelRotate(s_run.orientation);
    showOrientation();
    return BCD_CB_REFUSE;
  }
  if (s_panel && s_panel->HasWindow() && s_panel->UpdateData(TRUE)) s_saved.level = s_panel->level;
  const tagRPT p = BGB_sParmData.point;
  const tagRPT3 to{p.x, p.y, s_saved.level};
  const int32_t* size = s_panel ? s_panel->GetSizeData() : s_saved.size;
  if (extendNewest(to, size)) return BCD_TAKE_STAY;
  tagACD_SteelPt3Set made3;
  acmdPt3SetInit(&made3);
  B_FigNode* made = nullptr;
  {
    ZHI_CAutoHideSectionEntry autoHide;
    made = acmdSteelMake(s_run.sheet, s_saved.code, s_run.from, to, size, s_run.orientation, 1, nullptr, &made3);
  }
  if (!made) return BCD_CB_REFUSE;
  tagACD_SteelRec pl;
  acmdSteelRecInit(pl);
  acmdSteelRecFromFigure(made, &pl, s_run.orientation, size, acmdSheetScaleRatio(s_run.sheet));
  pl.fromBefore = s_run.from;
  s_run.placed.push_back(pl);
  s_run.lastOrientation = s_run.orientation;
  // The next support starts at this one's end on the side of the point given.
  tagZBA_SteelInfo info{};
  if (zfigBziGetSteelInfo(made, &info) && info.pointCount >= 2) s_run.from = info.pts[s_run.orientation % 2 ? 1 : 0];
  else s_run.from = s_run.orientation % 2 ? made3.end : made3.start;
  burPartition();
  return BCD_TAKE_STAY;
}

}  // namespace

// While the next point of a run is taken: the arrow of the direction at the start point, and the
// support the point would place, or the newest support lengthened to it where the point continues
// that support straight on (as the click then does).
int acmdSteelRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  if (!s_run.sheet) return 0;
  const int16_t zid = BGB_sCSys.curZid;
  tagRPT mouse{};
  if (!bclbGetMousePos(&mouse, zid)) return 0;
  ACC_CMainDataGuard guard(0, 1);
  if (s_panel && s_panel->HasWindow() && s_panel->UpdateData(TRUE)) s_saved.level = s_panel->level;
  const int32_t* size = s_panel ? s_panel->GetSizeData() : s_saved.size;
  const double ratio = acmdSheetScaleRatio(s_run.sheet);
  const tagRPT3 a = s_run.from, m{mouse.x, mouse.y, s_saved.level};
  B_CListForm list;
  // The arrow: its tip at the start, its base across the direction to the cursor.
  const double l = arrowHalf(size, s_run.orientation, ratio);
  const tagRPT3 p = alongPlan(a, m, l);
  tagRPT3 side{a.x - (p.y - a.y), a.y + (p.x - a.x), a.z};   // p turned by 90 degrees about a
  const tagRPT3 q1 = alongPlan(p, {p.x + side.x - a.x, p.y + side.y - a.y, p.z}, l / 2);
  const tagRPT3 q2 = alongPlan(p, {p.x - side.x + a.x, p.y - side.y + a.y, p.z}, l / 2);
  if (!lchkpos3dPtPt(&a, &p)) {
    B_CFormVctPt arrow;
    for (const tagRPT3& v : {a, q1, q2, a}) arrow.Add(v);
    list.Entry(arrow);
  }
  tagZBA_SteelInfo info{};
  int endIdx = 0;
  const tagRPT3 from = continuesNewest(m, size, &info, &endIdx) ? info.pts[1 - endIdx] : a;
  acmdSteelMake(s_run.sheet, s_saved.code, from, m, size, s_run.orientation, 0, &list);
  if (list.GetEntryNum() > 0) brubberDraw(zid, &list, 0, 0);
  return 0;
}

bool acmdSteelPanelExists() { return s_panel != nullptr; }

void acmdSteelCreatePanel() {
  if (s_panel) return;
  s_panel = new ACD_SteelDlg(nullptr);
  s_panel->SetRectPtr(&s_panelRect);
  acmdSteelRestorePanel();
}

void acmdSteelRestorePanel() {
  if (!s_panel) return;
  s_panel->kind = s_saved.kind;
  s_panel->sizeIndex = s_saved.sizeIndex;
  s_panel->level = s_saved.level;
}

void acmdSteelSavePanel() {
  if (!s_panel) return;
  s_saved.kind = s_panel->kind;
  s_saved.sizeIndex = s_panel->sizeIndex;
  s_saved.level = s_panel->level;
  s_saved.orientation = s_run.orientation;
  lstrCopyField(s_saved.code, s_panel->GetKozCode(), sizeof(s_saved.code) - 1);
  std::memcpy(s_saved.size, s_panel->GetSizeData(), sizeof s_saved.size);
}

void acmdSteelEnd() {
  if (s_panel) {
    if (s_panel->HasWindow()) {
      s_panel->UpdateData(TRUE);
      acmdSteelSavePanel();
      s_panel->DestroyWindow();
    }
    delete s_panel;
    s_panel = nullptr;
  }
  s_saved.orientation = s_run.orientation;
  s_run = Run{};
}

// The back callback of the further points: the newest placement is taken back (a support made is
// deleted, a lengthened one gets its points back) and the run goes on from where it was before.
int acmdSteelUndo(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  // The member the run started on is not the run's to take back.
  if (s_run.placed.empty() || s_run.placed.back().takenOver) return 0;
  const tagACD_SteelRec last = s_run.placed.back();
  s_run.placed.pop_back();
  s_run.from = last.fromBefore;
  if (!last.node || bfigIsAlive(last.node) != 1) return 0;
  ACC_CMainDataGuard guard(0, 1);
  if (last.origin == 2) {
    tagZBA_SteelInfo info{};
    if (!zfigBziGetSteelInfo(last.node, &info) || zfigBziSteelRebuild(last.node, info.code, info.dims, last.vertexBefore) != 1)
      return -1;
    return 0;
  }
  bobjDelete(last.node, 0);
  return 0;
}

int acmdSteelPlace(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START:
      s_run = Run{};
      s_run.orientation = s_saved.orientation;
      openPanel();
      return end(0x42000021);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & kBackFlag) {
        if (rec->curInput == 1 && s_panel) {
          s_panel->variant = 0;
          showOrientation();
          s_panel->guidance = 1;
        }
        return end(kBack);
      }
      return end(rec->curInput == 0 ? firstPoint() : furtherPoint());
    case BCD_PHASE_EXEC:
      if (s_panel) {
        s_panel->EnableFL(true);
        s_panel->variant = 0;
        showOrientation();
      }
      return end(ACMD_ANS_EXEC);
    case BCD_PHASE_END:
      acmdSteelEnd();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      if (s_panel && s_panel->HasWindow()) ::ShowWindow(s_panel->m_hWnd, SW_HIDE);
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      if (s_panel && s_panel->HasWindow()) ::ShowWindow(s_panel->m_hWnd, SW_SHOWNOACTIVATE);
      for (const tagACD_SteelRec& p : s_run.placed)
        if (!p.node || bfigIsAlive(p.node) != 1) {
          s_run.placed.clear();
          return end(0x82FFFFF);
        }
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

namespace {
AcmdOneInputStep s_handOff;
[[maybe_unused]] const bool s_handOffInit =
    acmdBuildStepRecord(s_handOff, acmdSteps_steel, {.optionWord = 178}, {{.promptWord = 1}});
// The posted text is read when the host handles the message, after this step has returned.
char s_bsubsetText[] = "bsubset 501";

int32_t handOffPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return 0x42000021;
    case BCD_PHASE_INPUT:
      AGB_sCSys.handOff = 1;
      if (HWND main = acmdMainWindow())
        PostMessageA(main, ACMD_WM_COMMANDTEXT, ACMD_COMMANDTEXT_WPARAM, reinterpret_cast<LPARAM>(s_bsubsetText));
      return ACMD_ANS_POSTED;
    case BCD_PHASE_EXEC: return ACMD_ANS_EXEC;
    default: return acmdPhaseAnswer(phase);
  }
}
}  // namespace

int acmdSteelToBsubset(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_handOff.rec.host, handOffPhase); }

ACMD_STEP(steel, 501, acmdSteelPlace);
ACMD_STEP(steel, 502, acmdSteelToBsubset);
ACMD_STEP_SOURCE(steel);
