// "bomit": omission ends (break symbols) on ducts and pipes. Step 501 puts one omission end on a
// picked straight member, or on a straight run of a flexible member: the pick fixes the cut
// across the member, a rectangle along the member follows the cursor to show the part that will
// be left out, and the second click tells the side. Step 502 removes a picked omission end.
// Step 505 cuts several members short along one cut line, one omission end each; step 506 opens
// the omission settings. Steps 503 and 504 are empty slots.
#include "ACMDBOMIT.h"
#include "AcmdEquipShare.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD_OMIT.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdModeSwitch.h"
#include "AcmdRouteShared.h"
#include "bpg_placegroup.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "stepkit.h"
#include "ventui.h"
#include "zbzi.h"
#include "zlm_hokan.h"
#include "zom_omitend.h"
#include "zomt_bulk.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDBOMIT");

namespace {

constexpr uint32_t kDrawingGone = 0x2103000F;
constexpr uint32_t kMsgOnCutLine = 0x50040036;
constexpr double kTol = 1e-6;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// Foot of p on the segment a-b as its ratio along it (plan); -1 for a segment without length.
double footRatio(const tagRPT& a, const tagRPT& b, const tagRPT& p) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  return l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : -1;
}

tagRPT plan(const tagRPT3& p) { return {p.x, p.y}; }

std::vector<tagRPT3> vectorPoints(B_FigNode* m) {
  Z_CBzi part(m, 1);
  std::vector<tagRPT3> v;
  tagRPT3 p{};
  for (int i = 0; i < part.GetVectPoiNum() && part.GetVectPoi(i, &p); ++i) v.push_back(p);
  return v;
}

}  // namespace

int acdOmitPtInsideSeg(const tagRSEG* seg, tagRPT* point) {
  const double len = std::hypot(seg->e.x - seg->s.x, seg->e.y - seg->s.y);
  const double t = footRatio(seg->s, seg->e, *point);
  if (!(len > 0) || t * len <= kTol || (1 - t) * len <= kTol) return 0;
  *point = {seg->s.x + (seg->e.x - seg->s.x) * t, seg->s.y + (seg->e.y - seg->s.y) * t};
  return 1;
}

int acdOmitFindStraightRun(const tagRPT* point, const std::vector<tagRPT3>& pts, tagRSEG* run, int16_t* start,
                           int16_t* end) {
  const int n = static_cast<int>(pts.size());
  int best = -1;
  double bestD = 0;
  for (int i = 0; i + 1 < n; ++i) {
    const tagRPT a = plan(pts[i]), b = plan(pts[i + 1]);
    const double t = footRatio(a, b, *point);
    if (t < 0 || t > 1) continue;
    const tagRPT f{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    const double d = std::hypot(point->x - f.x, point->y - f.y);
    if (best < 0 || d < bestD - kTol) best = i, bestD = d;
  }
  if (best < 0) {
    *start = 0;
    *end = 1;
    return 0;
  }
  auto straightAt = [&](int j, int before, int after) {
    const double ax = pts[j].x - pts[before].x, ay = pts[j].y - pts[before].y;
    const double bx = pts[after].x - pts[j].x, by = pts[after].y - pts[j].y;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (la < kTol || lb < kTol) return false;
    return std::fabs(ax * by - ay * bx) / (la * lb) < 1e-9 && ax * bx + ay * by > 0;
  };
  int s = best;
  while (s >= 1 && straightAt(s, s - 1, s + 1) && std::fabs(pts[s].z - pts[s - 1].z) < kTol) --s;
  int e = best + 1;
  while (e <= n - 2 && straightAt(e, e - 1, e + 1) && std::fabs(pts[e].z - pts[e - 1].z) < kTol) ++e;
  *start = static_cast<int16_t>(s);
  *end = static_cast<int16_t>(e);
  *run = {plan(pts[s]), plan(pts[e])};
  return 1;
}

tagRSEG* acdSegAtRatio(tagRSEG* out, double ratio, const tagRSEG* in) {
  const tagRSEG s = *in;
  out->s = s.s;
  out->e = {s.s.x + (s.e.x - s.s.x) * ratio, s.s.y + (s.e.y - s.s.y) * ratio};
  return out;
}

// ---- step 501: one omission end ----------------------------------------------------------------

namespace {

// The step's work area: the point on the axis, the half width of the band, the axis angle, the
// axis run, its vector indexes, and the member highlighted.
struct PlaceWork {
  tagRPT point{};
  double halfWidth = 0;
  double angle = 0;
  tagRSEG axis{};
  int16_t start = 0, end = 1;
  bool flexible = false;
  B_FigNode* member = nullptr;
  int16_t zid = 0;
};
PlaceWork s_place;

void unhighlight() {
  if (alive(s_place.member) && bclbZidExistChk(BGB_sCSys.curZid)) bdspVivid(s_place.member, 0x10000, 0);
}

void forget() {
  unhighlight();
  s_place.member = nullptr;
}

}  // namespace

int acmdBomitSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  BGB_sCSel.AddSelFigCnd(0x600, 1);
  if (rec && rec->inputItems && rec->curInput >= 0 && rec->curInput < rec->inputCount) {
    rec->inputItems[rec->curInput].words[4] = 0;
    rec->inputItems[rec->curInput].words[5] = 2;
  }
  return 0;
}

