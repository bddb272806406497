// "btrim": the parts of members that pass behind others in plan. Step 501 hides where two picked
// members cross (Enter at the area input hides the whole crossing, two corners only the part
// inside the rectangle); step 502 hides among all members inside a rectangle, after clearing
// what was hidden there; step 506 restores the hidden parts of the selected members inside a
// rectangle (Enter instead of the first corner: in the whole drawing); step 507 hides among the
// selected members; step 504 gives a stretch of a member (Enter: the whole member) the
// hidden-line style; step 505 hides the selected members inside a rectangle. Step 503 is an
// empty slot.
#include <algorithm>
#include <vector>

#include "ACMDBTR1.h"

#include "ACC_MainDataGuard.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdHideArea.h"
#include "AcmdRmnt.h"
#include "AcmdRouteShared.h"
#include "AcmdSelCond.h"
#include "asl_hidecheck.h"
#include "bsel.h"
#include "codekit.h"
#include "figregion.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "lxpt.h"
#include "stepkit.h"
#include "ventui.h"
#include "zhid_autohide.h"
#include "zbzi.h"
#include "zhid_stretchpreview.h"
#include "zom_omitend.h"
#include "zomt.h"
#include "zomt_marklink.h"
#include "figwalksheet.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDBTR1");

namespace {

constexpr int32_t kNoCross = bcdTake(3);
constexpr int32_t kSkipArea = bcdTake(2);
constexpr int32_t kWholeDrawing = bcdMove(2);
constexpr uint32_t kConfirmed = 0x400;
constexpr uint32_t kDrawingGone = 0x2103000F;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

bool hideCandidate(B_FigNode* n) {
  if (!alive(n)) return false;
  const uint32_t k = bfigHandleID(n);
  return k == 0x500 || k == 0x600 || k == 0x50120 || k == 0x60120;
}

bool isMember(B_FigNode* n) {
  const uint32_t k = n ? (n->kind & 0xFFFF) : 0;
  return k == 0x500 || k == 0x600;
}

// A plan point turned about the origin by the angle (degrees).
tagRPT turned(const tagRPT& p, double deg) {
  const tagRPT origin{0, 0};
  tagRPT out;
  ltransTurnPt(&p, &origin, deg, &out);
  return out;
}

// The rectangle of two corners in the drawing's coordinate direction, as its extent in that
// direction (the corners turned back by the coordinate angle).
tagRAREA frameArea(const tagRPT3& a, const tagRPT3& b, double angle) {
  const tagRPT p = turned({a.x, a.y}, -angle), q = turned({b.x, b.y}, -angle);
  tagRAREA f{p.x, p.y, q.x, q.y};
  lfigAreaAdjust(&f);
  return f;
}

// The rectangle of two corners as a host region, its sides along the drawing's coordinate
// direction.
B_CEntRegion rectangle(const tagRPT3& a, const tagRPT3& b) {
  const double angle = BGB_sCSys.GetCoordAngle();
  const tagRAREA f = frameArea(a, b, angle);
  const tagRPT origin{0, 0};
  tagRPT c[4];
  ltransTurnArea(&f, &origin, angle, c);
  B_CEntRegion r;
  r.Set(4, c);
  r.Optimize();
  return r;
}

// The point of the k-th input given.
tagRPT3 pointOf(tagBCD_WIZD_Save* rec, uint32_t k) {
  return rec->pickList && k < rec->pickList->GetSize() ? rec->pickList->GetAt(k)->point : tagRPT3{};
}

// While "btrim 506" restores over the whole drawing.
bool s_wholeDrawing = false;

// The selection count end check: 0 with at least `n` figures selected.
int selectedAtLeast(int n) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) == 0) {
    int count = 0;
    B_FigNode* f = nullptr;
    while (count < n && bselGetSelFigInf(h, 1, &f, nullptr) == 0) ++count;
    if (bselGetSelFigEnd(h) == 0) return count < n ? BCD_ASK_AGAIN : 0;
  }
  bselExecSelFreeAll();
  return -1;
}

