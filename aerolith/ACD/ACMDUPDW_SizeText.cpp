// Step 502 of the rise/drop command: the sizes of several pipes or ducts written as one line of
// text (the sizes joined by commas) beside a lead line, a mark of the panel's shape at every
// picked place, all grouped with the first member. The first pick decides the mode: a member
// lying flat in plan starts a run (the further members are picked along a straight run, the
// text line turns to any angle); a figure attached to a member, an existing rise/drop line or
// another line figure starts the symbol mode (a horizontal text line at the first point's
// height). A size that cannot be measured is written as a "---" placeholder.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD_Upd2.h"
#include "ACMDSRCH.h"
#include "ACMDUPDW.h"
#include "AcmdRouteShared.h"
#include "bfig_paint.h"
#include "bform.h"
#include "bob_altattr.h"
#include "bpg_placegroup.h"
#include "codekit.h"
#include "corekit.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "stepkit.h"
#include "zbo_updn.h"
#include "zfg_hgroupconn.h"

// Runs the command as a phase machine: acmdUpdnSizeStep receives the host's events and hands each
// input, by its index, to a handler, while what the handlers learn stays in the single static
// record s_rec. The pick check has to settle the mode before the first size is taken, because
// picks, previews, replay and drawing branch on it. An accepted size adds an item and a lead point
// and may widen the run between runStart and runEnd; the text point and angle follow, and draw
// turns the result into figures. Order and mark shape are read from the open panel when needed, so
// a change there reaches the next preview. A suspended command keeps its picks, from which replay
// measures the sizes again.
ACMD_SOURCE_INFO(".\\ACD\\ACMDUPDW_SizeText");