int acmdBomitUnhighlight(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  unhighlight();
  return 0;
}

int acmdBomitPickCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems) return BCD_CB_REFUSE;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* m = it.node;
  if (!alive(m) || !bclbZidExistChk(it.zid) || bobjSend(m, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1) return BCD_CB_REFUSE;
  const uint32_t k = m->kind & 0xFFFF;
  if (k != 0x500 && k != 0x600) return BCD_CB_REFUSE;
  const std::vector<tagRPT3> pts = vectorPoints(m);
  if (pts.size() < 2) return BCD_CB_REFUSE;
  const bool straight = bobjSend(m, ZFG_MSG_IS_STRAIGHT, nullptr) == 1;
  const bool flexible = !straight && bobjSend(m, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1;
  if (!straight && !flexible) return BCD_CB_REFUSE;
  tagRPT p{it.point.x, it.point.y};
  tagRSEG axis{plan(pts[0]), plan(pts[1])};
  int16_t s = 0, e = 1;
  if (flexible && !acdOmitFindStraightRun(&p, pts, &axis, &s, &e)) axis = {plan(pts[0]), plan(pts[1])};
  const tagZGB_Omit settings = AGB_sCSys.GetOmitData();
  const double w = zomOmitHalfWidth(m, zomOmitBlockIndex(m, flexible), settings);
  accMemberAutoPt(&p, m, it.zid);
  if (!acdOmitPtInsideSeg(&axis, &p)) return BCD_CB_REFUSE;
  unhighlight();
  s_place.point = p;
  s_place.halfWidth = w;
  s_place.angle = std::fmod(std::atan2(axis.e.y - axis.s.y, axis.e.x - axis.s.x) * 180.0 / M_PI + 360.0, 360.0);
  s_place.axis = axis;
  s_place.start = s;
  s_place.end = e;
  s_place.flexible = flexible;
  s_place.member = m;
  s_place.zid = it.zid;
  bdspVivid(m, 0x10001, 0);
  return 0;
}

// The band from the cut to the cursor along the axis, half width to either side.
int acmdBomitSideRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || rec->inputGiven < 1 || !alive(s_place.member)) return 0;
  tagRPT mouse{};
  if (!bclbGetMousePos(&mouse, s_place.zid)) return 0;
  const double r = s_place.angle * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
  const double along = (mouse.x - s_place.point.x) * c + (mouse.y - s_place.point.y) * s;
  const double w = s_place.halfWidth;
  auto at = [&](double x, double y) {
    return tagRPT3{s_place.point.x + x * c - y * s, s_place.point.y + x * s + y * c, 0};
  };
  B_CFormVctPt band;
  band.Add(at(0, -w));
  band.Add(at(along, -w));
  band.Add(at(along, w));
  band.Add(at(0, w));
  band.Add(at(0, -w));
  B_CListForm list;
  list.Entry(band);
  brubberDraw(s_place.zid, &list, 0, 0);
  return 0;
}