// An omission mark of the member that lies inside one of the regions (its whole plan box).
bool markInside(B_FigNode* mark, const Z_CEntArray& regions) {
  tagRAREA a{};
  if (!bfigGetNodeArea(mark, &a)) return false;
  lfigAreaAdjust(&a);
  const tagRPT c[4] = {{a.x1, a.y1}, {a.x2, a.y1}, {a.x2, a.y2}, {a.x1, a.y2}};
  for (int i = 0; i < regions.GetSize(); ++i) {
    bool inside = true;
    for (const tagRPT& p : c) inside = inside && regions[i].IsInternal(p);
    if (inside) return true;
  }
  return false;
}

// A step's own phases around its inputs: the shared answers of the command.
template <typename Input, typename Exec>
int runStep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, Input input, Exec exec, int32_t startAnswer = ACMD_ANS_START) {
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w, uint32_t second = 0) { return bclbWizdEndTrue(item, rec, w, second, 0); };
  switch (item->counter) {
    case BCD_PHASE_START: return end(startAnswer);
    case BCD_PHASE_INPUT: {
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) return end(ACMD_ANS_CANCELLED);
      const int32_t w = input(rec);
      if (w != 0) return end(w);
      break;
    }
    case BCD_PHASE_EXEC: break;
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      BGB_sCSel.OverLapDefSelCnd();
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
  bool ok = false;
  {
    ACC_CMainDataGuard guard(0, 1);
    ok = exec(rec);
  }
  bwndRedrawCmd(BGB_sCSys.curZid);
  return end(ACMD_ANS_EXEC, ok ? 0 : kDrawingGone);
}

template <size_t N>
using Arrays = AcmdStepTables<N>;

template <size_t N>
tagBCD_WIZD_Save record(Arrays<N>& a, const int16_t (&guidance)[N]) {
  tagBCD_WIZD_Save w{};
  tagACMD_StepInput rows[N];
  for (size_t i = 0; i < N; ++i) rows[i] = {.guidance = guidance[i]};
  acmdBuildStepRecord(w, acmdSteps_btrim, 0x1C0, {}, rows, a);
  return w;
}

}  // namespace

int acmdSelEndAtLeastOne(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return selectedAtLeast(1); }
int acmdSelEndAtLeastTwo(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return selectedAtLeast(2); }

int acdFigNodeKindMasked(B_FigNode* node) {
  if (!node) return 0;
  if (!(node->flags & 0x40000000u)) return int(node->id & 0x7FFFFFFu);
  if (!node->link || (node->link & 1u)) return 0;
  return int(reinterpret_cast<B_FigNode*>(node->link)->id & 0x7FFFFFFu);
}

B_CForm* acdFormArrayAt(CArray<B_CForm>* forms, int i) { return &forms->ElementAt(i); }

int acdCollectSelection(std::vector<B_FigNode*>* out) {
  out->clear();
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 0, nullptr) != 0) {
    ACMD_ERR(0x3A1);
    bselExecSelFreeAll();
    return 0;
  }
  B_FigNode* f = nullptr;
  int r = 0;
  while ((r = bselGetSelFigInf(h, 0, &f, nullptr)) == 0)
    if (alive(f)) out->push_back(f);
  if (r == -1) {
    ACMD_ERR(0x3A7);
    bselGetSelFigEnd(h);
    bselExecSelFreeAll();
    out->clear();
    return 0;
  }
  if (bselGetSelFigEnd(h) != 0) {
    ACMD_ERR(0x3AD);
    bselExecSelFreeAll();
    out->clear();
    return 0;
  }
  bselExecSelFreeAll();
  return out->empty() ? 0 : 1;
}