namespace {

constexpr uint32_t kFlagBack = 0x20000;
constexpr uint32_t kFlagEnd = 0x400;
// Compared with the whole event word, unlike the back and end flags, which are tested as single
// bits.
constexpr uint32_t kWordCycle = 0x90001;
constexpr int32_t kNotDrawn = 0x2103000F;

// Has to stay defined ahead of s_rec, whose initialiser passes it to acmdBuildStepRecord.
AcmdStepTables<4> s_tables;

int previewForward(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return acmdUpdnSizePreview(item, rec); }

// The one record of the command, filled before any step runs. Only the host part is cleared by
// memset, so the other fields rely on their own initialisers.
tagACMD_UpdnSizeRec s_rec = [] {
  tagACMD_UpdnSizeRec r;
  std::memset(static_cast<void*>(&r.host), 0, sizeof r.host);
  // The four entries match curInput 0 to 3: first pick, further picks, text point, text angle.
  // Adding or removing one also means changing the table size, the limit in currentItem and the
  // switch in acmdUpdnSizeStep.
  acmdBuildStepRecord(r.host, acmdSteps_updownsy, 0x230, {.optionWord = 0xB2},
                      {{.kind = 2, .promptWord = 1, .guidance = 16926, .pick = {1, 0, 0, 3},
                        .pickCallback = &acmdUpdnSizeBack1, .inputHead = {}, .inputMode = 0x100,
                         .selMode = 1, .selCond = &acmdUpdnSizeSelCond, .pickFilter = &acmdUpdnSizePickCheck},
                       {.kind = 6, .promptHost2 = 1, .promptWord = 1, .guidance = 16927, .pick = {0xFF, 0xFF, 1, 3},
                         .pickCallback = &acmdUpdnSizeBack2, .pickHost1 = 0xFF0700, .inputHead = {},
                          .inputMode = 0x100, .drag = &previewForward},
                       {.kind = 2, .promptHost2 = 1, .promptWord = 1, .guidance = 19, .pick = {1, 0, 1, 1},
                         .pickHost1 = 0xFF0700, .inputHead = {}, .inputMode = 0x100, .drag = &previewForward},
                       {.kind = 6, .promptHost2 = 1, .promptWord = 1, .guidance = 20, .pick = {1, 0, 1, 1},
                         .pickHost1 = 0xFF0700, .inputHead = {}, .inputMode = 0x100,
                          .drag = &acmdUpdnSizePreviewAngle}}, s_tables);
  return r;
}();

// Panel state that outlives one run of the command: the window object goes at the end phase, while
// its rectangle and values stay for the next start.
struct Shared {
  ACD_UpdSizeSort* panel = nullptr;
  RECT panelRect{};
  tagACD_UpdSizeSortValue values;
};
Shared& shared() {
  // Built on the first call, so it can be used from other static initialisers without depending on
  // their order.
  static Shared s;
  return s;
}

// With release false the pointers are only dropped and the objects are left alone. Either way the
// record ends with null pointers, which itemCount and workReady treat as no work.
void freeWork(bool release) {
  tagACMD_UpdnSizeRec& r = s_rec;
  if (release) {
    if (r.items) r.items->Free();
    delete r.items;
    delete r.joined;
    if (r.points) r.points->Free();
    delete r.points;
  }
  r.items = nullptr;
  r.joined = nullptr;
  r.points = nullptr;
}

const bool s_reset = [] {
  // Registered while statics are initialised. The handler nulls what it deletes, so a later
  // panelOpen or itemCount finds nothing instead of a dangling pointer.
  lsysRegisterExitProc([] {
    Shared& s = shared();
    delete s.panel;
    s.panel = nullptr;
    s.panelRect = RECT{};
    s.values = tagACD_UpdSizeSortValue{};
    freeWork(true);
    s_rec.runMode = s_rec.lineMode = 0;
    s_rec.attached = nullptr;
  });
  return true;
}();

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
// Only the low 16 bits take part in the kind tests: a kind of 0x50070 reads as 0x70, which is 112.
uint16_t kind16(B_FigNode* n) { return static_cast<uint16_t>(n->kind & 0xFFFF); }
bool panelOpen() { return shared().panel && shared().panel->HasWindow(); }
// Gives 0 while no list exists. The result is unsigned, so itemCount() - 1 needs a check for an
// empty list first; 0 - 1 would become a huge index.
uint32_t itemCount() { return s_rec.items ? s_rec.items->GetSize() : 0; }
bool workReady() { return s_rec.items && s_rec.joined && s_rec.points; }
bool samePoint(const tagRPT& a, const tagRPT& b) { return lchkposPtPt(&a, &b) == 1; }
double distance(const tagRPT& a, const tagRPT& b) { return std::hypot(a.x - b.x, a.y - b.y); }
// An angle in (90, 270]: the text reads from right to left.
bool leftward(double a) { return a > 90 && a <= 270; }

int32_t answer(tagBCD_IF_Item* item, int32_t status, int32_t msg = 0) {
  return bclbWizdEndTrue(item, &s_rec.host, status, msg, 0);
}

void refreshRequest() { BGB_sCSys.cmdBarWord = 1; }

// Expects sh.panel to exist already: the start phase creates it and the resume phase tests it. A
// window that is merely hidden is shown again without taking the focus.
void showPanel() {
  Shared& sh = shared();
  if (panelOpen()) ShowWindow(sh.panel->GetSafeHwnd(), SW_SHOWNOACTIVATE);
  else sh.panel->Open(bwndGetMainFrame(nullptr), &sh.values);
  refreshRequest();
}

void unhighlightAll() {
  tagBCD_PickRec* p0 = s_rec.host.pickList && s_rec.host.pickCount > 0 ? s_rec.host.pickList->GetAt(0) : nullptr;
  // When the first pick's zid no longer exists, nothing is redrawn at all; otherwise each member
  // is still tested for being alive.
  if (p0 && !bclbZidExistChk(p0->zid)) return;
  for (uint32_t i = 0; i < itemCount(); ++i) {
    B_FigNode* m = (*s_rec.items)[i].member;
    if (alive(m)) bdspVivid(m, 0x10000, 0);
  }
}

// Takes back a size that was measured but whose lead point could not be found. The mark points and
// joined text need no repair, because takeLeadPoint updates them only after that search has
// succeeded.
void removeLastItem() {
  if (!itemCount()) return;
  B_FigNode* m = (*s_rec.items)[itemCount() - 1].member;
  if (alive(m)) bdspVivid(m, 0x10000, 0);
  s_rec.items->RemoveAt(0xFFFFFFFFu);
}

tagBCD_InputItem* currentItem() {
  tagBCD_WIZD_Save& w = s_rec.host;
  // Null outside the four inputs, so a caller has to test the result before reading the pick.
  return w.inputItems && w.curInput >= 0 && w.curInput < 4 ? &w.inputItems[w.curInput] : nullptr;
}

int16_t sheetWord() { return s_rec.host.pickZid2; }

// The last item's lead point, the point appended to the mark points and the joined text rebuilt.
int32_t takeLeadPoint(tagBCD_IF_Item* item, const tagRPT& hold, int32_t taken) {
  // Expects the new item to be in the list already, since it writes to the last one. Items and
  // points grow together here, which lets replay use the number of points as the number of
  // accepted sizes.
  if (!workReady()) {
    bgbMsgNotify(63, 0, 0);
    return answer(item, BCD_CB_REFUSE);
  }
  (*s_rec.items)[itemCount() - 1].leadPoint = hold;
  acmdUpdnJoinSizeTexts(s_rec.joined, 0);
  s_rec.points->Add(hold);
  s_rec.host.inputValue.pt = hold;
  return answer(item, taken);
}

// ---- input 1 -----------------------------------------------------------------------------------

// The figure the first item's lead starts on: the picked element in run mode, the recorded
// figure of a symbol, else the picked top.
int32_t firstPick(tagBCD_IF_Item* item) {
  if (BGB_sParmData.eventWord & 0x200) return answer(item, BCD_CB_REFUSE);
  tagBCD_InputItem* in = currentItem();
  if (!in || !alive(in->node)) return answer(item, BCD_CB_REFUSE);
  acmdUpdnLoadUnitFlag(in->zid);
  const tagRPT hold{in->point.x, in->point.y};
  B_FigNode* top = in->node;
  B_FigNode* element = acmdUpdnElementAt(top, hold);
  if (!element) element = top;
  const int16_t zid = in->zid, sheet = sheetWord();
  B_FigNode* used = nullptr;
  // A figure attached to a member is measured only as a symbol. Otherwise the picked top is tried
  // with the last argument 0, then with 1, and a recognised line falls back to the symbol
  // measurement if both fail.
  if (s_rec.attached) {
    used = acmdUpdnAddSizeOfSymbol(element, zid, sheet, hold);
  } else {
    used = acmdUpdnAddSizeAtPick(top, zid, sheet, hold, 0);
    if (!used) used = acmdUpdnAddSizeAtPick(top, zid, sheet, hold, 1);
    if (!used && s_rec.lineMode) used = acmdUpdnAddSizeOfSymbol(element, zid, sheet, hold);
  }
  if (!used || !itemCount()) return answer(item, BCD_CB_REFUSE);
  const bool symbolFig = !s_rec.runMode && (s_rec.attached || s_rec.lineMode);
  // The lead has to start on the figure that was really picked: in run mode the element under the
  // pick, for a symbol the figure stored with its item.
  B_FigNode* leadFig = s_rec.runMode ? element : symbolFig ? (*s_rec.items)[0].picked : top;
  tagRPT lp;
  // Without a control point there is nowhere to start the lead, so the size just added is removed
  // before refusing. Leaving it would put an item in the text that has no mark.
  if (!acmdUpdnNearestCtrlPoint(leadFig, hold, &lp)) {
    removeLastItem();
    return answer(item, BCD_CB_REFUSE);
  }
  // The run starts with both ends on one point. Later code reads equal ends as "no direction yet"
  // and skips the projection onto the run.
  s_rec.runStart = s_rec.runEnd = lp;
  (*s_rec.items)[0].memberPoint = acmdUpdnMemberPoint(symbolFig ? used : top, lp);
  return takeLeadPoint(item, lp, BCD_TAKE_NEXT);
}

// ---- input 2 -----------------------------------------------------------------------------------

int32_t furtherPick(tagBCD_IF_Item* item) {
  const tagRPT pick = BGB_sCSys.curPoint;
  tagBCD_InputItem* in = currentItem();
  const int16_t zid = in ? in->zid : BGB_sCSys.curZid, sheet = sheetWord();
  tagBCLB_PickFig found;
  if (!acmdUpdnFindNextPick(zid, sheet, pick, &found, nullptr)) return answer(item, BCD_CB_REFUSE);
  B_FigNode* first = itemCount() ? (*s_rec.items)[0].member : nullptr;
  // All sizes have to lie on the first member's sheet, because draw creates its figures on that
  // one sheet. A figure from another sheet is refused with a message, before anything is measured.
  if (acmdUpdnSheetOfNode(first) != bfigGetNodeSheet(found.fig)) {
    if (bmsgSet(0x840415, 8, nullptr, 0)) bmsgDispStsBar(0);
    return answer(item, BCD_CB_REFUSE);
  }
  const bool symbolFig = !s_rec.runMode && (s_rec.attached || s_rec.lineMode);
  const tagRPT at = s_rec.runMode ? pick : s_rec.host.inputValue.pt;
  B_FigNode* used = nullptr;
  if (symbolFig) {
    used = acmdUpdnAddSizeOfSymbol(found.element, zid, sheet, at);
  } else {
    used = acmdUpdnAddSizeAtPick(found.fig, zid, sheet, at, 0);
    if (!used) used = acmdUpdnAddSizeAtPick(found.fig, zid, sheet, at, 1);
  }
  if (!used) return answer(item, BCD_CB_REFUSE);
  tagRPT hold = pick;
  // The count already includes the size just added, so 2 means the second pick. This pick gives
  // the run its direction; later ones have to cross the line it fixes.
  if (s_rec.runMode && itemCount() == 2) {
    // The second size: no run line yet; the run ends at the member's control point near the pick.
    tagRPT x;
    // Both searches are optional: the crossing replaces the raw pick, and a control point near it
    // replaces the crossing. If neither is found the run ends at the pick itself.
    if (acmdUpdnNearestCrossPoint(found.element, s_rec.runStart, s_rec.runEnd, &pick, &x)) hold = x;
    tagRPT c;
    if (acmdUpdnNearestCtrlPoint(found.fig, hold, &c)) hold = c;
    s_rec.runEnd = hold;
  } else if (s_rec.runMode) {
    tagRPT x;
    if (!acmdUpdnNearestCrossPoint(found.element, s_rec.runStart, s_rec.runEnd, &pick, &x)) {
      removeLastItem();
      return answer(item, BCD_CB_REFUSE);
    }
    hold = x;
    (*s_rec.items)[itemCount() - 1].memberPoint = acmdUpdnMemberPoint(found.fig, x);
    const tagRLINE run{s_rec.runStart, s_rec.runEnd};
    tagRPT near;
    // The run grows only outwards. With a run from x = 0 to 10, a crossing at 14 moves runEnd to
    // 14, one at -3 moves runStart to -3, and one at 6 changes neither end but still gets its
    // mark.
    const uint32_t code = lptNearToSeg(&x, &run, &near);
    if (code == LFIG_POS_BEFORE) s_rec.runStart = x;
    else if (code == LFIG_POS_BEYOND) s_rec.runEnd = x;
    else if (!(code & 0x3)) {
      removeLastItem();
      return answer(item, BCD_CB_REFUSE);
    }
  } else {
    // Symbol mode: where the figure crosses the horizontal at the first point's height.
    const tagRPT first0 = s_rec.points && s_rec.points->GetSize() ? (*s_rec.points)[0] : s_rec.runStart;
    B_FigNode* target = symbolFig ? (*s_rec.items)[itemCount() - 1].picked : found.fig;
    // Starts inverted, so that any real extent replaces it.
    tagRAREA area{1e50, 1e50, -1e50, -1e50};
    bfigGetNodeArea(found.fig, &area);
    // The search line spans the figure and the first point and overshoots by 1 at both sides, so a
    // crossing at the very edge is not lost. With a figure from x = 20 to 30 and a first point at
    // (5, 8), it runs from 4 to 31 at height 8.
    const tagRPT h0{std::min(area.x1, first0.x) - 1, first0.y}, h1{std::max(area.x2, first0.x) + 1, first0.y};
    tagRPT x;
    if (!acmdUpdnNearestCrossPoint(target, h0, h1, &first0, &x)) {
      removeLastItem();
      return answer(item, BCD_CB_REFUSE);
    }
    hold = x;
    (*s_rec.items)[itemCount() - 1].memberPoint = acmdUpdnMemberPoint(target, x);
    // Keeps runStart at the left and runEnd at the right whatever the order of the picks; draw
    // relies on this when it chooses the end from which the lead leaves.
    const tagRPT lo{std::min({s_rec.runStart.x, s_rec.runEnd.x, x.x}), std::min({s_rec.runStart.y, s_rec.runEnd.y, x.y})};
    const tagRPT hi{std::max({s_rec.runStart.x, s_rec.runEnd.x, x.x}), std::max({s_rec.runStart.y, s_rec.runEnd.y, x.y})};
    s_rec.runStart = lo;
    s_rec.runEnd = hi;
  }
  return takeLeadPoint(item, hold, BCD_TAKE_STAY);
}

// The placeholder of the last item takes the next form; a measured size stays as it is.
void cyclePlaceholder() {
  if (!itemCount()) return;
  tagACD_UpdnSizeItem& it = (*s_rec.items)[itemCount() - 1];
  struct Step {
    int16_t from, to;
    uint16_t cls;
  };
  // Four forms in a ring: 1, 0x1001, 0x2001, 0x3001 and back to 1. A measured size such as kind 0
  // or 0x1000 matches no entry and keeps its text.
  const Step steps[] = {{1, 0x1001, 0x1000}, {0x1001, 0x2001, 0x2000}, {0x2001, 0x3001, 0x3000}, {0x3001, 1, 0}};
  for (const Step& s : steps)
    if (it.kind == s.from) {
      it.kind = s.to;
      std::snprintf(it.text, sizeof it.text, "%s", acmdUpdnPlaceholderText(s.to, s_rec.unitFlag));
      // The chosen class is stored beyond this item as well; the last step of the ring sets it
      // back to 0.
      acmdUpdnKeptMemberClass() = s.cls;
      // Leaving after one match is essential: the next entry starts from the kind just written, so
      // without the break a placeholder would run through several forms at once.
      break;
    }
  acmdUpdnJoinSizeTexts(s_rec.joined, 0);
}

// ---- inputs 3 and 4 ------------------------------------------------------------------------------

int32_t textPointInput(tagBCD_IF_Item* item) {
  tagRPT p = s_rec.host.inputValue.pt;
  s_rec.textPoint = p;
  // With a real run the text point is dropped at right angles onto the run's line. A foot within
  // the run is refused, since the lead has to leave the run at one of its ends: for a run from 0
  // to 10, a foot at 14 is accepted and one at 6 is not.
  if (s_rec.runMode && !samePoint(s_rec.runStart, s_rec.runEnd)) {
    tagRPT foot;
    lptVertToLine(&p, &s_rec.runStart, &s_rec.runEnd, &foot);
    s_rec.host.inputValue.pt = s_rec.textPoint = foot;
    const tagRLINE run{s_rec.runStart, s_rec.runEnd};
    tagRPT near;
    if (lptNearToSeg(&foot, &run, &near) & 0x3) return answer(item, BCD_CB_REFUSE);
    return answer(item, BCD_TAKE_NEXT);
  }
  // With a single size the run has no direction, so the point is taken as entered.
  if (s_rec.runMode) return answer(item, BCD_TAKE_NEXT);
  // The symbol mode's line is horizontal, so the side of the text point decides the angle, and
  // moving on by two passes over the angle input.
  s_rec.textAngle = s_rec.textPoint.x < s_rec.runStart.x ? 180 : 0;
  return answer(item, bcdMove(2));
}

int32_t textAngleInput(tagBCD_IF_Item* item) {
  s_rec.textAngle = 0;
  // Ending the input without a point keeps the text horizontal and lets it continue away from the
  // run: a lead at 30 degrees gives 0, one at 200 gives 180. The limits match leftward(), so
  // exactly 90 gives 0 and exactly 270 gives 180.
  if (BGB_sParmData.eventWord & kFlagEnd) {
    const double a = lfigGetPtPtAng(&s_rec.runStart, &s_rec.textPoint);
    s_rec.textAngle = (a >= 0 && a <= 90) || (a > 270 && a <= 360) ? 0 : 180;
    return answer(item, bcdMove(1));
  }
  tagRPT m = s_rec.host.inputValue.pt;
  // A point equal to the text point has no direction, so the mouse position is used in its place;
  // if that cannot be had either, the input is refused.
  if (lchkposPtPt(&m, &s_rec.textPoint) == 1 && !bclbGetMousePos(&m, BGB_sCSys.curZid)) return answer(item, BCD_CB_REFUSE);
  s_rec.textAngle = lfigGetPtPtAng(&s_rec.textPoint, &m);
  return answer(item, BCD_TAKE_NEXT);
}

// ---- the drawing ---------------------------------------------------------------------------------

struct Drawing {
  // What one drawing collects: the target sheet, the top figures to be grouped, and the union of
  // the measured texts, whose width gives the length of the whole text line.
  BGB_CSheet* sheet = nullptr;
  BGB_CZum* zum = nullptr;
  std::vector<B_FigNode*> listed;
  bool boxed = false;
  tagRAREA box{};
};

void listTop(Drawing& d, B_FigNode* f) {
  // Figures that already have a parent stay out of the list, so the final group is made from top
  // figures only.
  if (f && !accNodeParent(f)) d.listed.push_back(f);
}

// The text style of placeholders and commas.
B_CFormString styleOf(Drawing& d, const std::string& text, const tagRPT& at, double angle) {
  B_CFormString s;
  s.SetBuffData(text.c_str());
  s.attr.SetCurrent(112, d.zum, 1);
  s.attr.color = AGB_COLOR_DEFAULT;
  s.attr.flags &= 0x0FFFFFFFu;
  s.str = BGB_sCSys.word.GetStringAttr(3);
  s.str.x = at.x;
  s.str.y = at.y;
  s.str.angle = angle;
  // Alignment bits of the current style are cleared first. A leftward line is right-aligned, so
  // that its text grows away from the text point while staying readable.
  s.str.flags = (s.str.flags & ~(BSTR_ALIGN_RIGHT | BSTR_ALIGN_CENTRE)) | (leftward(s_rec.textAngle) ? uint32_t(BSTR_ALIGN_RIGHT) : 0u);
  return s;
}

// One text of the line: a measuring figure at P (angle 0) gives the width, the kept one stands
// at Q at the line's angle. The width advanced, or -1 when the text could not be made.
double putText(Drawing& d, const tagACD_UpdnSizeItem* it, const std::string& text, const tagRPT& P, const tagRPT& Q,
               double t) {
  auto make = [&](const tagRPT& at, double angle) -> B_FigNode* {
    // Measured sizes become annotations tied to their member and its point. Placeholders such as
    // 0x1001, and commas, which come with a null item, become plain strings.
    if (it && (it->kind == 0 || it->kind == 0x1000 || it->kind == 0x2000 || it->kind == 0x3000 || it->kind == 0x7000)) {
      tagACD_TextPlaceParm parm;
      parm.kind = 3;
      parm.x = at.x;
      parm.y = at.y;
      parm.x2 = it->point.x;
      parm.y2 = it->point.y;
      parm.member = it->member;
      parm.shoki = ZGB_sCSys.GetShoki(d.zum);
      parm.sizeType = 3;
      parm.flags[0] = 0, parm.flags[1] = 1, parm.flags[2] = 0;
      parm.angle = angle;
      return bobjCreate(d.sheet, 0x50070, ZBO_CREATE_TEXT, &parm, 1);
    }
    B_CFormString s = styleOf(d, text, at, angle);
    return bobjCreate(d.sheet, 112, 5, &s, 1);
  };
  // Both copies are made before either is measured. The one at angle 0 is needed because the
  // extent of a turned text is not its length: at 90 degrees the x extent would be the text
  // height.
  B_FigNode* measuring = make(P, 0);
  B_FigNode* kept = make(Q, t);
  tagRAREA a, b;
  if (!acmdUpdnHasExtent(measuring, &a) || !acmdUpdnHasExtent(kept, &b)) {
    if (alive(measuring)) bobjDelete(measuring, 0);
    return -1;
  }
  // An annotation keeps only its insertion point as its extent: its width is the box its text
  // takes on the sheet.
  tagRPT box[4];
  if (a.x2 <= a.x1 && bwoExistString(d.sheet, text.c_str(), P.x, P.y, 1, 0, box) == 1) {
    for (const tagRPT& c : box) {
      a.x1 = std::min(a.x1, c.x);
      a.x2 = std::max(a.x2, c.x);
    }
  }
  // The measuring copies lie side by side on a horizontal line, so the x extent of their union is
  // the length of all sizes and commas together.
  if (!d.boxed) d.box = a, d.boxed = true;
  else acmdUpdnUniteArea(&d.box, &a);
  bobjDelete(measuring, 0);
  listTop(d, kept);
  return a.x2 - a.x1;
}

bool makeSegment(Drawing& d, const tagRPT& a, const tagRPT& b, B_FigNode** out = nullptr) {
  B_CFormVctPt f = acmdUpdnForm(16, d.zum, 0, AGB_COLOR_DEFAULT, agbLineWidthMm(0.1), {a, b});
  B_FigNode* n = acmdUpdnCreateForm(d.sheet, f);
  if (!n) return false;
  listTop(d, n);
  if (out) *out = n;
  return true;
}

// The mark forms of the panel's shape at every mark point along the lead segment.
std::vector<B_CFormVctPt> markForms(BGB_CZum* zum, const tagRPT& g0, const tagRPT& g1, std::vector<bool>* filled) {
  std::vector<B_CFormVctPt> out;
  // Equal ends give no direction for the marks. The empty result makes acmdUpdnDrawMarks return 0,
  // which fails a drawing but is ignored by the preview.
  if (samePoint(g0, g1) || !s_rec.points) return out;
  const int shape = acmdUpdnSizeSortValue().shape;
  const double S = zum && zum->scaleDen > 0 ? zum->scaleDen : 1.0;
  const BGB_CFigAttrLeaderEx leader(BGB_sCSys);
  // Mark sizes follow the sheet scale, with 1 used when the scale is not positive. An arrow length
  // of 3 at scale 50 gives L = 150.
  const double L = S * leader.arrowLength, A = leader.arrowAngle;
  const double th = lfigGetPtPtAng(&g0, &g1);
  const int16_t w = agbLineWidthMm(0.1);
  // Steps back from the mark point against the given direction, so arrow strokes trail behind the
  // tip. For a lead at 0 degrees with L = 2 and A = 30, the two ends lie about 1.73 to the left of
  // P, one 1 above and one 1 below.
  auto polar = [](const tagRPT& p, double len, double deg) {
    return tagRPT{p.x - len * lcalcCos(deg), p.y - len * lcalcSin(deg)};
  };
  for (uint32_t i = 0; i < s_rec.points->GetSize(); ++i) {
    const tagRPT P = (*s_rec.points)[i];
    switch (shape) {
      case 0:
        // Two concentric forms per point, which is why two entries go into filled; forms and
        // filled have to stay the same length, as they are read by one index.
        out.push_back(acmdUpdnForm(64, zum, 0, AGB_COLOR_DEFAULT, w, {P, {P.x + 0.25 * S, P.y}}));
        out.push_back(acmdUpdnForm(64, zum, 0, AGB_COLOR_DEFAULT, w, {P, {P.x + 0.1 * S, P.y}}));
        if (filled) filled->insert(filled->end(), {false, false});
        break;
      case 1:
      case 3: {
        // Shapes 1 and 3 share the three points; shape 3 also closes the outline and is filled.
        B_CFormVctPt f = acmdUpdnForm(56, zum, 0, AGB_COLOR_DEFAULT, w, {polar(P, L, th - A), P, polar(P, L, th + A)});
        f.closed = shape == 3 ? 1 : 0;
        out.push_back(f);
        if (filled) filled->push_back(shape == 3);
        break;
      }
      case 2: {
        // A half arrow with one stroke. The sign of A changes for leftward leads so that the
        // stroke keeps to the same side on the sheet: above the line both for a lead at 0 and for
        // one at 180.
        const double phi = acmdUpdnIsLeftward(th) ? th + A : th - A;
        out.push_back(acmdUpdnForm(16, zum, 0, AGB_COLOR_DEFAULT, w, {P, polar(P, L, phi)}));
        if (filled) filled->push_back(false);
        break;
      }
      case 4: {
        // A filled square of side L centred on the point. Its corners are laid out upright and
        // then turned to the lead's direction.
        const double h = L / 2;
        std::vector<tagRPT> c = {{P.x - h, P.y - h}, {P.x + h, P.y - h}, {P.x + h, P.y + h}, {P.x - h, P.y + h}};
        B_CFormVctPt f = acmdUpdnForm(56, zum, 0, AGB_COLOR_DEFAULT, w, {});
        for (tagRPT& q : c) {
          tagRPT r;
          ltransTurnPt(&q, &P, th, &r);
          f.Add({r.x, r.y, 0});
        }
        f.closed = 1;
        out.push_back(f);
        if (filled) filled->push_back(true);
        break;
      }
      default: return {};
    }
  }
  return out;
}

}  // namespace