namespace {

// The side point on the cut line: its foot on the axis is the omission point.
bool onCutLine(const tagRPT& side) {
  const double r = s_place.angle * M_PI / 180.0;
  return std::fabs((side.x - s_place.point.x) * std::cos(r) + (side.y - s_place.point.y) * std::sin(r)) < kTol;
}

// The members of the run linked to the member, in run order with the member in its place: each
// that the stretch from the omission point to the side point reaches draws itself again with the
// omission next to it; the walk ends after the member itself when the stretch ends inside it.
// A member linked to none is told it stands alone.
void tellLinkedMembers(B_FigNode* m, const tagRPT& omitPt, const tagRPT& sidePt) {
  ZFG_BziLinkInfo info;
  info.request = 1;
  info.runIndex[0] = s_place.start;
  info.runIndex[1] = s_place.end;
  std::vector<B_FigNode*> run;
  if (bobjSend(m, ZFG_MSG_LINK_INFO, &info) == 0 && info.linkedCount > 0) {
    run.assign(info.linked, info.linked + info.linkedCount);
    // The linked list runs from the far side of end 0 to that of end 1: the member stands after
    // the straight linked at its end 0.
    size_t at = 0;
    for (size_t i = 0; i < run.size(); ++i)
      if (run[i] == info.tapLinked[0]) at = i + 1;
    run.insert(run.begin() + static_cast<long>(at), m);
  }
  zfigBziLinkInfoFree(&info);
  if (run.empty()) {
    int32_t none = 0;
    bobjSend(m, ZOM_MSG_OMIT_STATE, &none);
    return;
  }
  Z_CBzi part;
  for (B_FigNode* linked : run) {
    if (!alive(linked)) continue;
    part.SetNodeData(linked);
    const int answer = part.GetChknVectPtPt(&omitPt, &sidePt, nullptr, nullptr);
    if (answer != -1) {
      int32_t changed = 1;
      bobjSend(linked, ZOM_MSG_OMIT_STATE, &changed);
    }
    if (linked == m && answer == 3) break;
  }
}

// The omission end made at the work area's point towards the side point; false when the part
// engine refused it.
bool placeOmitEnd(const tagRPT& side) {
  B_FigNode* m = s_place.member;
  if (!alive(m)) return true;
  B_CListForm work;
  tagZOB_BziCreOmitParm rec;
  rec.work = &work;
  rec.omitPt = s_place.point;
  rec.sidePt = side;
  rec.startIndex = s_place.start;
  rec.endIndex = s_place.end;
  // A side point of a flexible member beyond its straight run is taken as the run's end on
  // that side.
  // A flexible member's run is read again from the member at the run's vector indexes; a run it
  // cannot give keeps the side point as given.
  tagRPT3 ends[2]{};
  if (s_place.flexible && Z_CBzi(m, 1).GetFlexPartsSeg(s_place.start, s_place.end, ends) == 1) {
    const tagRSEG run{plan(ends[0]), plan(ends[1])};
    tagRPT foot = side;
    if (!acdOmitPtInsideSeg(&run, &foot)) {
      const double t = footRatio(run.s, run.e, side);
      foot = t < 0 ? run.s : run.e;
    }
    rec.sidePt = foot;
  }
  ACC_CMainDataGuard guard(0, 1);
  zomSetOmitParm(m, &rec, s_place.flexible);
  if (bobjSend(m, ZOM_MSG_CREATE_OMIT_END, &rec) != 0) return false;
  tellLinkedMembers(m, rec.omitPt, side);
  return true;
}

AcmdStepTables<2> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_bomit, 0x208, {.selMode = 1},
                      {{.kind = 4, .guidance = 0x4403, .pickCallback = &acmdBomitUnhighlight, .selMode = 1,
                        .selCond = &acmdBomitSelCond, .pickFilter = &acmdBomitPickCheck},
                       {.guidance = 0x4404, .inputMode = 0x100, .drag = &acmdBomitSideRubber}}, s_tables);
  return w;
}();

}  // namespace

int acmdBomitPlaceStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT: {
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) return end(ACMD_ANS_CANCELLED);
      if (rec->inputGiven == 0) return end(ACMD_ANS_TAKEN);
      if (rec->inputGiven == 1) {
        const tagRPT side = BGB_sParmData.point;
        if (onCutLine(side)) {
          if (bmsgSet(kMsgOnCutLine, 4, nullptr, 0)) bmsgDispMsgBox(0);
          return end(BCD_CB_REFUSE);
        }
        return end(ACMD_ANS_TAKEN);
      }
      break;
    }
    case BCD_PHASE_EXEC: break;
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      forget();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      unhighlight();
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      if (rec->inputGiven == 1 && alive(s_place.member) && bclbZidExistChk(BGB_sCSys.curZid))
        bdspVivid(s_place.member, 0x10001, 0);
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
  const tagRPT side = rec->pickList && rec->pickList->GetSize() >= 2
                          ? tagRPT{rec->pickList->GetAt(1)->point.x, rec->pickList->GetAt(1)->point.y}
                          : BGB_sParmData.point;
  const bool made = placeOmitEnd(side);
  forget();
  bwndRedrawCmd(s_place.zid);
  return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, made ? 0 : kDrawingGone, 0);
}

// ---- step 502: removing an omission end ------------------------------------------------------

