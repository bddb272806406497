// "slattr" step 501: the run size change (see ACMDSLAT.h). The step takes the first and the last
// member of the run, opens the size panel, and changes every member of the run.
#include "ACMDSLAT.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ACC_FigNode.h"
#include "ACD_SLAT.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "brubberdel.h"
#include "bsel.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "ventui.h"
#include "zbzi.h"
#include "zchain.h"
#include "zfg_sizechg.h"

// Drives the interactive size change of a run as a state machine: the host calls one step function
// again and again, and the phase counter and current input decide what happens. Inputs 0 and 1
// take the two end members, input 2 waits on the size panel, and input 3 borrows sizes from
// another member before going back to the panel. The change then cuts the end members where needed
// and remakes the run in order. The settings and state records carry everything between calls and
// are also filled and read by the panels, pick callbacks and engines, so their values must stay
// valid from one call to the next.
ACMD_SOURCE_INFO(".\\ACD\\ACMDSLAT.cpp");

tagACD_SlatData acdSlatData;
tagACD_SlatState acdSlatState;

namespace {

constexpr int32_t kNext1 = BCD_TAKE_NEXT;
constexpr int32_t kNext2 = bcdTake(2);
constexpr int32_t kBack = 0x2000001;
// Back to the previous input (the host's "one input back"; its 0x2000001 backs out to the first
// input), plain and with a redraw.
constexpr int32_t kBackOne = 0x082FFFFF;
constexpr int32_t kBackOneRedraw = 0x482FFFFF;
constexpr int32_t kResumeRefused = 0x082FFFFF;
constexpr uint32_t kBackFlag = 0x20000;
constexpr uint32_t kPanelEnded = 0x400;

// The step's record: the host part and the step's own work area, 688 bytes together.
struct SlatStepRecord {
  tagBCD_WIZD_Save host;
  uint8_t own[688 - sizeof(tagBCD_WIZD_Save)];
};
// Guards the subtraction above: padding after the host part would make the record larger than the
// 688 bytes that acmdBuildStepRecord is told about.
static_assert(sizeof(SlatStepRecord) == 688);
AcmdStepTables<4> s_tables;

// The four input entries are in curInput order, so entry 0 belongs to case 0 of the step's switch,
// and so on. s_tables must stay declared above this record, because statics in one file are
// initialised in order of declaration and the builder receives the tables.
SlatStepRecord s_rec = [] {
  SlatStepRecord r{};
  acmdBuildStepRecord(r.host, acmdSteps_slattr, sizeof(SlatStepRecord), {},
                      {{.guidance = 16931, .pick = {1, 0, 0, 3}, .pickCallback = &acmdSlatUnmarkFirst,
                        .inputMode = 0x100, .selMode = 1, .selCond = &acmdSelDuctsPipes,
                         .pickFilter = &acmdSlatPickFirst},
                       {.kind = 2, .guidance = 16932, .pickHost1 = 0x00FF0500, .inputMode = 0x101,
                         .drag = &acmdSlatShowCutMarks, .inputFunc2 = &acmdSlatRubberCutMark, .selMode = 1,
                         .selCond = &acmdSelDuctsPipesNoReset, .pickFilter = &acmdSlatPickLast},
                       {.kind = 6, .promptWord = 1, .guidance = 16939, .pickHost1 = 0x00FF0700, .inputMode = 0x100},
                       {.guidance = 16898, .pickHost1 = 0x00FF0700, .inputMode = 0x100, .selMode = 1,
                         .selCond = &acmdSelDuctsPipes, .pickFilter = &acmdSlatPickSizeMember}}, s_tables);
  return r;
}();

ACD_SLAT* s_display = nullptr;
ACD_SLAT_SET* s_size = nullptr;
RECT s_rect{0, 0, 0, 0};

// The member initialiser stores the old status word before the constructor body sets 1, and the
// destructor puts it back on every return path of the step.
struct ModeGuard {
  int32_t kept = ZGB_sCSys.statusWord;
  ModeGuard() { ZGB_sCSys.statusWord = 1; }
  ~ModeGuard() { ZGB_sCSys.statusWord = kept; }
};

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

void unmark(B_FigNode* n) {
  if (alive(n)) bdspVivid(n, 0x10000, 0);
}
void mark(B_FigNode* n) {
  if (alive(n)) bdspVivid(n, 0x10001, 0);
}

// Only the window goes; the panel object stays, so lastTaken can still read its values afterwards
// and openDisplay can show it again.
void closeDisplay() {
  if (s_display && s_display->HasWindow()) s_display->DestroyWindow();
}
void openDisplay() {
  if (!s_display) return;
  s_display->Open(ACD_SLAT_TEMPLATE, accMainWnd(), &acdSlatData);
  accFocusMainWnd();
}

// Each window is destroyed before its object is deleted. The pointers are then cleared, so a
// second call does nothing and the start phase knows to make new panels.
void destroyPanels() {
  if (s_display) {
    if (s_display->HasWindow()) s_display->DestroyWindow();
    delete s_display;
    s_display = nullptr;
  }
  if (s_size) {
    if (s_size->HasWindow()) s_size->DestroyWindow();
    delete s_size;
    s_size = nullptr;
  }
}

// Gives 0 when the query fails or the returned record is too short to be read as ZBA_Basic. The
// query is freed on both paths, after the kind has been copied out.
int classWord(B_FigNode* m) {
  ZFG_BziAttrQuery q;
  q.code = BZA_BASIC;
  int cls = 0;
  if (bobjSend(m, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data && q.dataBytes >= sizeof(ZBA_Basic))
    cls = static_cast<const ZBA_Basic*>(q.data)->kind;
  zfigBziAttrQueryFree(&q);
  return cls;
}

bool isKnownMember(B_FigNode* m) {
  for (uint32_t msg : {ZFG_MSG_IS_RECT_DUCT, ZFG_MSG_IS_ROUND_DUCT, ZFG_MSG_IS_PIPE, ZFG_MSG_IS_TWIN_TUBE,
                       ZFG_MSG_IS_REIB_PIPE, ZFG_MSG_IS_SHEATH_PIPE, ZFG_MSG_IS_RECT_SLEEVE, ZFG_MSG_IS_ROUND_SLEEVE})
    if (bobjSend(m, msg, nullptr) == 1) return true;
  return false;
}

void endRun() {
  acdSlatState.first = acdSlatState.last = nullptr;
  acdSlatState.startPiece = acdSlatState.endPiece = nullptr;
  acdSlatState.point2Stored = 0;
}

// Input 1 was taken: the settings take the display panel's values and the size panel opens.
int32_t lastTaken() {
  tagACD_SlatState& st = acdSlatState;
  tagACD_SlatData& d = acdSlatData;
  // Sizes borrowed from a member for an earlier run must not carry over into this one.
  d.entered1 = d.entered2 = 0;
  if (!isKnownMember(st.last)) {
    unmark(st.last);
    return BCD_ASK_AGAIN;
  }
  d.sameMember = st.first == st.last ? 1 : 0;
  closeDisplay();
  if (s_display) s_display->GetData(&d);
  // Set after GetData has filled the record, so the picked member's kind wins over whatever the
  // panel left there. kindCopy keeps that kind when the size panel later changes d.kind.
  d.kind = st.firstKind;
  d.kindCopy = st.firstKind;
  d.mode = 0;
  st.point2Stored = 0;
  const uint16_t fk = static_cast<uint16_t>(accFigNodeKindEx(st.first) & 0xFFFF);
  // Both tests must hold: kind 0x1000 on figure kind 0x500 gives 1, the same kind on figure kind
  // 0x600 gives 0.
  d.shapeSwitch = (st.firstKind == 0x0000 || st.firstKind == 0x1000) && fk != 0x600 ? 1 : 0;
  // The size panel opens with the run (this host hands a panel input to the step only with an
  // event, so the panel opens as the last member is taken).
  if (!acmdSlatOpenSizePanel()) return BCD_ASK_AGAIN;
  return kNext1;
}

// Makes the end call itself and returns its answer, so callers return that directly; passing it
// through the step's end helper would end the input twice. A failed class query gives 0, which
// matches neither code, and the kind then stays as it is.
int32_t backToLast(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  tagACD_SlatState& st = acdSlatState;
  const int cls = classWord(st.first);
  if (cls == 0x90 || cls == 0x6090) st.firstKind = acdSlatData.kind = 0;
  if (st.first != st.last && st.startEnd >= 0) unmark(st.first);
  openDisplay();
  const int r = bclbWizdEndTrue(item, rec, kBackOne, 0, 0);
  if (st.first == st.last) mark(st.first);
  return r;
}

// The size member of input 3: its sizes at the end nearest to the pick become the entered sizes.
void takeSizeMember(tagBCD_WIZD_Save* rec) {
  tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  double a = 0, b = 0;
  // The locals are copied only on success, so a member without usable ends leaves the earlier
  // entered sizes in place.
  if (acmdSlatNearestEndSizes(it.node, tagRPT{it.point.x, it.point.y}, &a, &b)) {
    acdSlatData.entered1 = a;
    acdSlatData.entered2 = b;
  }
}

// A round end member of the run that a conversion leaves as it is (a fixed leg joined to the
// run's end).
bool keptAtConversion(B_FigNode* m, size_t i, size_t count) {
  // In a run of three, indexes 0 and 2 are ends and 1 is not; in a run of one, index 0 is both
  // ends.
  const bool end = i == 0 || i + 1 == count;
  return (accFigNodeKindEx(m) & 0xFFFF) == 0x500 && acdSlatData.mode == 1 && end &&
         bobjSend(m, ZFG_MSG_IS_ROUND_TO_RECT, nullptr) == 1 && bobjSend(m, ZFG_MSG_IS_FIXED_LEG, nullptr) == 1;
}

// Phase 1300: the change.
int32_t changeRun() {
  tagACD_SlatState& st = acdSlatState;
  tagACD_SlatData& d = acdSlatData;
  unmark(st.first);
  acmdSlatRemoveCutMarks();
  // A panel that ended in any other way leaves the members untouched, but by now the highlight and
  // cut marks are already gone.
  if (st.endCode != ACD_SLAT_END_OK) return ACMD_ANS_EXEC;
  std::vector<B_FigNode*> changed;
  std::vector<ZFG_CChkFlngPos> flanges;
  if (d.sameMember) {
    B_FigNode* piece = st.first;
    if (st.startCut) {
      // The start mark's first point is compared with both points of the end mark, since the two
      // marks may run in opposite directions. A match means there is no length between them to
      // change.
      if (lchkposPtPt(&st.startMark[0], &st.endMark[0]) == 1 || lchkposPtPt(&st.startMark[0], &st.endMark[1]) == 1)
        return ACMD_ANS_EXEC;
      piece = acmdSlatCutSingle();
    }
    // The record is made from the uncut member or the piece between the marks, and before the size
    // changes, because the warnings compare against the old joints.
    if (piece) flanges.emplace_back(piece);
    if (!piece || !acmdSlatChangeMember(piece, 0, nullptr, &changed)) {
      ACMD_ERR(st.startCut ? 0x345 : 0x356);
      return -ACD_SLAT_ERR_MEMBER;
    }
  } else {
    std::vector<B_FigNode*>& run = st.run;
    if (run.empty()) return -ACD_SLAT_ERR_RUN;
    if (st.startCut && !st.startOnEnd) {
      // The cut needs a neighbour to tell the inside piece from the outside one, hence at least
      // two members. The inside piece replaces run.front(), so the loop below changes only that
      // part.
      if (run.front() != st.first || run.size() < 2) return -ACD_SLAT_ERR_RUN;
      st.startPiece = acmdSlatCutMember(run.front(), st.startMark, run[1], &run.front());
      if (!st.startPiece) return -ACD_SLAT_ERR_RUN;
    }
    if (st.endCut && !st.endOnEnd) {
      if (run.back() != st.last || run.size() < 2) return -ACD_SLAT_ERR_RUN;
      // In a run of two, the neighbour run[size - 2] is run.front(), which after a start cut is
      // already the inside piece and no longer the member that was picked.
      st.endPiece = acmdSlatCutMember(run.back(), st.endMark, run[run.size() - 2], &run.back());
      if (!st.endPiece) return -ACD_SLAT_ERR_RUN;
    }
    // Every record is made before the first member changes: a member that moves leaves the
    // joints of its neighbours.
    for (B_FigNode* m : run) flanges.emplace_back(m);
    for (size_t i = 0; i < run.size(); ++i) {
      B_FigNode* m = run[i];
      if (keptAtConversion(m, i, run.size())) continue;
      // The first member gets index -1, meaning no neighbour before it; member 2 gets 1. Going in
      // run order means that the neighbour a member is turned to has already been handled. The
      // first refusal ends the loop, and the warnings are not reached.
      if (!acmdSlatChangeMember(m, static_cast<int>(i) - 1, &run, &changed)) {
        ACMD_ERR(0x39E);
        return -ACD_SLAT_ERR_MEMBER;
      }
    }
  }
  acmdSlatShowWarnings(changed, flanges);
  return ACMD_ANS_EXEC;
}

}  // namespace

ACD_SLAT* acmdSlatDisplayPanel() { return s_display; }
ACD_SLAT_SET* acmdSlatSizePanel() { return s_size; }

void acmdSlatReset() {
  destroyPanels();
  acmdSlat2Reset();
  acdSlatState = tagACD_SlatState{};
  acdSlatData = tagACD_SlatData{};
}

B_FigNode* acmdSlatFirstMember() { return acdSlatState.first; }

// Works by putting the trial values into the shared records, because the engines read their sizes
// from there, and restoring both records before returning. A caller therefore sees no change in
// settings whatever the answer.
bool acmdSlatRunTakesSize(const tagACD_SlatData& trial) {
  tagACD_SlatState& st = acdSlatState;
  tagACD_SlatData& d = acdSlatData;
  const tagACD_SlatData kept = d;
  const int16_t keptKind = st.firstKind;
  d.kind = trial.kind;
  d.mode = trial.mode;
  d.heightBase = trial.heightBase;
  d.new1 = trial.new1;
  d.new2 = trial.new2;
  st.firstKind = trial.kind;
  std::vector<B_FigNode*> single{st.first};
  // Both choices are vectors of the same type, so the reference binds to one of them without a
  // copy. The one-member list is used also when no run has been collected.
  const std::vector<B_FigNode*>& run = d.sameMember || st.run.empty() ? single : st.run;
  acmdSlatDryRun(true);
  bool refused = false;
  // Members that the real change would leave alone are passed over, so they cannot cause a
  // refusal.
  for (size_t i = 0; i < run.size(); ++i)
    if (!keptAtConversion(run[i], i, run.size()) &&
        !acmdSlatChangeMember(run[i], static_cast<int>(i) - 1, d.sameMember ? nullptr : &run, nullptr))
      refused = true;
  // Must run even after a refusal, since it also switches the dry run off; left on, the next real
  // change would alter nothing. Its answer adds members that would come out at other sizes than
  // asked.
  if (acmdSlatDryRun(false)) refused = true;
  d = kept;
  st.firstKind = keptKind;
  return !refused;
}

int acmdSlatChangeMember(B_FigNode* member, int prevIndex, const std::vector<B_FigNode*>* run,
                         std::vector<B_FigNode*>* changed) {
  if (!member) return 0;
  tagACD_SlatData& d = acdSlatData;
  const double keep1 = d.new1, keep2 = d.new2;
  // The kind comes from the run's first member, so the zero rule below treats the whole run alike;
  // the member itself counts only when no first member is set.
  const uint16_t kind = zfigBziKindCode(acdSlatState.first ? acdSlatState.first : member);
  // Outside design mode a size of 0 is made as 1 (refrigerant pairs excepted).
  if (AGB_sCSys.GetSekkeiMode() == 0 && kind != 0x3000 && kind != 0x7000) {
    // With kind 0x0000, sizes 300 and 0 become 300 and 1; with kind 0x1000 the second size stays
    // 0.
    if (d.new1 == 0) d.new1 = 1;
    if (d.new2 == 0 && (kind == 0x0000 || kind == 0x4000)) d.new2 = 1;
  }
  const int r = acmdSlatChangeBziSize(member, prevIndex, run, changed);
  // The substitute of 1 lasts for this call only, so the settings keep the 0 that was entered and
  // the next member starts from it again.
  d.new1 = keep1;
  d.new2 = keep2;
  return r;
}

int acmdSelDuctsPipes(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  // Clearing first keeps conditions from an earlier input from adding to these two.
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  if (rec && rec->inputItems) rec->inputItems[rec->curInput].words[0] = 0;
  return 0;
}

// Same conditions as acmdSelDuctsPipes, but the current input's words[0] keeps its value.
int acmdSelDuctsPipesNoReset(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  return 0;
}

// Does not clear the conditions already set, so members become selectable in addition to them.
int acmdAddSelDuctsPipes(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  if (rec && rec->inputItems) rec->inputItems[rec->curInput].words[0] = 0;
  return 0;
}

int acmdSlatUnmarkFirst(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  // The identifier is checked before the stored pointer is used, as the figure may have been
  // deleted since the pick. The pointer is cleared in either case.
  if (bclbZidExistChk(acdSlatState.firstZid)) unmark(acdSlatState.first);
  acdSlatState.first = nullptr;
  return 0;
}

int acmdSlattrStep501(tagBCD_IF_Item* item) {
  ModeGuard mode;
  tagBCD_WIZD_Save* rec = &s_rec.host;
  tagACD_SlatState& st = acdSlatState;
  tagACD_SlatData& d = acdSlatData;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) {
    // The flag is cleared as soon as the message is shown, so it appears once.
    if (st.messagePending) {
      bmsgSet(ACD_SLAT_MSG_NOT_RUN, 4, nullptr, 0);
      bmsgDispMsgBox(0);
      st.messagePending = 0;
    }
    return bclbWizdEndTrue(item, rec, a, 0, 0);
  }
  const bool back = (BGB_sParmData.eventWord & kBackFlag) != 0 && BGB_sParmData.eventWord != 0x10001;
  auto end = [&](int32_t word) {
    // Error values travel as negative words: -ACD_SLAT_ERR_MEMBER leaves as ACMD_ANS_EXEC with
    // 0x2103000F in the fourth argument. The back words are positive even with the redraw bit, so
    // they pass through unchanged.
    if (word < 0 && word != ACMD_ANS_FALSE) return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, -word, 0);
    return bclbWizdEndTrue(item, rec, word, 0, 0);
  };
  switch (item->counter) {
    case BCD_PHASE_START:
      endRun();
      if (!s_display) {
        s_display = new ACD_SLAT(nullptr);
        // Both panels are given the same rectangle, s_rect, which outlives them.
        s_display->SetRectPtr(&s_rect);
      }
      if (!s_size) {
        s_size = new ACD_SLAT_SET(bwndGetMainFrame());
        s_size->SetRectPtr(&s_rect);
      }
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      switch (rec->curInput) {
        case 0:
          if (back) return end(kBack);
          openDisplay();
          st.firstZid = rec->inputItems[0].zid;
          st.messagePending = 0;
          return end(kNext1);
        case 1:
          if (back) {
            closeDisplay();
            return end(kBack);
          }
          st.last = rec->inputItems[1].node;
          return end(lastTaken());
        case 2:
          if (back) {
            if (s_size) {
              s_size->Release();
              s_size->GetData(&d);
            }
            return backToLast(item, rec);
          }
          if (BGB_sParmData.eventWord & kPanelEnded) {
            if (!s_size) return end(BCD_ASK_AGAIN);
            s_size->GetData(&d);
            st.endCode = s_size->EndCode();
            // OK and any unlisted code both skip input 3, but only OK takes over the kind chosen
            // in the panel; for the others changeRun stops at its end code test. SIZE_GET moves on
            // one input, to the pick of a size member, and BS returns to the last member.
            if (st.endCode == ACD_SLAT_END_OK) {
              brubberDelete(0);
              st.firstKind = d.kind;
              return end(kNext2);
            }
            if (st.endCode == ACD_SLAT_END_BS) return backToLast(item, rec);
            if (st.endCode == ACD_SLAT_END_SIZE_GET) return end(kNext1);
            brubberDelete(0);
            return end(kNext2);
          }
          // An event that does not end the panel keeps the input waiting while the window is up.
          // With no window the panel is opened again, and if that fails the step backs out.
          if (s_size && s_size->HasWindow()) return end(BCD_ASK_AGAIN);
          return end(acmdSlatOpenSizePanel() ? BCD_ASK_AGAIN : kBack);
        case 3:
          // Going back skips the borrowing, so the panel reopens with the sizes it had.
          if (!back) takeSizeMember(rec);
          // The size panel opens again (with the entered sizes when a member was taken).
          if (s_size) s_size->Open(ACD_SLAT_SET_TEMPLATE, bwndGetMainFrame(), &d, st.bendInRun);
          return end(back ? kBackOneRedraw : kBackOne);
        default:
          if (back) return end(kBack);
          return end(changeRun());
      }
    case BCD_PHASE_EXEC:
      return end(changeRun());
    case BCD_PHASE_END:
      destroyPanels();
      brubberDelete(0);
      acmdSlatRemoveCutMarks();
      bselExecSelFreeAll();
      // Checks the stored identifier before touching the pointer, since the first member may no
      // longer exist at this point.
      if (st.first && bgbZidToPtr(st.firstZid)) unmark(st.first);
      st.first = nullptr;
      d.run = nullptr;
      d.model = nullptr;
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      bselExecSelFreeAll();
      brubberDelete(0);
      unmark(st.first);
      closeDisplay();
      if (s_size) {
        s_size->GetData(&d);
        // What was typed becomes the entered sizes, so the panel opened from the same record on
        // resuming can offer it again.
        d.entered1 = d.new1;
        d.entered2 = d.new2;
      }
      bdspTempUnlock();
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      // Only inputs 1 and 2 have a panel to bring back. If the size panel cannot open, the step
      // returns to the previous input, as input 2 could not be completed without it.
      if (rec->curInput == 1) openDisplay();
      if (rec->curInput == 2 && !(s_size && s_size->Open(ACD_SLAT_SET_TEMPLATE, bwndGetMainFrame(), &d, st.bendInRun)))
        return end(kResumeRefused);
      return end(ACMD_ANS_RESUME);
    default:
      return 0;
  }
}

ACMD_STEP(slattr, 501, acmdSlattrStep501);
ACMD_STEP_SOURCE(slattr);