int acmdUpdnHasExtent(B_FigNode* f, tagRAREA* area) {
  if (!area) return 0;
  *area = tagRAREA{1e50, 1e50, -1e50, -1e50};
  // A zero width or height passes, which putText needs for annotations whose extent is a single
  // point. The area is preset inverted, so a figure that reports nothing fails the comparison.
  return alive(f) && bfigGetNodeArea(f, area) == 1 && area->x2 >= area->x1 && area->y2 >= area->y1 ? 1 : 0;
}

// An inverted preset area acts as neutral: uniting it with a real one gives the real one.
void acmdUpdnUniteArea(tagRAREA* a, const tagRAREA* b) {
  if (!a || !b) return;
  a->x1 = std::min(a->x1, b->x1);
  a->y1 = std::min(a->y1, b->y1);
  a->x2 = std::max(a->x2, b->x2);
  a->y2 = std::max(a->y2, b->y2);
}

// Deliberately separate limits from leftward(): this range is 95 to 275 with both ends excluded,
// compared with tolerance. At 92 degrees leftward() is true and this returns 0.
int acmdUpdnIsLeftward(double angle) { return lfigCmpr1D(angle, 95) > 0 && lfigCmpr1D(angle, 275) < 0 ? 1 : 0; }

// Serves preview and drawing alike. A null created list means preview only: the form is entered,
// no figure is made and the result is 1. Fill applies only to created figures, so a preview shows
// the outline.
int acmdUpdnCreateMarkFigure(BGB_CSheet* sheet, uint32_t kind, B_CFormVctPt* form, int fill, B_CListForm* preview,
                             std::vector<B_FigNode*>* created) {
  if (!form) return 0;
  form->kind = kind;
  if (preview) preview->Entry(*form);
  if (!created) return 1;
  B_FigNode* n = sheet ? bobjCreate(sheet, kind, 5, form, 1) : nullptr;
  if (!n) return 0;
  if (fill) {
    // A filled mark is painted in the default pen colour.
    B_FigAttrPaint paint;
    paint.penColor = AGB_COLOR_DEFAULT;
    paint.flags = BFIG_PAINT_PEN | 0x3;
    BOB_CAltAttrParm parm;
    parm.SetPaint(paint);
    if (bobjSend(n, BOB_MSG_ALT_ATTR_PUT, &parm) != 0) return 0;
  }
  if (!accNodeParent(n)) created->push_back(n);
  return 1;
}