namespace {

B_FigNode* s_removeEnd = nullptr;

// The omission end of the member whose symbol lies nearest the point, within its reach across
// the member; null when the pick is on the member line away from its omission ends.
B_FigNode* omitEndAt(B_FigNode* m, const tagRPT3& p) {
  B_CAEAR<B_FigNode*> kids(4, 4);
  bfigGetChildren(m, &kids);
  B_FigNode* best = nullptr;
  double bestD = 0;
  for (uint32_t i = 0; i < kids.GetSize(); ++i) {
    tagZOM_OmitEndRec r;
    if (!zomOmitEndRec(kids[i], &r)) continue;
    const double d = std::hypot(p.x - r.point.x, p.y - r.point.y);
    if (d <= r.halfWidth && (!best || d < bestD)) best = kids[i], bestD = d;
  }
  return best;
}

}  // namespace

int acmdBomitRemoveCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems) return BCD_CB_REFUSE;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!bclbZidExistChk(it.zid) || !alive(it.node)) return BCD_CB_REFUSE;
  const uint32_t k = it.node->kind & 0xFFFF;
  if (k == 0x560 || k == 0x660) {
    s_removeEnd = it.node;
    return 0;
  }
  B_FigNode* e = omitEndAt(it.node, it.point);
  if (!e) return BCD_CB_REFUSE;
  s_removeEnd = e;
  return 0;
}

namespace {

// Removes the end and the chain that hangs on it, or the bulk omission symbol; false when a
// removal failed.
bool removeChain(B_FigNode* first) {
  ACC_CMainDataGuard guard(0, 1);
  const uint32_t k = first ? (first->kind & 0xFFFF) : 0;
  if (k == 0x560 || k == 0x660) return bobjSend(first, ZOM_MSG_REMOVE_SYMBOL, nullptr) == 0;
  for (B_FigNode* e = first; e && alive(e);) {
    B_FigNode* next = zfigGetOmitNext(e);
    B_FigNode* owner = bfigNodeFounder(e);
    if (bobjDelete(e, 0) != 0) return false;
    int32_t none = 0;
    if (alive(owner)) bobjSend(owner, ZOM_MSG_OMIT_STATE, &none);
    e = next;
  }
  return true;
}

AcmdStepTables<1> s_rmTables;

tagBCD_WIZD_Save s_rmRec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_bomit, 0x1C0, {.selMode = 1},
                      {{.kind = 4, .guidance = 0x4405, .selMode = 1, .selCond = &acmdSelCondRestoreDefault,
                        .pickFilter = &acmdBomitRemoveCheck}}, s_rmTables);
  return w;
}();

}  // namespace

int acmdBomitRemoveStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rmRec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START:
      s_removeEnd = nullptr;
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) return end(ACMD_ANS_CANCELLED);
      if (rec->inputGiven == 0) return end(ACMD_ANS_TAKEN);
      break;
    case BCD_PHASE_EXEC: break;
    case BCD_PHASE_END: return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
  const bool done = removeChain(s_removeEnd);
  s_removeEnd = nullptr;
  bwndRedrawCmd(BGB_sCSys.curZid);
  return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, done ? 0 : kDrawingGone, 0);
}

// ---- step 505: bulk omission ------------------------------------------------------------------