namespace {

// Whether the stretch of the member that a bulk omission symbol breaks (between the symbol's
// two break lines) lies inside one of the regions.
bool symbolCutInside(B_FigNode* symbol, B_FigNode* member, const Z_CEntArray& regions) {
  B_CFormVctPt band, axis;
  if (bobjGetForm(symbol, &band) != 1 || band.GetNum() < 4 || bobjGetForm(member, &axis) != 1 || axis.GetNum() < 2)
    return false;
  auto plan = [](const tagRPT3& p, const tagRPT3& q) { return tagRLINE{{p.x, p.y}, {q.x, q.y}}; };
  const tagRLINE run = plan(axis.GetPt(0), axis.GetPt(1));
  const tagRLINE first = plan(band.GetPt(0), band.GetPt(1)), second = plan(band.GetPt(3), band.GetPt(2));
  tagRPT c1, c2;
  if (lxptLineLine(&run, &first, &c1) != 1 || lxptLineLine(&run, &second, &c2) != 1) return false;
  for (int i = 0; i < regions.GetSize(); ++i)
    if (regions[i].IsInternal(c1) && regions[i].IsInternal(c2)) return true;
  return false;
}

// The bulk omission symbols of the member's sheet that stand for it and whose cut across it
// lies inside the regions (every one over the whole drawing): the member is taken off each, and
// a symbol left without a member goes.
void releaseSymbols(B_FigNode* m, const Z_CEntArray& regions) {
  std::vector<B_FigNode*> symbols;
  for (BFG_CWalkSheet walk(bfigGetNodeSheet(m), ZOM_KIND_OMIT_SYMBOL); walk.Current(); walk.Next())
    symbols.push_back(walk.Current());
  for (B_FigNode* s : symbols) {
    Z_COmitGetLinkAttr links;
    if (bobjSend(s, ZOM_MSG_MARK_LINKS, &links) != 0) continue;
    Z_COmitGetLinkAttr rest = links;
    if (rest.Remove(static_cast<int32_t>(m->id)) == 0) continue;
    if (!s_wholeDrawing && !symbolCutInside(s, m, regions)) continue;
    if (rest.GetSize() > 0 && bobjSend(s, ZOM_MSG_MARK_SET_LINKS, &rest) == 0) continue;
    bobjSend(s, ZOM_MSG_MARK_RELEASED, nullptr);
    bobjDelete(s, 0);
  }
}

// The member's omission links go with the hidden parts cleared where they lie, as its break marks
// do: every link whose omitted stretch one of the regions reaches (every link over the whole
// drawing). The member keeps the others and, when it lost any, is told its omission display
// changed.
void releaseLinks(B_FigNode* m, const Z_CEntArray& regions) {
  Z_COmitBziGetLinkAttr links;
  if (bobjSend(m, ZFG_MSG_OMIT_LINK_ATTR, &links) != 0 || links.GetSize() == 0) return;
  auto reached = [&](const tagZOB_COmitLinkOmit& l) {
    if (s_wholeDrawing) return true;
    B_CEntRegion stretch;
    stretch.Add(l.from.x, l.from.y);
    stretch.Add(l.to.x, l.to.y);
    stretch.SetType(BENT_REGION_CHAIN);
    for (int i = 0; i < regions.GetSize(); ++i)
      if (regions[i].IsTouch(stretch) || stretch.IsTouch(regions[i])) return true;
    return false;
  };
  Z_COmitBziGetLinkAttr kept;
  for (int i = 0; i < links.GetSize(); ++i)
    if (!reached(links[i])) kept.Add(links[i]);
  if (kept.GetSize() == links.GetSize()) return;
  bobjSend(m, ZFG_MSG_OMIT_LINK_WRITE, &kept);
  int32_t none = 0;
  bobjSend(m, ZOM_MSG_OMIT_STATE, &none);
}

}  // namespace

int acdHideRestoreInRegions(B_FigNode* m, const Z_CEntArray& regions, int deleteMarks) {
  if (!alive(m) || !isMember(m)) return 0;
  tagACD_HideClearReq req;
  req.wholeMember = s_wholeDrawing ? 1 : 0;
  for (int i = 0; i < regions.GetSize(); ++i) req.regions.Add(regions[i]);
  bobjSend(m, ZHID_MSG_CLEAR_HIDDEN, &req);
  if (deleteMarks == 1) {
    releaseSymbols(m, regions);
    // The omission marks of a duct or pipe go with the hidden parts they stood on.
    Z_CBzi part(m, 1);
    const uint32_t kind = part.GetKindCode(1) & 0xFFFF;
    if (kind == 0x0000 || kind == 0x1000 || kind == 0x2000 || (part.GetFlag() & 0x80)) {
      std::vector<B_FigNode*> marks;
      for (int i = 0; B_FigNode* c = bfigNodeChild(m, i); ++i)
        if ((c->kind & 0xFFFF) == ZOM_KIND_OMIT_END && (s_wholeDrawing || markInside(c, regions))) marks.push_back(c);
      for (B_FigNode* c : marks) {
        bobjDelete(c, 0);
        int32_t none = 0;
        bobjSend(m, ZOM_MSG_OMIT_STATE, &none);
      }
    }
    releaseLinks(m, regions);
  }
  return 1;
}