// Returns 0 as soon as one mark fails; marks created before that stay in the created list.
int acmdUpdnDrawMarks(BGB_CSheet* sheet, const tagRLINE& lead, B_CListForm* preview, std::vector<B_FigNode*>* created) {
  if (!sheet) return 0;
  std::vector<bool> filled;
  std::vector<B_CFormVctPt> forms = markForms(sheet->zum, lead.s, lead.e, &filled);
  if (forms.empty()) return 0;
  for (size_t i = 0; i < forms.size(); ++i)
    if (!acmdUpdnCreateMarkFigure(sheet, forms[i].kind, &forms[i], filled[i] ? 1 : 0, preview, created)) return 0;
  return 1;
}

namespace {

int32_t draw(tagBCD_IF_Item* item) {
  tagACMD_UpdnSizeRec& r = s_rec;
  if (!r.items) return answer(item, 0x2000022);
  // Members can vanish between the picks and the drawing, so all are checked before the first
  // figure is made. Items flagged noMember have nothing to check.
  for (uint32_t i = 0; i < itemCount(); ++i) {
    const tagACD_UpdnSizeItem& it = (*r.items)[i];
    if (!it.noMember && !alive(it.member)) return answer(item, 0x2000022);
  }
  Shared& sh = shared();
  // The panel's latest values are fetched before sorting, so a change made after the last pick
  // still counts.
  if (panelOpen()) sh.panel->GetValues(&sh.values);
  Drawing d;
  d.sheet = acmdUpdnSheetOfNode(itemCount() ? (*r.items)[0].member : nullptr);
  if (!d.sheet) return answer(item, 0x2000022);
  d.zum = d.sheet->zum;
  // Folds a leftward angle by half a turn so the text is not upside down: 200 becomes 20 and 270
  // becomes 90, while 90 stays as it is. The direction itself is kept by the right alignment.
  const double t = leftward(r.textAngle) ? r.textAngle - 180 : r.textAngle;
  LAEAR_CMPFUNC cmp;
  // The comparison follows the side on which the text lies, so the sizes are sorted in the
  // direction in which the line leaves the run; the panel's order is applied on top of it.
  if (r.runMode) cmp = leftward(lfigGetPtPtAng(&r.runStart, &r.textPoint)) ? &acmdUpdnCompareXYDesc : &acmdUpdnCompareXY;
  else cmp = r.textPoint.x > r.runStart.x ? &acmdUpdnCompareX : &acmdUpdnCompareXDesc;
  const std::vector<tagACD_UpdnSizeItem> items = acmdUpdnSortedItems(cmp, sh.values.order);
  // P moves along an unturned line and Q is the same position on the sheet. In symbol mode the
  // text takes the height of the run, whatever height was picked.
  tagRPT P = r.runMode ? r.textPoint : tagRPT{r.textPoint.x, r.runStart.y};
  tagRPT Q = P;
  bool ok = true;
  {
    ACC_CMainDataGuard guard(0, 1);
    auto advance = [&](double w) {
      if (r.runMode) {
        // For a text angle of 200, P moves left by w and is then turned by 20 degrees about the
        // text point, which carries Q along direction 200. Turning P from the start each time
        // keeps rounding from adding up in Q.
        P.x += leftward(r.textAngle) ? -w : w;
        ltransTurnPt(&P, &r.textPoint, t, &Q);
      } else {
        P.x += r.textPoint.x > r.runStart.x ? w : -w;
        Q = P;
      }
    };
    for (size_t i = 0; i < items.size() && ok; ++i) {
      const double w = putText(d, &items[i], items[i].text, P, Q, t);
      if (w < 0) ok = false;
      else advance(w);
      // A comma goes between two sizes and not after the last one; its width counts towards the
      // line length like that of a size.
      if (ok && i + 1 < items.size()) {
        const double c = putText(d, nullptr, ",", P, Q, t);
        if (c < 0) ok = false;
        else advance(c);
      }
    }
    const double W = d.boxed ? d.box.x2 - d.box.x1 : 0;
    tagRPT g0{}, g1{};
    if (ok && r.runMode) {
      // The lead starts at the end farther from the text, so one segment covers the whole run.
      // With a run from 0 to 10 and the text at 14, the distances are 14 and 4, and the segment
      // goes from 0 to 14.
      const bool nearStart = lfigCmpr1D(distance(r.textPoint, r.runStart), distance(r.textPoint, r.runEnd)) <= 0;
      g0 = nearStart ? r.runEnd : r.runStart;
      g1 = r.textPoint;
      tagRPT under;
      // The line under the text uses the unfolded textAngle, because it has to follow the
      // direction in which the text grows, not the angle at which the letters stand.
      const tagRPT end{r.textPoint.x + W, r.textPoint.y};
      ltransTurnPt(&end, &r.textPoint, r.textAngle, &under);
      ok = makeSegment(d, g0, g1) && makeSegment(d, r.textPoint, under);
    } else if (ok) {
      // One horizontal line covers both the run and the text. With a run from 0 to 10 and a text 6
      // wide at 14 it ends at 20; with a text 4 wide at 3 it still reaches the run's end at 10.
      if (r.runStart.x < r.textPoint.x) {
        g0 = r.runStart;
        g1 = {std::max(r.runEnd.x, r.textPoint.x + W), r.runStart.y};
      } else {
        g0 = r.runEnd;
        g1 = {std::min(r.runStart.x, r.textPoint.x - W), r.runStart.y};
      }
      ok = makeSegment(d, g0, g1);
    }
    if (ok) ok = acmdUpdnDrawMarks(d.sheet, tagRLINE{g0, g1}, nullptr, &d.listed) == 1;
    if (ok) {
      // Only figures on the same sheet as the first listed one are grouped.
      std::vector<B_FigNode*> same;
      for (B_FigNode* f : d.listed)
        if (bfigGetNodeSheet(f) == bfigGetNodeSheet(d.listed.front())) same.push_back(f);
      tagBCD_InputItem* in = s_rec.host.inputItems ? &s_rec.host.inputItems[0] : nullptr;
      B_FigNode* anchor = in && alive(in->node) ? bfigNodeFounder(in->node) : nullptr;
      // A lone figure is used as it is, without a group around it.
      B_FigNode* result = same.size() == 1 ? same.front() : bobjGroup(336, static_cast<int>(same.size()), same.data());
      if (!result) {
        ok = false;
      } else if (anchor) {
        // The result joins the first member's place group and is also connected to that member's
        // founder node. If the first picked node is no longer alive, the figures stay without this
        // link.
        bpgPlaceGroupAttrAdd(anchor, result);
        auto* conn = new ZFG_CSetHGroupConnect();
        conn->Set(anchor, 0);
        conn->Add(result);
        bfigConnectTblEntry(conn, 1);
      }
    }
  }
  // Done after success and failure alike, so the points of this line do not carry over. The status
  // is also the same both ways; a failure differs only by its message.
  if (r.points) r.points->RemoveAll();
  bwndRedrawCmd(BGB_sCSys.curZid);
  if (!ok) return answer(item, 0x2000022, kNotDrawn);
  burPartition();
  return answer(item, 0x2000022);
}

// ---- the replay after an interruption --------------------------------------------------------------

bool replay() {
  tagACMD_UpdnSizeRec& r = s_rec;
  if (!workReady()) return false;
  std::vector<tagBCD_PickRec> picks;
  // In run mode the number of mark points limits the replay, so recorded picks beyond the accepted
  // sizes are not measured as sizes.
  const int n = r.runMode ? static_cast<int>(r.points->GetSize()) : r.host.pickCount;
  for (int k = 0; k < n && k < r.host.pickCount; ++k) picks.push_back(*r.host.pickList->GetAt(static_cast<uint32_t>(k)));
  // The picks were copied and the points counted above; clearing earlier would leave nothing to
  // replay. The text point and angle are not touched here and keep their recorded values.
  r.items->RemoveAll();
  r.points->RemoveAll();
  for (size_t k = 0; k < picks.size(); ++k) {
    const tagRPT p{picks[k].point.x, picks[k].point.y};
    tagBCLB_PickFig found;
    if (!acmdUpdnFindNextPick(picks[k].zid, picks[k].zid2, p, &found, nullptr)) return false;
    B_FigNode* used = nullptr;
    if (r.attached || r.lineMode) {
      used = acmdUpdnAddSizeOfSymbol(found.element, picks[k].zid, picks[k].zid2, p);
    } else {
      used = acmdUpdnAddSizeAtPick(found.fig, picks[k].zid, picks[k].zid2, p, 0);
      if (!used) used = acmdUpdnAddSizeAtPick(found.fig, picks[k].zid, picks[k].zid2, p, 1);
    }
    if (!used) return false;
    tagRPT lead = p;
    // Rebuilds the run in the order of the picks: the first fixes both ends, the second sets the
    // far end, and later crossings can only extend it. Going through them in another order could
    // give a different line.
    if (k == 0) {
      if (!acmdUpdnNearestCtrlPoint(found.fig, p, &lead)) {
        removeLastItem();
        return false;
      }
      r.runStart = r.runEnd = lead;
    } else if (r.runMode && k == 1) {
      tagRPT c;
      if (acmdUpdnNearestCtrlPoint(found.fig, p, &c)) lead = c;
      r.runEnd = lead;
    } else if (r.runMode) {
      if (!acmdUpdnNearestCrossPoint(found.element, r.runStart, r.runEnd, &p, &lead)) {
        removeLastItem();
        return false;
      }
      const tagRLINE run{r.runStart, r.runEnd};
      tagRPT near;
      const uint32_t code = lptNearToSeg(&lead, &run, &near);
      if (code == LFIG_POS_BEFORE) r.runStart = lead;
      else if (code == LFIG_POS_BEYOND) r.runEnd = lead;
    }
    (*r.items)[itemCount() - 1].leadPoint = lead;
    r.points->Add(lead);
  }
  acmdUpdnJoinSizeTexts(r.joined, 0);
  return true;
}

// Creates only what is missing, so it can be called on resume without losing work that survived
// the suspension.
void makeWork() {
  if (!s_rec.items) s_rec.items = new ACD_UpdnSizeItems(10, 10);
  if (!s_rec.joined) s_rec.joined = new CString();
  if (!s_rec.points) s_rec.points = new B_CAEAR<tagRPT>(10, 10);
}

// ---- the preview ---------------------------------------------------------------------------------

// The joined text at a point as the preview shows it, right-aligned when asked.
void previewText(B_CListForm* list, BGB_CSheet* sheet, const tagRPT& at, double angle, bool right, bool reverse) {
  CString text;
  acmdUpdnJoinSizeTexts(&text, reverse ? 1 : 0);
  // Nothing to outline without text, for example when the last size has been undone.
  if (text.IsEmpty()) return;
  B_CFormString s(text.GetString());
  s.attr.SetCurrent(112, sheet->zum, 1);
  s.attr.color = AGB_COLOR_DEFAULT;
  s.str = BGB_sCSys.word.GetStringAttr(3);
  s.str.x = at.x;
  s.str.y = at.y;
  s.str.angle = angle;
  s.str.flags = (s.str.flags & ~(BSTR_ALIGN_RIGHT | BSTR_ALIGN_CENTRE)) | (right ? uint32_t(BSTR_ALIGN_RIGHT) : 0u);
  tagRPT box[4];
  // The string is measured but not entered in the list; only its box goes in, with the first
  // corner repeated to close the outline.
  if (bwoExistString(sheet, s.text.c_str(), at.x, at.y, 1, angle, box) != 1) return;
  // The text as its outline in the rubber band.
  B_CFormVctPt f = acmdUpdnForm(56, sheet->zum, 0, AGB_COLOR_DEFAULT, agbLineWidthMm(0.1), {box[0], box[1], box[2], box[3], box[0]});
  list->Entry(f);
}

void previewLead(B_CListForm* list, BGB_CSheet* sheet, const tagRPT& tp, bool* textShown) {
  tagACMD_UpdnSizeRec& r = s_rec;
  const int16_t w = agbLineWidthMm(0.1);
  BGB_CZum* zum = sheet->zum;
  *textShown = true;
  // The preview draws the run and the lead from its nearer end as two segments, where draw makes a
  // single one.
  tagRPT g0 = r.runStart, g1 = tp;
  if (r.runMode && !samePoint(r.runStart, r.runEnd)) {
    const tagRLINE run{r.runStart, r.runEnd};
    tagRPT near;
    const uint32_t code = lptNearToSeg(&tp, &run, &near);
    if (code == LFIG_POS_BEFORE) g0 = r.runStart;
    else if (code == LFIG_POS_BEYOND) g0 = r.runEnd;
    else g0 = g1 = r.runEnd, *textShown = false;
    list->Entry(acmdUpdnForm(16, zum, 0, AGB_COLOR_DEFAULT, w, {r.runStart, r.runEnd}));
  } else if (!r.runMode) {
    g1 = {tp.x, r.runEnd.y};
  }
  list->Entry(acmdUpdnForm(16, zum, 0, AGB_COLOR_DEFAULT, w, {g0, g1}));
  acmdUpdnDrawMarks(sheet, tagRLINE{g0, g1}, list, nullptr);
}

BGB_CSheet* previewSheet() {
  // Both previews stop quietly when there is no sheet, so they may be called before the first size
  // exists.
  if (!workReady() || !itemCount() || s_rec.host.pickCount < 1) return nullptr;
  return acmdUpdnSheetOfNode((*s_rec.items)[0].member);
}

}  // namespace