namespace {

constexpr uint32_t kMsgNoCrossing = 0x50840036;
constexpr uint32_t kConfirmed = 0x400;

// A member taken in: its run (the axis segment between two vector indexes) and whether the user
// picked it or it came in linked to a picked one.
using BulkMember = tagZOB_OmitSub;

struct BulkWork {
  std::vector<BulkMember> list;
  std::vector<size_t> pickStarts;   // where each pick's members begin in the list
  tagRPT cutStart{}, cutEnd{};
  tagRSEG reference{};
  B_FigNode* lead = nullptr;
  int16_t zid = 0;
};
BulkWork s_bulk;

bool inList(B_FigNode* m) {
  for (const BulkMember& b : s_bulk.list)
    if (b.member == m) return true;
  return false;
}

void highlightList(bool on) {
  for (const BulkMember& b : s_bulk.list)
    if (alive(b.member)) bdspVivid(b.member, on ? 0x10001 : 0x10000, 0);
}

void clearList() {
  highlightList(false);
  s_bulk = BulkWork{};
}

// A straight or a flexible member of either product, and the run of it that holds the point.
bool takeable(B_FigNode* m, const tagRPT& at, BulkMember* out) {
  if (!alive(m) || bobjSend(m, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1) return false;
  const uint32_t k = m->kind & 0xFFFF;
  if (k != 0x500 && k != 0x600) return false;
  out->member = m;
  if (bobjSend(m, ZFG_MSG_IS_STRAIGHT, nullptr) == 1) return true;
  if (bobjSend(m, ZFG_MSG_IS_STRAIGHT2, nullptr) != 1) return false;
  tagRSEG run{};
  acdOmitFindStraightRun(&at, vectorPoints(m), &run, &out->start, &out->end);
  return true;
}

// The picked member and the straights linked to it in line.
void addWithLinks(const BulkMember& picked) {
  s_bulk.pickStarts.push_back(s_bulk.list.size());
  s_bulk.list.push_back(picked);
  ZFG_BziLinkInfo info;
  if (bobjSend(picked.member, ZFG_MSG_LINK_INFO, &info) == 0)
    for (int32_t i = 0; i < info.linkedCount; ++i)
      if (alive(info.linked[i]) && !inList(info.linked[i])) s_bulk.list.push_back({info.linked[i], 0, 1, 1, {}});
  zfigBziLinkInfoFree(&info);
  highlightList(true);
}

// The run of a member as a plan segment.
tagRSEG runOf(const BulkMember& b) {
  Z_CBzi part(b.member, 1);
  tagRPT3 p{}, q{};
  part.GetVectPoi(b.start, &p);
  part.GetVectPoi(b.end, &q);
  return {plan(p), plan(q)};
}

// The foot of p on the line of the segment.
tagRPT footOnLine(const tagRSEG& s, const tagRPT& p) {
  const double t = footRatio(s.s, s.e, p);
  return {s.s.x + (s.e.x - s.s.x) * t, s.s.y + (s.e.y - s.s.y) * t};
}

}  // namespace

// ---- the method panel of bulk omission --------------------------------------------------------

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kPanelControls[] = {
    {3272, K::Group, "一括省略方法", 2, 2, 150, 40, false, nullptr, false},
    {3253, K::Radio, "1つの省略端記号で省略する(&M)", 8, 14, 140, 10, false, nullptr, false},
    {3254, K::Radio, "個別に省略する(&K)", 8, 28, 140, 10, false, nullptr, false},
};
const ADL_DlgTemplate kPanelTemplate{4603, nullptr, 156, 46, "ＭＳ Ｐゴシック", 9, kPanelControls,
                                     static_cast<int>(sizeof(kPanelControls) / sizeof(kPanelControls[0]))};

}  // namespace

ACD_OMIT_CHNG::ACD_OMIT_CHNG() : ADL_CDialog("aerolith.DLL", 1, &kPanelTemplate, nullptr) {}

bool ACD_OMIT_CHNG::Create(int templateId, HWND parent) {
  if (m_created) return false;
  m_created = ADL_CDialog::Create(templateId, parent);
  return m_created;
}

BOOL ACD_OMIT_CHNG::DestroyWindow() {
  if (!m_created) return FALSE;
  m_created = false;
  const BOOL done = ADL_CDialog::DestroyWindow();
  if (!done) m_created = true;
  return done;
}

BOOL ACD_OMIT_CHNG::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  method = AGB_sCSys.GetOmitFlg();
  CheckRadio(3253, 3254, method == 1 ? 3253 : 3254);
  return TRUE;
}

bool ACD_OMIT_CHNG::OnCtlNotify(int id, int code, intptr_t) {
  if (code != BN_CLICKED || (id != 3253 && id != 3254)) return false;
  method = id == 3253 ? 1 : 0;
  AGB_sCSys.SetOmitFlg(method);
  return true;
}

namespace {

ACD_OMIT_CHNG* s_panel = nullptr;
RECT s_panelRect{};

void panelShow() {
  if (!s_panel) return;
  if (s_panel->HasWindow()) ::ShowWindow(s_panel->m_hWnd, SW_SHOW);
  else s_panel->Create(4603, bwndGetMainFrame(nullptr));
}

void panelHide() {
  if (s_panel && s_panel->HasWindow()) ::ShowWindow(s_panel->m_hWnd, SW_HIDE);
}

void panelClose() {
  if (!s_panel) return;
  if (s_panel->HasWindow()) s_panel->DestroyWindow();
  delete s_panel;
  s_panel = nullptr;
}

}  // namespace

int acmdBomitBulkFirstCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems) return BCD_CB_REFUSE;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  BulkMember b;
  if (!bclbZidExistChk(it.zid) || !takeable(it.node, {it.point.x, it.point.y}, &b)) return BCD_CB_REFUSE;
  clearList();
  s_bulk.zid = it.zid;
  addWithLinks(b);
  return 0;
}