// ---- the pick checks ---------------------------------------------------------------------------

int acmdBtrimCheckFirst(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems) return BCD_CB_REFUSE;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  return bclbZidExistChk(it.zid) && hideCandidate(it.node) ? 0 : BCD_CB_REFUSE;
}

int acmdBtrimCheckSecond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  if (acmdBtrimCheckFirst(item, rec) != 0) return BCD_CB_REFUSE;
  return rec->inputItems[rec->curInput].node != rec->inputItems[0].node ? 0 : BCD_CB_REFUSE;
}

int acmdBtrimSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.SetActSelCndLock(1);
    BGB_sCSel.AddSelFigCnd(0x500, 1);
    BGB_sCSel.AddSelFigCnd(0x600, 1);
    BGB_sCSel.AddSelFigCnd(0x120, 1);
  }
  return 0;
}

int acmdBtrimSelCondHide(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  acmdBtrimSelCond(item, rec);
  BGB_sCSel.SetSelCheckFunc(0, &pASL_HideBziComp, 1);
  return 0;
}

// ---- the rubber rectangles of the corners --------------------------------------------------------

namespace {

// The rectangle from the last point given to the cursor, in the drawing of that point (only in
// the current drawing with `ownDrawing`).
int areaRubber(tagBCD_WIZD_Save* rec, bool ownDrawing) {
  if (!rec || !rec->pickList || rec->pickList->GetSize() < 1) return 0;
  const tagBCD_PickRec* last = rec->pickList->GetAt(rec->pickList->GetSize() - 1);
  tagRPT mouse{};
  if (!last || !bclbGetMousePos(&mouse, last->zid)) return 0;
  if (ownDrawing && last->zid != BGB_sCSys.curZid) return 0;
  const tagRPT from{last->point.x, last->point.y};
  bclbSetRubArea(last->zid, &from, &mouse, 0, 1, 0);
  return 0;
}

}  // namespace

int acmdBtrimAreaRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) { return areaRubber(rec, false); }
int acmdBtrimAreaRubberSheet(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) { return areaRubber(rec, true); }

// ---- step 501: where two picked members cross --------------------------------------------------

namespace {

bool s_areaWanted = false;
Arrays<4> s_crossArrays;
tagBCD_WIZD_Save s_crossRec = [] {
  tagBCD_WIZD_Save w = record(s_crossArrays, {0x4446, 0x4447, 0x4448, 0x4449});
  s_crossArrays.prompt[0].kind = s_crossArrays.prompt[1].kind = 4;
  s_crossArrays.sel[0] = {1, &acmdSelCondMemberKinds, &acmdBtrimCheckFirst, nullptr, nullptr, 0};
  s_crossArrays.sel[1] = {1, &acmdSelCondMemberKinds, &acmdBtrimCheckSecond, nullptr, nullptr, 0};
  s_crossArrays.input[3].mode = 0x100;
  s_crossArrays.input[3].func1 = &acmdBtrimAreaRubber;
  w.selMode = 1;
  return w;
}();

int32_t crossInput(tagBCD_WIZD_Save* rec) {
  switch (rec->inputGiven) {
    case 0: return ACMD_ANS_TAKEN;
    case 1: {
      B_FigNode* a = rec->inputItems[0].node;
      B_FigNode* b = rec->inputItems[1].node;
      if (a == b) return BCD_CB_REFUSE;
      return acdHideMembersOverlap(a, b) ? ACMD_ANS_TAKEN : kNoCross;
    }
    case 2: return BGB_sParmData.eventWord & kConfirmed ? kSkipArea : ACMD_ANS_TAKEN;
    case 3: s_areaWanted = true; return ACMD_ANS_TAKEN;
    default: return 0;
  }
}

bool crossExec(tagBCD_WIZD_Save* rec) {
  const bool area = s_areaWanted;
  s_areaWanted = false;
  tagZOB_BziHideInfoPrm first, second;
  if (!zhidAutoHideSetInfo(rec->inputItems[0].node, &first) || !zhidAutoHideSetInfo(rec->inputItems[1].node, &second))
    return false;
  Z_CEntArray areas;
  if (area) areas.Add(rectangle(pointOf(rec, 2), pointOf(rec, 3)));
  return zhidAutoHideAreaExe(&first, &second, area ? &areas : nullptr) == 1;
}

}  // namespace