tagACMD_UpdnSizeRec& acmdUpdnSizeRecord() { return s_rec; }

// Returns the live values while the panel has a window, otherwise those last saved.
tagACD_UpdSizeSortValue acmdUpdnSizeSortValue() {
  Shared& sh = shared();
  if (panelOpen()) sh.panel->GetValues(&sh.values);
  return sh.values;
}

int acmdUpdnSizeSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  // These conditions only limit what can be picked; acmdUpdnSizePickCheck afterwards looks at the
  // element under the pick and decides the mode.
  for (uint32_t k : {56u, 368u, 336u, 16u, 24u, 32u, 64u, 72u, 80u, 88u, 1280u, 1536u, 1282u, 1283u, 1520u})
    BGB_sCSel.AddSelFigCnd(k, 1);
  BGB_sCSel.SetPickMode(2);
  if (rec && rec->inputItems) {
    rec->inputItems[rec->curInput].words[4] = 0;
    rec->inputItems[rec->curInput].words[5] = 2;
  }
  return 0;
}

int acmdUpdnSizePickCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (BGB_sParmData.eventWord & 0x200) return BCD_CB_REFUSE;
  // Cleared first, so that a refused pick leaves no symbol mode behind. runMode needs no reset
  // here because every accepting path sets it.
  s_rec.attached = nullptr;
  s_rec.lineMode = 0;
  if (!rec || !rec->inputItems) return BCD_CB_REFUSE;
  const tagBCD_InputItem& in = rec->inputItems[rec->curInput];
  if (!bclbZidExistChk(in.zid) || !alive(in.node)) return BCD_CB_REFUSE;
  B_FigNode* top = in.node;
  const tagRPT p{in.point.x, in.point.y};
  B_FigNode* e = acmdUpdnElementAt(top, p);
  if (!e) e = top;
  const uint16_t ek = kind16(e);
  if (ek == 16 || ek == 24 || ek == 32 || ek == 56 || ek == 64 || ek == 72 || ek == 112) {
    B_FigNode* owner = e != top ? accNodeParent(e) : nullptr;
    // The connection may hang on the group or on the element itself; the group's is preferred.
    B_FigNode* m = owner ? bfigGetConnect(owner, 7) : nullptr;
    if (!alive(m)) m = bfigGetConnect(e, 7);
    if (alive(m)) {
      s_rec.runMode = 0;
      s_rec.attached = m;
      return 0;
    }
    // If the picked element has no member but another part of the same top figure does, the pick
    // is ambiguous and is refused.
    bool childAttached = false;
    for (BFG_CWalkNode walk(top, 48, -1); B_FigNode* n = walk.Next();)
      if (n != top && alive(bfigGetConnect(n, 7))) childAttached = true;
    if (owner && childAttached) return BCD_CB_REFUSE;
  }
  ACC_CUpdnLineInfo info;
  if (accUpdnLineAnalyze(&info, e, 0)) {
    if (info.attr) {
      s_rec.lineMode = 1;
      s_rec.runMode = 0;
      return 0;
    }
  }
  // A line figure that is neither attached nor recognised as a rise/drop line is still accepted;
  // with both marks unset, firstPick measures it at the pick as it does for members.
  const uint16_t k = kind16(top);
  if (k == 16 || k == 24 || k == 32 || k == 56 || k == 336 || k == 368) {
    s_rec.runMode = 0;
    return 0;
  }
  if (k == 1280 || k == 1536) {
    uint16_t code = 0;
    if (!acmdUpdnMemberCode(top, &code)) return BCD_CB_REFUSE;
    const std::vector<tagRPT3> pts = accFigPoints(top);
    if (code == 0 || code == 0x1000 || code == 0x2000 || code == 0x3000) {
      if (pts.size() < 2) return BCD_CB_REFUSE;
      // Only x and y are compared, so a member standing upright in plan collapses to one point and
      // cannot start a run.
      const tagRPT a{pts[0].x, pts[0].y}, b{pts[1].x, pts[1].y};
      if (samePoint(a, b)) return BCD_CB_REFUSE;
      s_rec.runMode = 1;
      return 0;
    }
    if (code == 0x1050 || code == 0x1150 || code == 0x2050 || code == 0x7050) {
      // These codes have no plain pair of end points to test, so the size at the pick is measured:
      // it has to be an end of the member, and its outer points have to differ in plan.
      tagZFG_BziGetSizeParm q;
      q.pt = p;
      q.zid = in.zid;
      q.sheetWord = rec->pickZid2;
      const int16_t a = zfigBziGetSize(top, 1, 1, &q, nullptr);
      const tagRPT a0{q.p[0].x, q.p[0].y}, a2{q.p[2].x, q.p[2].y};
      if ((a == ZFG_SIZE_END || a == ZFG_SIZE_END0) && !samePoint(a0, a2)) {
        s_rec.runMode = 1;
        return 0;
      }
    }
  }
  return BCD_CB_REFUSE;
}