int acmdBomitBulkClear(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  if (!bclbZidExistChk(s_bulk.zid)) return 0;
  for (auto it = s_bulk.list.rbegin(); it != s_bulk.list.rend(); ++it)
    if (alive(it->member)) bdspVivid(it->member, 0x10000, 0);
  s_bulk.list.clear();
  s_bulk.pickStarts.clear();
  return 0;
}

int acmdBomitBulkUndoPick(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  panelHide();
  // The first pick belongs to the input before; only the picks added after it are taken back.
  if (!bclbZidExistChk(s_bulk.zid) || s_bulk.list.empty() || s_bulk.pickStarts.size() < 2) return 0;
  const size_t from = s_bulk.pickStarts.back();
  for (size_t i = from; i < s_bulk.list.size(); ++i)
    if (alive(s_bulk.list[i].member)) bdspVivid(s_bulk.list[i].member, 0x10000, 0);
  s_bulk.list.resize(from);
  s_bulk.pickStarts.pop_back();
  return 0;
}

int acmdBomitBulkAddCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems) return BCD_CB_REFUSE;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  BulkMember b;
  if (!bclbZidExistChk(it.zid) || !takeable(it.node, {it.point.x, it.point.y}, &b) || inList(it.node)) return BCD_CB_REFUSE;
  addWithLinks(b);
  return 0;
}