int acmdBtrimCrossStep(tagBCD_IF_Item* item) { return runStep(item, &s_crossRec, crossInput, crossExec); }

// ---- step 502: among the members inside a rectangle ---------------------------------------------

namespace {

Arrays<2> s_areaArrays;
tagBCD_WIZD_Save s_areaRec = [] {
  tagBCD_WIZD_Save w = record(s_areaArrays, {0x4448, 0x4449});
  s_areaArrays.input[1].mode = 0x100;
  s_areaArrays.input[1].func1 = &acmdBtrimAreaRubber;
  return w;
}();

int32_t twoCorners(tagBCD_WIZD_Save* rec) { return rec->inputGiven < 2 ? ACMD_ANS_TAKEN : 0; }

bool areaExec(tagBCD_WIZD_Save* rec) {
  const tagRPT3 a = pointOf(rec, 0), b = pointOf(rec, 1);
  BGB_CZum* zum = bgbZidToPtr(rec->pickList && rec->pickList->GetSize() ? rec->pickList->GetAt(0)->zid : 0);
  if (!zum) return true;
  Z_CEntArray areas;
  areas.Add(rectangle(a, b));
  std::vector<B_FigNode*> members;
  acdHideCollectInArea(zum, &areas, &members);
  if (members.size() < 2) return true;
  for (B_FigNode* m : members) acdHideRestoreInRegions(m, areas, 0);
  return zhidAutoHideArea2(&members, nullptr, &areas) == 1;
}

}  // namespace

int acmdBtrimAreaStep(tagBCD_IF_Item* item) { return runStep(item, &s_areaRec, twoCorners, areaExec); }

// ---- step 504: the hidden-line style on a stretch ------------------------------------------------

int acmdBtrimLineCheckPick(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBtrimLineDrag(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

namespace {

bool s_wholeMember = false;
Arrays<2> s_lineArrays;
tagBCD_WIZD_Save s_lineRec = [] {
  tagBCD_WIZD_Save w = record(s_lineArrays, {0x444B, 0x444C});
  s_lineArrays.prompt[0].kind = 4;
  s_lineArrays.sel[0] = {1, &acmdSelCondMemberKinds, &acmdBtrimLineCheckPick, nullptr, nullptr, 0};
  s_lineArrays.input[1].mode = 0x100;
  s_lineArrays.input[1].func1 = &acmdBtrimLineDrag;
  w.selMode = 1;
  return w;
}();

int32_t lineInput(tagBCD_WIZD_Save* rec) {
  if (rec->inputGiven == 1 && (BGB_sParmData.eventWord & kConfirmed)) s_wholeMember = true;
  return rec->inputGiven < 2 ? ACMD_ANS_TAKEN : 0;
}

bool lineExec(tagBCD_WIZD_Save* rec) {
  B_FigNode* m = rec->inputItems[0].node;
  const bool whole = s_wholeMember;
  s_wholeMember = false;
  if (!alive(m)) return true;
  tagACD_HideLineReq req;
  tagACD_HideLineReq::Stretch stretch{};
  req.wholeMember = whole ? 1 : 0;
  if (!whole) {
    const tagRPT3 a = pointOf(rec, 0), b = pointOf(rec, 1);
    req.first = {a.x, a.y};
    stretch = {{a.x, a.y}, {b.x, b.y}};
  }
  req.points = &stretch;
  // The style the drawing's initial settings give stretches in the hidden-line style.
  if (const ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(bfigGetNodeZum(m))) {
    req.lineType = shoki->GetHideLineType();
    req.widthMode = static_cast<uint8_t>(shoki->GetHideLineWidth(&req.lineWidth));
    req.colorMode = static_cast<uint8_t>(shoki->GetHideLineColor(&req.color));
  }
  if (bobjSend(m, ZHID_MSG_HIDDEN_LINE, &req) == 0 && bmsgSet(0x40404, 8, nullptr, 0)) bmsgDispStsBar(0);
  return true;
}

}  // namespace

// While the second point is given: the stretch from the first pick to the cursor, as the part
// engine answers it, in the rubber band.
int acmdBtrimLineDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  // The member's pick is the first in the pick list once it is taken.
  if (!rec || !rec->pickList || rec->pickList->GetSize() < 1) return 0;
  B_FigNode* m = rec->inputItems[0].node;
  const int16_t zid = rec->pickList->GetAt(0)->zid;
  tagRPT mouse{};
  if (!alive(m) || !bclbGetMousePos(&mouse, zid)) return 0;
  const tagRPT3 first = pointOf(rec, 0);
  B_CListForm list;
  tagACD_HideLinePreviewReq req;
  req.first = {first.x, first.y};
  req.cursor = mouse;
  req.list = &list;
  if (bobjSend(m, ZHID_MSG_STRETCH_PREVIEW, &req) == 1 && list.GetEntryNum() > 0) brubberDraw(zid, &list, 0, 0);
  return 0;
}

int acmdBtrimLineCheckPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems) return BCD_CB_REFUSE;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  return bclbZidExistChk(it.zid) && alive(it.node) && isMember(it.node) ? 0 : BCD_CB_REFUSE;
}