int acmdUpdnSizeBack1(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return acmdUpdnUndoLastSize(); }

// The first size belongs to input 1, so going back within input 2 stops when only that one is
// left.
int acmdUpdnSizeBack2(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return itemCount() > 1 ? acmdUpdnUndoLastSize() : 0; }

int acmdUpdnSizePreview(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_CSheet* sheet = previewSheet();
  tagRPT m;
  if (!sheet || !bclbGetMousePos(&m, BGB_sCSys.curZid)) return 0;
  tagACMD_UpdnSizeRec& r = s_rec;
  tagRPT tp = m;
  // Mirrors textPointInput, so the rubber band shows the point that a click would give.
  if (r.runMode && !samePoint(r.runStart, r.runEnd)) lptVertToLine(&m, &r.runStart, &r.runEnd, &tp);
  if (!r.runMode) tp.y = r.runStart.y;
  const double a = lfigGetPtPtAng(&r.runStart, &tp);
  bool right = tp.x < r.runStart.x;
  // A vertical lead has no left or right side, so rounding in x could flip the text. The two cases
  // are fixed the same way as in leftward(): 90 counts as rightward, 270 as leftward.
  if (lfigCmprAng(a, 90) == 0) right = false;
  else if (lfigCmprAng(a, 270) == 0) right = true;
  // The text is reversed when exactly one of the two holds: it is right-aligned, or order is 0
  // with a leftward lead. A lead at 180 gives no reversal for order 0 and a reversal for other
  // orders.
  const bool reverse = right != (acmdUpdnSizeSortValue().order == 0 && leftward(a));
  B_CListForm list;
  bool textShown = true;
  previewLead(&list, sheet, tp, &textShown);
  if (textShown) previewText(&list, sheet, tp, 0, right, reverse);
  brubberDraw(BGB_sCSys.curZid, &list, 0, 0);
  return 0;
}