namespace {

// Input 3: where the cut meets the members nearest the point.
int32_t cutPosition(const tagRPT& p) {
  double best = -1;
  for (const BulkMember& b : s_bulk.list) {
    if (!alive(b.member)) continue;
    const tagRSEG run = runOf(b);
    tagRPT f = p;
    if (!acdOmitPtInsideSeg(&run, &f)) continue;
    const double d = std::hypot(p.x - f.x, p.y - f.y);
    if (best < 0 || d < best - kTol) best = d, s_bulk.cutStart = f, s_bulk.reference = run, s_bulk.lead = b.member;
  }
  if (best < 0) {
    if (bmsgSet(kMsgNoCrossing, 4, nullptr, 0)) bmsgDispStsBar(0);
    return BCD_CB_REFUSE;
  }
  return ACMD_ANS_TAKEN;
}

int32_t cutEnd(const tagRPT& p) {
  const tagRPT f = footOnLine(s_bulk.reference, p);
  if (std::hypot(f.x - s_bulk.cutStart.x, f.y - s_bulk.cutStart.y) < kTol) {
    if (bmsgSet(kMsgOnCutLine, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return BCD_CB_REFUSE;
  }
  s_bulk.cutEnd = f;
  return ACMD_ANS_TAKEN;
}

// One omission symbol over every member of the list; false when none could be made.
bool bulkSymbol(const tagZGB_Omit& settings) {
  const tagZGB_OmitBlock& b = settings.bulk;
  tagACD_OmitSymbolCreate rec;
  rec.members = s_bulk.list.data();
  rec.count = static_cast<int32_t>(s_bulk.list.size());
  rec.cutStart = s_bulk.cutStart;
  rec.cutEnd = s_bulk.cutEnd;
  rec.color = b.color;
  rec.lineWidth = b.lineWidth;
  rec.symbolKind = b.symbolKind;
  rec.protrusion = b.protrusion;
  rec.angle = b.angle;
  rec.ratio = b.ratio;
  rec.sizeRatio = b.sizeRatio;
  rec.sizeAbove = b.sizeAbove;
  B_FigNode* first = s_bulk.list.front().member;
  BGB_CSheet* sheet = alive(first) ? bfigGetNodeSheet(first) : nullptr;
  B_FigNode* symbol = sheet ? bobjCreate(sheet, ZOM_KIND_OMIT_SYMBOL, ZOM_CREATE_OMIT_SYMBOL, &rec, 1) : nullptr;
  // The symbol goes with the placement group of the member whose run the cut was laid on.
  if (symbol && alive(s_bulk.lead)) bpgPlaceGroupAttrAdd(s_bulk.lead, symbol);
  return symbol != nullptr;
}

// One omission end per member of the list, or one symbol for all of them when the settings ask
// for it and at least two members were picked; false when the part engine refused one.
bool bulkWork() {
  ACC_CMainDataGuard guard(0, 1);
  const tagZGB_Omit settings = AGB_sCSys.GetOmitData();
  int picked = 0;
  for (const BulkMember& b : s_bulk.list) picked += b.linked ? 0 : 1;
  if (settings.method == 1 && picked >= 2) {
    bulkSymbol(settings);
    return true;
  }
  for (const BulkMember& b : s_bulk.list) {
    if (!alive(b.member)) continue;
    const tagRSEG run = runOf(b);
    tagRPT at = s_bulk.cutStart;
    if (!acdOmitPtInsideSeg(&run, &at)) continue;
    B_CListForm work;
    tagZOB_BziCreOmitParm rec;
    rec.work = &work;
    rec.mode = 1;
    rec.omitPt = at;
    rec.sidePt = footOnLine(run, s_bulk.cutEnd);
    rec.cutStart = s_bulk.cutStart;
    rec.cutEnd = s_bulk.cutEnd;
    rec.startIndex = b.start;
    rec.endIndex = b.end;
    zomSetOmitParm(b.member, &rec, bobjSend(b.member, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1);
    if (bobjSend(b.member, ZOM_MSG_CREATE_OMIT_END, &rec) != 0) return false;
    // The members linked to the cut run draw themselves again with the omission next to them.
    ZFG_BziLinkInfo info;
    info.request = 1;
    info.runIndex[0] = b.start;
    info.runIndex[1] = b.end;
    if (bobjSend(b.member, ZFG_MSG_LINK_INFO, &info) == 0)
      for (int32_t i = 0; i < info.linkedCount; ++i) {
        int32_t changed = 1;
        if (alive(info.linked[i])) bobjSend(info.linked[i], ZOM_MSG_OMIT_STATE, &changed);
      }
    zfigBziLinkInfoFree(&info);
  }
  return true;
}

}  // namespace

// The form of a spline of the bulk preview: the drawing's current attribute for splines, and no
// points yet.
B_CFormVctPt* acdSplineAttrInit(B_CFormVctPt* form, BGB_CZum* zum) {
  return acdFormAttrInit(form, ZLM_SPLINE_KIND, zum);
}

namespace {

// The ear of one break line as the polyline of its spline; empty when it cannot be made.
std::vector<tagRPT3> earOf(const tagRPT& a, const tagRPT& b, double ratio, BGB_CZum* zum) {
  tagRPT pts[5];
  B_CFormVctPt spline, poly;
  acdSplineAttrInit(&spline, zum);
  if (!zomtOmitGetSplPt(&a, &b, pts, ratio)) return {};
  for (const tagRPT& p : pts) spline.Add({p.x, p.y, 0});
  if (zlmHokan(zum, &spline, &poly, 0) != 1) return {};
  return poly.Points();
}

}  // namespace

// The band between the cut and the cursor across every member of the list: the break line at
// the cut and the same line carried to the cursor; with one symbol of the ear kind over two or
// more picked members, the outline of the two ears.
int acmdBomitBulkPreview(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  // The drag belongs to the last input only, so the cut has been taken when it is called.
  if (!rec || rec->inputGiven < 1 || s_bulk.list.empty()) return 0;
  tagRPT mouse{};
  if (!bclbGetMousePos(&mouse, s_bulk.zid)) return 0;
  const tagRSEG& r = s_bulk.reference;
  if (!(std::hypot(r.e.x - r.s.x, r.e.y - r.s.y) > 0)) return -1;
  const tagRPT f = footOnLine(r, mouse), s = footOnLine(r, s_bulk.cutStart);
  s_bulk.cutEnd = f;
  const tagZGB_Omit settings = AGB_sCSys.GetOmitData();
  const tagZGB_OmitBlock& bulk = settings.bulk;
  const double angle = settings.method == 1 && bulk.symbolKind == 0 ? bulk.angle : 90.0;
  B_CAEAR<tagZOB_OmitSub> list(10, 10);
  int picked = 0;
  for (const BulkMember& b : s_bulk.list) {
    list.Add(&b);
    picked += b.linked ? 0 : 1;
  }
  tagRPT hi{}, lo{}, hiF{}, loF{};
  if (zomtOmitGetMaxMinPt(&list, bulk.protrusion, angle, &s, &hi, &lo, 1) < 0) return 0;
  const int atEnd = zomtOmitGetMaxMinPt(&list, bulk.protrusion, angle, &f, &hiF, &loF, 0);
  if (atEnd < 0) return 0;
  if (atEnd == 0) zomtOmitGetMaxMinPt(&list, bulk.protrusion, angle, &s, &hi, &lo, 0);
  if (std::hypot(hi.x - lo.x, hi.y - lo.y) < kTol) return 0;
  const double mx = f.x - s.x, my = f.y - s.y;
  const tagRPT lo2{lo.x + mx, lo.y + my}, hi2{hi.x + mx, hi.y + my};
  B_CFormVctPt outline;
  if (settings.method == 1 && bulk.symbolKind == 1 && picked >= 2) {
    BGB_CZum* zum = alive(s_bulk.list.front().member) ? bfigGetNodeZum(s_bulk.list.front().member) : nullptr;
    const std::vector<tagRPT3> first = earOf(lo, hi, bulk.ratio, zum), second = earOf(lo2, hi2, bulk.ratio, zum);
    if (first.empty() || second.empty()) return 0;
    for (const tagRPT3& p : first) outline.Add(p);
    for (auto it = second.rbegin(); it != second.rend(); ++it) outline.Add(*it);
  } else {
    for (const tagRPT& p : {lo, hi, hi2, lo2}) outline.Add({p.x, p.y, 0});
  }
  B_CListForm forms;
  forms.Entry(outline);
  brubberDraw(s_bulk.zid, &forms, 0, 0);
  return 0;
}

int acmdBomitBulkSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  if (rec && rec->inputItems && rec->curInput >= 0 && rec->curInput < rec->inputCount) {
    rec->inputItems[rec->curInput].words[5] = 2;
    rec->inputItems[rec->curInput].words[4] = 0;
  }
  return 0;
}

namespace {

AcmdStepTables<4> s_bkTables;

tagBCD_WIZD_Save s_bkRec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_bomit, 0x230, {.selMode = 1},
                      {{.kind = 4, .guidance = 0x444E, .pickCallback = &acmdBomitBulkClear, .selMode = 1,
                        .selCond = &acmdBomitBulkSelCond, .pickFilter = &acmdBomitBulkFirstCheck},
                       {.kind = 4, .guidance = 0x444F, .pickCallback = &acmdBomitBulkUndoPick, .selMode = 1,
                        .selCond = &acmdBomitBulkSelCond, .pickFilter = &acmdBomitBulkAddCheck},
                       {.guidance = 0x4403},
                       {.guidance = 0x4404, .inputMode = 0x100, .drag = &acmdBomitBulkPreview}}, s_bkTables);
  return w;
}();

}  // namespace

int acmdBomitBulkStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_bkRec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START:
      if (!s_panel) {
        s_panel = new ACD_OMIT_CHNG();
        s_panel->SetRectPtr(&s_panelRect);
      }
      panelHide();
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (ev & ACMD_EVENT_CANCELLED) {
        if (rec->inputGiven <= 1) clearList();
        if (rec->inputGiven <= 2) panelHide();
        return end(ACMD_ANS_CANCELLED);
      }
      switch (rec->inputGiven) {
        case 0: return end(ACMD_ANS_TAKEN);
        case 1:
          if (!(ev & kConfirmed)) return end(BCD_TAKE_STAY);
          panelShow();
          return end(ACMD_ANS_TAKEN);
        case 2: return end(cutPosition(BGB_sParmData.point));
        case 3: return end(cutEnd(BGB_sParmData.point));
        default: break;
      }
      break;
    case BCD_PHASE_EXEC: break;
    case BCD_PHASE_END:
      clearList();
      panelClose();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      highlightList(false);
      panelHide();
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      std::erase_if(s_bulk.list, [](const BulkMember& b) { return !alive(b.member); });
      highlightList(true);
      if (rec->inputGiven == 2 || rec->inputGiven == 3) panelShow();
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
  const bool made = bulkWork();
  clearList();
  panelHide();
  bwndRedrawCmd(BGB_sCSys.curZid);
  return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, made ? 0 : kDrawingGone, 0);
}

// ---- step 506: the omission settings -----------------------------------------------------------

namespace {

int32_t s_settingsPage = 0;   // the tab the dialog was last closed on

AcmdOneInputStep s_settingsStep;
[[maybe_unused]] const bool s_settingsInit =
    acmdBuildStepRecord(s_settingsStep, acmdSteps_bomit, {}, {{.enable = 0, .promptWord = 1, .guidance = 0x42}});

int32_t settingsPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return bcdMove(1);
    case BCD_PHASE_INPUT: return ACMD_ANS_TAKEN;
    case BCD_PHASE_EXEC: {
      ACD_OMIT dlg(bwndGetMainFrame(nullptr));
      dlg.currentPage = s_settingsPage;
      dlg.DoModal();
      s_settingsPage = dlg.currentPage;
      return ACMD_ANS_EXEC;
    }
    default: return acmdPhaseAnswer(phase);
  }
}

}  // namespace

int acmdBomitSettingsStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_settingsStep.rec.host, settingsPhase); }

ACMD_STEP(bomit, 501, acmdBomitPlaceStep);
ACMD_STEP(bomit, 502, acmdBomitRemoveStep);
ACMD_STEP(bomit, 505, acmdBomitBulkStep);
ACMD_STEP(bomit, 506, acmdBomitSettingsStep);
ACMD_STEP_SOURCE(bomit);