int acmdBtrimLineStep(tagBCD_IF_Item* item) {
  if (item->counter == BCD_PHASE_START) s_wholeMember = false;
  return runStep(item, &s_lineRec, lineInput, lineExec);
}

// ---- step 505: the selected members hidden inside a rectangle ----------------------------------

namespace {

Arrays<3> s_cutArrays;
tagBCD_WIZD_Save s_cutRec = [] {
  tagBCD_WIZD_Save w = record(s_cutArrays, {0x444A, 0x4448, 0x4449});
  s_cutArrays.prompt[0].kind = 4;
  w.selMode = 5;
  w.selStartFunc = &acmdBtrimSelCond;
  w.selEndFunc = &acmdSelEndAtLeastOne;
  s_cutArrays.sel[0] = {1, nullptr, nullptr, nullptr, nullptr, 0};
  s_cutArrays.input[2].mode = 0x100;
  s_cutArrays.input[2].func1 = &acmdBtrimAreaRubberSheet;
  return w;
}();

int32_t cutInput(tagBCD_WIZD_Save* rec) {
  if (rec->inputGiven == 0) {
    if (!(BGB_sParmData.eventWord & kConfirmed)) return BCD_TAKE_STAY;
    return bselGetSelCount(0) == 0 ? BCD_CB_REFUSE : ACMD_ANS_TAKEN;
  }
  return rec->inputGiven < 3 ? ACMD_ANS_TAKEN : 0;
}

bool cutExec(tagBCD_WIZD_Save* rec) {
  const uint32_t n = rec->pickList ? rec->pickList->GetSize() : 0;
  if (n < 2) return false;
  const B_CEntRegion r = rectangle(pointOf(rec, n - 2), pointOf(rec, n - 1));
  std::vector<B_FigNode*> members;
  if (!acdCollectSelection(&members)) return false;
  for (B_FigNode* m : members)
    if (isMember(m)) zhidHideInRegion(m, r);
  return true;
}

}  // namespace

int acmdBtrimCutAreaStep(tagBCD_IF_Item* item) {
  if (item->counter == BCD_PHASE_END || (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED)))
    bselExecSelFreeAll();
  return runStep(item, &s_cutRec, cutInput, cutExec);
}

// ---- step 506: restoring hidden parts ----------------------------------------------------------