int acmdUpdnSizePreviewAngle(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_CSheet* sheet = previewSheet();
  tagRPT m;
  if (!sheet || !bclbGetMousePos(&m, BGB_sCSys.curZid)) return 0;
  tagACMD_UpdnSizeRec& r = s_rec;
  double a = lfigGetPtPtAng(&r.textPoint, &m);
  const bool right = leftward(a);
  // Same folding as in draw: a mouse direction of 200 shows the text at 20 degrees, right-aligned.
  if (right) a -= 180;
  const bool reverse = right != (acmdUpdnSizeSortValue().order == 0 && leftward(lfigGetPtPtAng(&r.runStart, &r.textPoint)));
  B_CListForm list;
  bool textShown = true;
  previewLead(&list, sheet, r.textPoint, &textShown);
  previewText(&list, sheet, r.textPoint, a, right, reverse);
  brubberDraw(BGB_sCSys.curZid, &list, 0, 0);
  return 0;
}

// Single entry point for all phases. Events that bclbWizdStart has settled itself are answered
// before the phase switch, after pending panel changes have been flushed.
int acmdUpdnSizeStep(tagBCD_IF_Item* item) {
  Shared& sh = shared();
  tagBCD_WIZD_Save* w = &s_rec.host;
  const int a = bclbWizdStart(item, w);
  if (a == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (a != 0) {
    if (panelOpen()) sh.panel->FlushChange();
    return answer(item, a);
  }
  // Going back is handled ahead of the input switch; otherwise the event would reach a pick
  // handler as if it were a new point.
  if (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & kFlagBack))
    return answer(item, w->inputGiven != 3 && w->inputGiven > w->pickCount ? 0x10000000 : 0x2000001);
  switch (item->counter) {
    case BCD_PHASE_START:
      // The work objects have to exist before they are cleared. The panel is created once per run
      // and takes up the values and rectangle kept in Shared.
      makeWork();
      s_rec.items->RemoveAll();
      *s_rec.joined = "";
      acmdUpdnLoadUnitFlag(BGB_sCSys.curZid);
      s_rec.runMode = 0;
      s_rec.lineMode = 0;
      s_rec.points->RemoveAll();
      if (!sh.panel) {
        sh.panel = new ACD_UpdSizeSort();
        sh.panel->SetRectPtr(&sh.panelRect);
      }
      showPanel();
      return answer(item, 0x2000021);
    case BCD_PHASE_INPUT: {
      const uint32_t flags = BGB_sParmData.eventWord;
      switch (w->curInput) {
        case 0: return firstPick(item);
        case 1:
          // The end flag is tested first and leads on to the text point. The cycle word shares no
          // bit with the two masks above it, so it gets through to its own comparison.
          if (flags & kFlagEnd) return answer(item, bcdMove(1));
          if (flags & 0x8000200) return answer(item, BCD_CB_REFUSE);
          if (flags == kWordCycle) {
            cyclePlaceholder();
            // The same answer as for a rejected pick: the placeholder has changed, but no new size
            // is taken.
            return answer(item, BCD_CB_REFUSE);
          }
          return furtherPick(item);
        case 2: return textPointInput(item);
        case 3: return textAngleInput(item);
        default: return draw(item);
      }
    }
    case BCD_PHASE_EXEC: return draw(item);
    case BCD_PHASE_END:
      // Has to come before freeWork, which deletes the list of members whose highlight is being
      // removed.
      unhighlightAll();
      freeWork(true);
      if (sh.panel) {
        // Values are read while the window still exists, because panelOpen is false once it is
        // destroyed; they then serve as the starting values of the next run.
        if (panelOpen()) sh.panel->GetValues(&sh.values);
        sh.panel->DestroyWindow();
        delete sh.panel;
        sh.panel = nullptr;
      }
      return answer(item, 0x2000023);
    case BCD_PHASE_SUSPEND: {
      // The panel is only hidden, so its settings survive until showPanel brings it back on
      // resume.
      if (panelOpen()) ShowWindow(sh.panel->GetSafeHwnd(), SW_HIDE);
      unhighlightAll();
      const int32_t r = answer(item, 0x2000024);
      // The work stays with the record; it is found again by the replay.
      return r;
    }
    case BCD_PHASE_RESUME: {
      if (sh.panel) showPanel();
      makeWork();
      // If a recorded pick can no longer be found or measured, replay returns false and the
      // command answers with the other status rather than going on with an incomplete list.
      return answer(item, replay() ? 0x2000025 : 0x10000000);
    }
    default: return 0;
  }
}

ACMD_STEP(updownsy, 502, acmdUpdnSizeStep);