namespace {

Arrays<3> s_restoreArrays;
tagBCD_WIZD_Save s_restoreRec = [] {
  tagBCD_WIZD_Save w = record(s_restoreArrays, {0x444A, 0x4448, 0x4449});
  s_restoreArrays.prompt[0].kind = 4;
  w.selMode = 5;
  w.selStartFunc = &acmdBtrimSelCond;
  w.selEndFunc = &acmdSelEndAtLeastOne;
  s_restoreArrays.sel[0] = {1, nullptr, nullptr, nullptr, nullptr, 0};
  s_restoreArrays.input[2].mode = 0x100;
  s_restoreArrays.input[2].func1 = &acmdBtrimAreaRubberSheet;
  return w;
}();

int32_t restoreInput(tagBCD_WIZD_Save* rec) {
  switch (rec->inputGiven) {
    case 0:
      if (!(BGB_sParmData.eventWord & kConfirmed)) return BCD_TAKE_STAY;
      return bselGetSelCount(0) == 0 ? BCD_CB_REFUSE : ACMD_ANS_TAKEN;
    case 1:
      if (BGB_sParmData.eventWord & kConfirmed) {
        s_wholeDrawing = true;
        return kWholeDrawing;
      }
      return ACMD_ANS_TAKEN;
    case 2: return ACMD_ANS_TAKEN;
    default: return 0;
  }
}

bool restoreExec(tagBCD_WIZD_Save* rec) {
  Z_CEntArray areas;
  if (!s_wholeDrawing) {
    const uint32_t n = rec->pickList ? rec->pickList->GetSize() : 0;
    if (n < 2) return false;
    tagRPT3 b = pointOf(rec, n - 1);
    const tagRPT3 a = pointOf(rec, n - 2);
    if (b.x == 0 && b.y == 0) b = a;
    areas.Add(rectangle(a, b));
  }
  std::vector<B_FigNode*> members;
  acdCollectSelection(&members);
  for (B_FigNode* m : members) acdHideRestoreInRegions(m, areas, 1);
  // The whole-drawing choice holds for this restore only.
  s_wholeDrawing = false;
  return true;
}

}  // namespace

int acmdBtrimRestoreStep(tagBCD_IF_Item* item) {
  if (item->counter == BCD_PHASE_START) s_wholeDrawing = false;
  if (item->counter == BCD_PHASE_END || (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED)))
    bselExecSelFreeAll();
  return runStep(item, &s_restoreRec, restoreInput, restoreExec);
}

// ---- step 507: among the selected members --------------------------------------------------------

namespace {

Arrays<1> s_selectArrays;
tagBCD_WIZD_Save s_selectRec = [] {
  tagBCD_WIZD_Save w = record(s_selectArrays, {0x444A});
  s_selectArrays.prompt[0].kind = 4;
  w.selMode = 5;
  w.selStartFunc = &acmdBtrimSelCondHide;
  w.selEndFunc = &acmdSelEndAtLeastOne;
  s_selectArrays.sel[0] = {1, nullptr, nullptr, nullptr, nullptr, 0};
  return w;
}();

// The host asks a selection's end check after every pick, so the pair this step needs is asked
// of the selection when it is ended (Enter): fewer than two members are refused there.
int32_t selectInput(tagBCD_WIZD_Save* rec) {
  if (!(BGB_sParmData.eventWord & kConfirmed)) return BCD_TAKE_STAY;
  return acmdSelEndAtLeastTwo(nullptr, rec) == 0 ? 0 : BCD_CB_REFUSE;
}

bool selectExec(tagBCD_WIZD_Save*) {
  std::vector<B_FigNode*> selected, members;
  acdCollectSelection(&selected);
  for (B_FigNode* m : selected)
    if (isMember(m)) members.push_back(m);
  // In design mode what the selected members hid before is cleared first.
  if (AGB_sCSys.GetSekkeiMode() == 1)
    for (B_FigNode* m : members) {
      tagACD_HideClearReq req;
      req.wholeMember = 1;
      bobjSend(m, ZHID_MSG_CLEAR_HIDDEN, &req);
    }
  const bool ok = zhidAutoHideArea(&members, nullptr) == 1;
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  return ok;
}

}  // namespace

int acmdBtrimSelectStep(tagBCD_IF_Item* item) {
  if (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED)) bselExecSelFreeAll();
  return runStep(item, &s_selectRec, selectInput, selectExec, 0x42000021);
}

ACMD_STEP(btrim, 501, acmdBtrimCrossStep);
ACMD_STEP(btrim, 502, acmdBtrimAreaStep);
ACMD_STEP(btrim, 504, acmdBtrimLineStep);
ACMD_STEP(btrim, 505, acmdBtrimCutAreaStep);
ACMD_STEP(btrim, 506, acmdBtrimRestoreStep);
ACMD_STEP(btrim, 507, acmdBtrimSelectStep);
ACMD_STEP_SOURCE(btrim);
